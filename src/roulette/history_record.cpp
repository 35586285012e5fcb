// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/history_record.h"

#include <QStringList>

namespace jkv::roulette {

namespace {
// Turns a settled spin into the texts and amounts the history stores, and a stored result back
// into its winning code. history_record gives each wager its kind name and its list of numbers,
// then adds the result, the credit and the bankroll. The bare result text has to stay exactly what
// code_text writes, because code_of_result finds the code by comparing against it; the colour
// therefore goes only into the outcome.
QString colour_name(int code) {
    switch (colour_of(code)) {
    case NumberColour::Red:
        return QStringLiteral("red");
    case NumberColour::Black:
        return QStringLiteral("black");
    case NumberColour::Green:
        break;
    }
    return QStringLiteral("green");
}
} // namespace

// The names are not translated, so the stored text is the same in every language. A value outside
// the enumerators gives a null string.
QString bet_kind_name(BetKind kind) {
    switch (kind) {
    case BetKind::Straight:
        return QStringLiteral("Straight");
    case BetKind::Split:
        return QStringLiteral("Split");
    case BetKind::Street:
        return QStringLiteral("Street");
    case BetKind::Corner:
        return QStringLiteral("Corner");
    case BetKind::FiveNumber:
        return QStringLiteral("Five-number");
    case BetKind::SixLine:
        return QStringLiteral("Six-line");
    case BetKind::Column:
        return QStringLiteral("Column");
    case BetKind::Dozen:
        return QStringLiteral("Dozen");
    case BetKind::Low:
        return QStringLiteral("Low");
    case BetKind::High:
        return QStringLiteral("High");
    case BetKind::Even:
        return QStringLiteral("Even");
    case BetKind::Odd:
        return QStringLiteral("Odd");
    case BetKind::Red:
        return QStringLiteral("Red");
    case BetKind::Black:
        return QStringLiteral("Black");
    }
    return QString();
}

QString codes_text(const std::vector<int>& codes) {
    // Reordering happens on a copy. The partition is stable, so {1, 2, 3, 37, 38} becomes 37, 38,
    // 1, 2, 3 and reads "0 00 1 2 3".
    std::vector<int> order = codes;
    // 0 and 00 (37, 38) read first, as on the layout.
    std::stable_partition(order.begin(), order.end(), [](int c) { return c > 36; });
    QStringList parts;
    for (int c : order)
        parts << QString::fromStdString(code_text(c));
    return parts.join(QLatin1Char(' '));
}

history::RoundRecord history_record(const RoundSettled& settled, Money bankroll_after) {
    history::RoundRecord r;
    // HistoryBoard asks for results under this same key, so the two must change together.
    r.table = QStringLiteral("form50");
    for (const SettledWager& s : settled.wagers)
        r.wagers.push_back(
            {bet_kind_name(s.wager.kind), codes_text(s.wager.codes), s.wager.amount});
    r.result = QString::fromStdString(code_text(settled.code));
    r.outcome = r.result + QLatin1Char(' ') + colour_name(settled.code);
    r.paid = settled.settlement.credit;
    r.bankroll_after = bankroll_after;
    return r;
}

// Tries the 38 codes in turn and needs an exact match: "17" gives 17, "17 red" gives 0. 0 is free
// to mean no result because the single zero is code 37.
int code_of_result(const QString& result) {
    for (int code : winning_codes())
        if (QString::fromStdString(code_text(code)) == result)
            return code;
    return 0;
}

} // namespace jkv::roulette
