// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/spot_label.h"

#include "odds/true_return.h"
#include "shell/accessible_event.h"
#include "shell/advice_text.h"
#include "shell/twips.h"

#include <QCoreApplication>

namespace jkv::roulette {

// Words the bet places for the player and keeps each label's accessible name in step with its
// stake. A place's name is translated once, when its label is made, and each later stake
// description is joined to that kept name. The tooltip is also set just once, from the spot's
// payout and the odds table. Numbered names are split so that only the pattern is translated and
// the numbers are put back unchanged.
QString place_text(const std::string& name) {
    // The places named by their numbers ("Straight 17", "Split 17 - 20"); the others are words.
    static constexpr const char* kNumbered[] = {
        QT_TRANSLATE_NOOP("RouletteBet", "Straight %1"),
        QT_TRANSLATE_NOOP("RouletteBet", "Split %1"),
        QT_TRANSLATE_NOOP("RouletteBet", "Corner %1"),
        QT_TRANSLATE_NOOP("RouletteBet", "Six Line %1"),
        QT_TRANSLATE_NOOP("RouletteBet", "Column %1"),
        QT_TRANSLATE_NOOP("RouletteBet", "Street %1"),
    };
    const QString english = QString::fromStdString(name);
    for (const char* numbered : kNumbered) {
        const QString word = QString::fromLatin1(numbered).chopped(2); // "Straight "
        // The digit test keeps out a name that merely begins with one of these words. "Split 17 -
        // 20" passes, and "17 - 20" goes back in whole.
        if (english.startsWith(word) && english.size() > word.size() &&
            english[word.size()].isDigit())
            return QCoreApplication::translate("RouletteBet", numbered)
                .arg(english.mid(word.size()));
    }
    return QCoreApplication::translate("RouletteBet", name.c_str());
}

namespace {

// What a bet of the kind returns over the 38 pockets, worked out once.
double kind_return(BetKind kind) {
    static const std::vector<odds::RouletteBetOdds> all = odds::roulette_odds();
    for (const odds::RouletteBetOdds& o : all)
        if (o.kind == kind)
            return o.lowest;
    // A kind the odds table does not list comes out as 0, which the tooltip words as "no money".
    return 0;
}

} // namespace

SpotLabel::SpotLabel(const Spot& spot, QWidget* parent)
    : QLabel(QStringLiteral(" "), parent), index_(spot.index), name_(place_text(spot.name)) {
    setObjectName(QStringLiteral("bet_%1").arg(spot.index));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setGeometry(px_rect(spot.rect.left, spot.rect.top, spot.rect.width, spot.rect.height));
    // credit_factor counts the stake as well, so a factor of 36 reads "35 to 1".
    const QString returns = bet_return_text(
        QCoreApplication::translate("Advice", "%1 to 1").arg(spot.credit_factor - 1),
        per_dollar(kind_return(spot.kind)));
    setToolTip(returns);
    setAccessibleDescription(returns);
    // The empty description gives a new label its "no bet" name before any stake arrives.
    show_stake({});
}

void SpotLabel::show_stake(const QString& description) {
    set_accessible_name(this, description.isEmpty() ? tr("%1, no bet").arg(name_)
                                                    : tr("%1, %2").arg(name_, description));
}

} // namespace jkv::roulette
