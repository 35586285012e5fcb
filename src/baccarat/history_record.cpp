// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/history_record.h"

#include "history/card_text.h"

#include <QCoreApplication>

namespace jkv::baccarat {

namespace {
// Stays in English in the record, with no mark for translation, unlike winner_name().
QString area_name(Area a) {
    switch (a) {
    case Area::Player:
        return QStringLiteral("Player");
    case Area::Banker:
        return QStringLiteral("Banker");
    case Area::Tie:
        break;
    }
    return QStringLiteral("Tie");
}
// The result the statistics window counts, translated only where it shows it.
QString winner_name(Winner w) {
    switch (w) {
    case Winner::Player:
        return QStringLiteral(QT_TRANSLATE_NOOP("RoundResult", "Player"));
    case Winner::Banker:
        return QStringLiteral(QT_TRANSLATE_NOOP("RoundResult", "Banker"));
    case Winner::Tie:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("RoundResult", "Tie"));
}
} // namespace

// Both spans have the same type, so swapped hands would compile unnoticed: the player comes first.
// The bankroll is stored as given, so the caller must read it after the payment.
history::RoundRecord history_record(const RoundSettled& settled, std::span<const int> player,
                                    std::span<const int> banker, Money bankroll_after) {
    history::RoundRecord r;
    r.table = QStringLiteral("form40");
    for (const SettledWager& w : settled.wagers) {
        r.wagers.push_back({QStringLiteral("Bet"), area_name(w.area), w.stake});
        // Sums what came back over all wagers, stakes included where paid_back holds them.
        r.paid += w.paid_back;
    }
    r.result = winner_name(settled.winner);
    // Chained arg() calls fill the lowest marker left, so their order must follow the numbers. A
    // banker win of 7 over 5 starts "Banker; Player 5: ".
    r.outcome = QStringLiteral("%1; Player %2: %3; Banker %4: %5")
                    .arg(r.result)
                    .arg(settled.player_total)
                    .arg(history::cards_text(player))
                    .arg(settled.banker_total)
                    .arg(history::cards_text(banker));
    r.bankroll_after = bankroll_after;
    return r;
}

} // namespace jkv::baccarat
