// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/number_display.h"

#include "shell/money.h"
#include "shell/number_text.h"

namespace jkv {

namespace {
std::optional<QLocale>& locale_slot() {
    // Empty until set_display_locale first fills it, so numbers start out in the plain format.
    // Every function below reads this one slot.
    static std::optional<QLocale> locale;
    return locale;
}
// Keeps the number and its percent sign on one line.
constexpr char16_t kNoBreakSpace = u'\u00a0';
} // namespace

void set_display_locale(std::optional<QLocale> locale) {
    // Affects texts made from now on; those already built keep their old separators.
    locale_slot() = std::move(locale);
}

const std::optional<QLocale>& display_locale() {
    return locale_slot();
}

QString display_integer(std::int64_t n) {
    const std::optional<QLocale>& l = display_locale();
    return l ? l->toString(static_cast<qlonglong>(n)) : QString::number(n);
}

QString display_amount(Money m) {
    const std::string plain = m.to_text();
    const std::optional<QLocale>& l = display_locale();
    if (!l)
        return QString::fromStdString(plain);
    // The whole part takes the locale's grouping, the decimals its decimal separator.
    const bool negative = m < Money();
    // Working on the exact text avoids a detour through double. For -1234.5 the point is at 5, so
    // the whole part is the 4 characters after the sign, "1234"; German gives "1.234", then ",5",
    // then the sign: "-1.234,5".
    const std::size_t point = plain.find('.');
    const std::string whole =
        plain.substr(negative ? 1 : 0,
                     point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
    QString text = l->toString(static_cast<qulonglong>(std::stoull(whole)));
    if (point != std::string::npos)
        text += l->decimalPoint() + QString::fromStdString(plain.substr(point + 1));
    // The sign is put back separately because the whole part cannot carry it: -0.5 has the whole
    // part "0".
    return negative ? l->negativeSign() + text : text;
}

QString display_decimal(double value, int decimals) {
    const std::optional<QLocale>& l = display_locale();
    return l ? l->toString(value, 'f', decimals) : QString::number(value, 'f', decimals);
}

QString display_percent(double percent, int decimals) {
    const std::optional<QLocale>& l = display_locale();
    if (!l)
        return QString::number(percent, 'f', decimals) + QStringLiteral(" %");
    // The value is already in percent and is not multiplied: 12.5 with two decimals gives "12,50
    // %" in German.
    return l->toString(percent, 'f', decimals) + QChar(kNoBreakSpace) + l->percent();
}

std::string display_amount_text(Money m) {
    if (!display_locale())
        return amount_text(m);
    // The blank is added after formatting, so it stands where amount_text puts it and a negative
    // amount starts with its sign.
    const std::string text = display_amount(m).toStdString();
    return m < Money() ? text : " " + text;
}

std::string display_number_text(std::int64_t n) {
    if (!display_locale())
        return number_text(n);
    const std::string text = display_integer(n).toStdString();
    return n < 0 ? text : " " + text;
}

} // namespace jkv
