#include "blackjack/history_record.h"

#include <QStringList>

namespace jkv::blackjack {

namespace {
QString outcome_name(Outcome o) {
    switch (o) {
    case Outcome::Win:
        return QStringLiteral("Win");
    case Outcome::Push:
        return QStringLiteral("Push");
    case Outcome::Lose:
        break;
    }
    return QStringLiteral("Lose");
}
} // namespace

history::RoundRecord history_record(const RoundSettled& settled, Money bankroll_after) {
    history::RoundRecord r;
    r.table = QStringLiteral("form1");
    QStringList hands;
    QStringList told;
    for (const SettledWager& w : settled.wagers) {
        const bool insurance = w.kind == WagerKind::Insurance;
        const QString kind = insurance ? QStringLiteral("Insurance") : QStringLiteral("Hand");
        const QString target = insurance ? QString() : QString::number(w.hand);
        r.wagers.push_back({kind, target, w.staked});
        r.paid += w.paid;
        if (!insurance)
            hands << outcome_name(w.outcome);
        told << (insurance ? kind : kind + QLatin1Char(' ') + target) + QStringLiteral(": ") +
                    outcome_name(w.outcome);
    }
    r.result = hands.join(QStringLiteral(" / "));
    r.outcome = told.join(QStringLiteral("; "));
    r.bankroll_after = bankroll_after;
    return r;
}

} // namespace jkv::blackjack
