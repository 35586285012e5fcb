// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/history_record.h"

#include <QStringList>

#include <QCoreApplication>

namespace jkv::blackjack {

namespace {
// Turns a settled deal into a history record, walking the wagers once to fill the record's wager
// list, the total paid, a short result and a longer outcome text. The result lists the hands'
// outcomes only, while the outcome text adds insurance and the cards. Outcome words are stored in
// English and merely marked for translation.
QString outcome_name(Outcome o) {
    switch (o) {
    case Outcome::Win:
        return QStringLiteral(QT_TRANSLATE_NOOP("RoundResult", "Win"));
    case Outcome::Push:
        return QStringLiteral(QT_TRANSLATE_NOOP("RoundResult", "Push"));
    case Outcome::Lose:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("RoundResult", "Lose"));
}
// "Ah Td": rank A 2-9 T J Q K, suit c d h s.
QString cards_text(const std::vector<int>& codes) {
    static const char* const kRanks = "A23456789TJQK";
    static const char* const kSuits = "cdhs";
    QStringList names;
    // A code is 13 times the suit plus the rank, both from 0, so it must lie in 0 to 51: 26 gives
    // "Ah" and 22 gives "Td".
    for (int code : codes)
        names << QString(QLatin1Char(kRanks[code % 13])) + QLatin1Char(kSuits[code / 13]);
    return names.join(QLatin1Char(' '));
}
} // namespace

history::RoundRecord history_record(const RoundSettled& settled, Money bankroll_after,
                                    std::vector<history::DecisionRecord> decisions) {
    history::RoundRecord r;
    r.table = QStringLiteral("form1");
    QStringList hands;
    QStringList told;
    for (const SettledWager& w : settled.wagers) {
        const bool insurance = w.kind == WagerKind::Insurance;
        const QString kind = insurance ? QStringLiteral("Insurance") : QStringLiteral("Hand");
        const QString target = insurance ? QString() : QString::number(w.hand);
        r.wagers.push_back({kind, target, w.staked});
        // Insurance counts towards the total paid, though it is kept out of the result.
        r.paid += w.paid;
        if (!insurance)
            hands << outcome_name(w.outcome);
        // Builds pieces such as "Hand 1: Win" or "Insurance: Lose", which are later joined with
        // semicolons.
        told << (insurance ? kind : kind + QLatin1Char(' ') + target) + QStringLiteral(": ") +
                    outcome_name(w.outcome);
    }
    r.result = hands.join(QStringLiteral(" / "));
    if (!settled.cards[kDealer].empty())
        told << QStringLiteral("Dealer: ") + cards_text(settled.cards[kDealer]);
    for (int h : {1, 2})
        if (!settled.cards[static_cast<std::size_t>(h)].empty())
            told << QStringLiteral("Cards %1: ").arg(h) +
                        cards_text(settled.cards[static_cast<std::size_t>(h)]);
    r.outcome = told.join(QStringLiteral("; "));
    r.bankroll_after = bankroll_after;
    r.decisions = std::move(decisions);
    return r;
}

} // namespace jkv::blackjack
