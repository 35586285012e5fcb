// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/history_record.h"

#include "history/card_text.h"

#include <QCoreApplication>

namespace jkv::poker {

namespace {
// The results the statistics window counts, translated only where it shows them.
[[maybe_unused]] constexpr const char* kResultWords[] = {
    QT_TRANSLATE_NOOP("RoundResult", "Royal Straight Flush"),
    QT_TRANSLATE_NOOP("RoundResult", "Straight Flush"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Aces"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Twos"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Threes"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Fours"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Fives"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Sixs"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Sevens"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Eights"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Nines"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Tens"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Jacks"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Queens"),
    QT_TRANSLATE_NOOP("RoundResult", "Four Kings"),
    QT_TRANSLATE_NOOP("RoundResult", "Full House"),
    QT_TRANSLATE_NOOP("RoundResult", "Flush of Clubs"),
    QT_TRANSLATE_NOOP("RoundResult", "Flush of Diamonds"),
    QT_TRANSLATE_NOOP("RoundResult", "Flush of Hearts"),
    QT_TRANSLATE_NOOP("RoundResult", "Flush of Spades"),
    QT_TRANSLATE_NOOP("RoundResult", "Straight"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Aces"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Twos"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Threes"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Fours"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Fives"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Sixs"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Sevens"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Eights"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Nines"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Tens"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Jacks"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Queens"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Kings"),
    QT_TRANSLATE_NOOP("RoundResult", "Two Pair"),
    QT_TRANSLATE_NOOP("RoundResult", "Pair of Jacks"),
    QT_TRANSLATE_NOOP("RoundResult", "Pair of Queens"),
    QT_TRANSLATE_NOOP("RoundResult", "Pair of Kings"),
    QT_TRANSLATE_NOOP("RoundResult", "Pair of Aces"),
    QT_TRANSLATE_NOOP("RoundResult", "Not a Winning Hand"),
};
} // namespace

// Turns a settled round into one history entry. The outcome text is used twice: bare as the
// result, which is the name that gets counted, and with the five cards behind it as the outcome.
// For "Flush of Hearts." the result is "Flush of Hearts" and the outcome starts with "Flush of
// Hearts: ".
history::RoundRecord history_record(const RoundSettled& settled,
                                    const std::array<int, kPlaces>& cards, Money bankroll_after,
                                    std::vector<history::DecisionRecord> decisions) {
    history::RoundRecord r;
    r.table = QStringLiteral("form30");
    r.wagers.push_back({QString::fromStdString(settled.kind), QString(), settled.wager});
    QString hand = QString::fromStdString(settled.outcome);
    // Strips closing marks until another character ends the text, so "Four Kings!" becomes "Four
    // Kings", the spelling in kResultWords; with the mark left on it would match no entry there.
    // "Not a Winning Hand" passes unchanged, and an empty text ends the loop at once.
    while (hand.endsWith(QLatin1Char('.')) || hand.endsWith(QLatin1Char('!')))
        hand.chop(1);
    r.result = hand;
    r.outcome = hand + QStringLiteral(": ") + history::cards_text(cards);
    // The note goes on the outcome alone. The result is already set, so an abandoned hand keeps
    // the same name as one played out.
    if (!settled.played_out)
        r.outcome += QStringLiteral(" (abandoned)");
    // Both amounts are taken as handed in. Nothing here derives the bankroll from wager and
    // payment, so the caller must pass the balance to be recorded.
    r.paid = settled.paid_back;
    r.bankroll_after = bankroll_after;
    // The parameter is this function's own vector, so its contents can be moved out; it must not
    // be read after this.
    r.decisions = std::move(decisions);
    return r;
}

} // namespace jkv::poker
