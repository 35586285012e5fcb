// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/advice_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <stdexcept>

namespace jkv {

namespace {

// Turns betting figures into exact money per dollar, and that money into translated phrases.
// Doubles become Money in per_dollar, which throws on what it cannot hold. per_dollar_text words
// an amount without its sign, and the longer phrases are built round it, so gain_text has to
// choose "wins" or "loses" itself.
QString tr(const char* text) {
    return QCoreApplication::translate("Advice", text);
}

// Whole cents, half a cent going to the even neighbour.
std::int64_t whole_cents(Money m) {
    constexpr std::int64_t kPerCent = Money::kScale / 100;
    const std::int64_t u = m.units() < 0 ? -m.units() : m.units();
    std::int64_t c = u / kPerCent;
    // With 100 units to the cent, 250 units leave a rest of 50 and stay at the even 2 cents, while
    // 350 units go up from 3 to 4.
    const std::int64_t rest = u % kPerCent;
    if (rest * 2 > kPerCent || (rest * 2 == kPerCent && c % 2 == 1))
        ++c;
    return c;
}

} // namespace

Money per_dollar(double figure) {
    const double units = std::nearbyint(figure * Money::kScale);
    // Casting a double beyond the 64-bit range is undefined, so the bound sits just under that
    // limit of about 9.22e18. NaN and infinity are stopped here too.
    if (!std::isfinite(units) || std::fabs(units) > 9.0e18)
        throw std::overflow_error("amount of money out of range");
    return Money::from_units(static_cast<std::int64_t>(units));
}

Money expected_cost(double best_figure, double chosen_figure, Money wager) {
    const double shortfall = best_figure - chosen_figure;
    // Written as a negation so that NaN, which fails every comparison, returns zero here instead
    // of making per_dollar throw.
    if (!(shortfall > 0))
        return Money();
    const Money cost = wager.times(per_dollar(shortfall));
    return cost < Money() ? Money() : cost;
}

QString per_dollar_text(Money amount) {
    if (amount.is_zero())
        return tr("no money");
    const std::int64_t cents = whole_cents(amount);
    // Exactly half a cent also ends here, since the tie goes to the even 0.
    if (cents == 0)
        return tr("less than a cent");
    // Each form carries the count, so that a catalogue gives each language its plurals while the
    // English reads right without one.
    if (cents == 1)
        return QCoreApplication::translate("Advice", "%n cent", nullptr, 1);
    if (cents < 100)
        return QCoreApplication::translate("Advice", "%n cents", nullptr, int(cents));
    // 407 cents split into 4 and 7; padding to two digits makes that "$4.07" and not "$4.7".
    return tr("$%1.%2")
        .arg(cents / 100)
        .arg(static_cast<int>(cents % 100), 2, 10, QLatin1Char('0'));
}

QString gain_text(Money gain) {
    if (gain.is_zero())
        return tr("breaks even");
    return (gain > Money() ? tr("wins %1 per dollar") : tr("loses %1 per dollar"))
        .arg(per_dollar_text(gain));
}

QString return_text(Money expected_return) {
    return tr("returns %1 per dollar").arg(per_dollar_text(expected_return));
}

QString marked_line(const AdviceLine& line) {
    return line.best ? tr("%1 (best)").arg(line.text) : line.text;
}

QString bet_return_text(const QString& payout, Money expected_return) {
    return tr("Pays %1; on average it returns %2 per dollar wagered.")
        .arg(payout, per_dollar_text(expected_return));
}

bool costs_more_than(double best_figure, double chosen_figure, Money threshold) {
    // The shortfall is rounded to a ten-thousandth before the comparison, so 0.05004 does not
    // exceed a threshold of 0.05.
    return per_dollar(best_figure - chosen_figure) > threshold;
}

QString AdviceText::spoken() const {
    QStringList parts{sentence.simplified()};
    for (const AdviceLine& line : lines)
        parts << marked_line(line).simplified() + QLatin1Char('.');
    return parts.join(QLatin1Char(' ')).simplified();
}

} // namespace jkv
