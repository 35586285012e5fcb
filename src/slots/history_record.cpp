// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/history_record.h"

#include <QCoreApplication>

namespace jkv::slot_machine {

namespace {
// The results the statistics window counts, translated only where it shows them.
[[maybe_unused]] constexpr const char* kResultWords[] = {
    QT_TRANSLATE_NOOP("RoundResult", "Three Bars"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Bells"),
    QT_TRANSLATE_NOOP("RoundResult", "Two Bells and a Bar"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Plums"),
    QT_TRANSLATE_NOOP("RoundResult", "Two Plums and a Bar"),
    QT_TRANSLATE_NOOP("RoundResult", "Three Oranges"),
    QT_TRANSLATE_NOOP("RoundResult", "Two Oranges and a Bar"),
    QT_TRANSLATE_NOOP("RoundResult", "Two Cherries and a Lemon."),
    QT_TRANSLATE_NOOP("RoundResult", "Two Cherries and a Bell."),
    QT_TRANSLATE_NOOP("RoundResult", "Two Cherries."),
    QT_TRANSLATE_NOOP("RoundResult", "No win"),
};
} // namespace

// The texts go into the record untranslated, so that a later change of language does not split the
// counts of one result.
history::RoundRecord history_record(const RoundSettled& settled, Money bankroll_after) {
    history::RoundRecord r;
    r.table = QStringLiteral("form10");
    r.wagers.push_back({QString::fromStdString(settled.kind), QString(), settled.wager});
    r.outcome = QString::fromStdString(settled.outcome);
    // The mark goes on the outcome alone; the result below starts again from settled.outcome and
    // stays countable.
    if (!settled.played_out)
        r.outcome += QStringLiteral(" (abandoned)");
    QString line = QString::fromStdString(settled.outcome);
    // "Three Bars!" becomes "Three Bars", the spelling in kResultWords. The full stop of "Two
    // Cherries." stays, as it does there.
    while (line.endsWith(QLatin1Char('!')))
        line.chop(1);
    // The multiplier decides, not the text: a multiplier of 0 gives "No win" whatever the outcome
    // holds.
    r.result = settled.multiplier > 0 ? line : QStringLiteral("No win");
    r.paid = settled.paid_back;
    // Taken from the caller, which reads the balance when it handles the settled event.
    r.bankroll_after = bankroll_after;
    return r;
}

} // namespace jkv::slot_machine
