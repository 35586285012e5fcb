// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/history_record.h"

#include "history/card_text.h"

namespace jkv::poker {

history::RoundRecord history_record(const RoundSettled& settled,
                                    const std::array<int, kPlaces>& cards, Money bankroll_after,
                                    std::vector<history::DecisionRecord> decisions) {
    history::RoundRecord r;
    r.table = QStringLiteral("form30");
    r.wagers.push_back({QString::fromStdString(settled.kind), QString(), settled.wager});
    QString hand = QString::fromStdString(settled.outcome);
    while (hand.endsWith(QLatin1Char('.')) || hand.endsWith(QLatin1Char('!')))
        hand.chop(1);
    r.result = hand;
    r.outcome = hand + QStringLiteral(": ") + history::cards_text(cards);
    if (!settled.played_out)
        r.outcome += QStringLiteral(" (abandoned)");
    r.paid = settled.paid_back;
    r.bankroll_after = bankroll_after;
    r.decisions = std::move(decisions);
    return r;
}

} // namespace jkv::poker
