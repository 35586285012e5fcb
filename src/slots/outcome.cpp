// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/outcome.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cmath>

namespace jkv {
namespace slot_machine {

namespace {
// One name for each two cells, in the order of the symbol codes: kBell is 4, so its name stands at
// index 2. The words are only marked for translation here and stay English until they are shown.
const char* const kCellSymbols[kStripCells / 2] = {
    QT_TRANSLATE_NOOP("SlotSymbol", "Bar"),    QT_TRANSLATE_NOOP("SlotSymbol", "Lemon"),
    QT_TRANSLATE_NOOP("SlotSymbol", "Bell"),   QT_TRANSLATE_NOOP("SlotSymbol", "Cherries"),
    QT_TRANSLATE_NOOP("SlotSymbol", "Orange"), QT_TRANSLATE_NOOP("SlotSymbol", "Plum"),
    QT_TRANSLATE_NOOP("SlotSymbol", "Bar"),    QT_TRANSLATE_NOOP("SlotSymbol", "Lemon")};

Outcome row(int left, int middle, int right, int multiplier, const char* message, const char* cue) {
    return {{left, middle, right}, multiplier, message, cue};
}
// The multiplier of 0 is what makes payoff_chart() pass over such a row.
Outcome losing(int left, int middle, int right) {
    return {{left, middle, right}, 0, "", ""};
}

// Each entry starts with the first and last r, both included, then k. The ranges run from 0 to 171
// without a gap, and a range with a second draw appears once for each k: r = 25 with k = 2 gives
// "Two Oranges and a Bar!". Rows with the same message must stay next to each other, because
// payoff_chart() merges neighbours.
std::vector<OutcomeRow> make_table() {
    return {
        {0, 4, 0,
         row(kBar, kBar, kBar, 20, QT_TRANSLATE_NOOP("SlotOutcome", "Three Bars!"), "slot1")},
        {5, 10, 1,
         row(kBell, kBell, kBell, 16, QT_TRANSLATE_NOOP("SlotOutcome", "Three Bells!"), "slot2")},
        {5, 10, 2,
         row(kBell, kBell, kBar, 16, QT_TRANSLATE_NOOP("SlotOutcome", "Two Bells and a Bar!"),
             "slot3")},
        {11, 19, 1,
         row(kPlum, kPlum, kPlum, 12, QT_TRANSLATE_NOOP("SlotOutcome", "Three Plums!"), "slot4")},
        {11, 19, 2,
         row(kPlum, kPlum, kBar, 12, QT_TRANSLATE_NOOP("SlotOutcome", "Two Plums and a Bar!"),
             "slot5")},
        {20, 31, 1,
         row(kOrange, kOrange, kOrange, 8, QT_TRANSLATE_NOOP("SlotOutcome", "Three Oranges!"),
             "slot6")},
        {20, 31, 2,
         row(kOrange, kOrange, kBar, 8, QT_TRANSLATE_NOOP("SlotOutcome", "Two Oranges and a Bar!"),
             "slot7")},
        {32, 56, 1,
         row(kCherries, kCherries, kLemon, 4,
             QT_TRANSLATE_NOOP("SlotOutcome", "Two Cherries and a Lemon."), "slot8")},
        {32, 56, 2,
         row(kCherries, kCherries, kBell, 4,
             QT_TRANSLATE_NOOP("SlotOutcome", "Two Cherries and a Bell."), "slot9")},
        {57, 75, 1,
         row(kCherries, kCherries, kPlum, 2, QT_TRANSLATE_NOOP("SlotOutcome", "Two Cherries."),
             "slot10")},
        {57, 75, 2,
         row(kCherries, kCherries, kBar, 2, QT_TRANSLATE_NOOP("SlotOutcome", "Two Cherries."),
             "slot10")},
        {57, 75, 3,
         row(kCherries, kCherries, kOrange, 2, QT_TRANSLATE_NOOP("SlotOutcome", "Two Cherries."),
             "slot10")},
        {76, 87, 0, losing(kLemon, kLemon, kLemon)},
        {88, 99, 0, losing(kLemon, kBar, kBar)},
        {100, 111, 0, losing(kLemon, kOrange, kBar)},
        {112, 123, 0, losing(kLemon, kBar, kOrange)},
        {124, 135, 0, losing(kLemon, kBell, kCherries)},
        {136, 147, 0, losing(kPlum, kLemon, kPlum)},
        {148, 159, 0, losing(kLemon, kBar, kLemon)},
        {160, 171, 0, losing(kBar, kLemon, kBar)},
    };
}
} // namespace

std::string cell_symbol(int cell) {
    // The remainder of a negative number is negative in C++, so the strip length is added before
    // the second one: cell -1 becomes 15.
    const int c = ((cell % kStripCells) + kStripCells) % kStripCells;
    return kCellSymbols[c / 2];
}

std::string reel_view(int p) {
    // Even positions show both halves of one symbol. At an odd one two symbols meet: position 5
    // has the lower half of the bell over the upper half of the cherries, and reads "between Bell
    // and Cherries".
    if (p % 2 == 0)
        return QCoreApplication::translate("SlotSymbol", cell_symbol(p).c_str()).toStdString();
    return QCoreApplication::translate("SlotSymbol", "between %1 and %2")
        .arg(QCoreApplication::translate("SlotSymbol", cell_symbol(p).c_str()),
             QCoreApplication::translate("SlotSymbol", cell_symbol(p + 1).c_str()))
        .toStdString();
}

const std::vector<OutcomeRow>& outcome_table() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<OutcomeRow> table = make_table();
    return table;
}

// These bounds repeat the ranges in make_table() and must change with them: 5 to 56 covers the
// four ranges with two rows each, 57 to 75 the one with three.
int second_draw_range(int r) {
    if (r >= 57 && r <= 75)
        return 2;
    if (r >= 5 && r <= 56)
        return 1;
    return 0;
}

Outcome draw_outcome(int r, int k) {
    // Where a second draw applies, k must match as well: r = 60 with k = 3 passes over two rows
    // and takes the cherries with an orange. A k that matches no row there ends in the losing row
    // below.
    const bool with_k = second_draw_range(r) != 0;
    for (const OutcomeRow& row : outcome_table())
        if (r >= row.r_first && r <= row.r_last && (!with_k || row.k == k))
            return row.outcome;
    // Out-of-range draws cannot come from random_upto(171); they lose.
    return losing(kLemon, kLemon, kLemon);
}

std::vector<ChartEntry> payoff_chart() {
    std::vector<ChartEntry> chart;
    std::string last_message;
    for (const OutcomeRow& row : outcome_table()) {
        const Outcome& o = row.outcome;
        if (o.multiplier == 0)
            continue;
        // The third symbol no longer matters once two rows share a message, so it becomes 0. The
        // three "Two Cherries." rows end as one entry of cherries, cherries and 0 that pays 2,
        // which makes ten entries in the chart.
        if (!chart.empty() && o.message == last_message)
            chart.back().symbols[2] = 0;
        else
            chart.push_back({o.target, o.multiplier});
        last_message = o.message;
    }
    return chart;
}

std::string win_text(const std::string& message, const std::string& win_number_text) {
    const QString win = QString::fromStdString(win_number_text);
    // The whole dollars of the win pick the plural form.
    const qlonglong dollars = win.trimmed().section(QLatin1Char('.'), 0, 0).toLongLong();
    // translate() takes an int, so a larger win is held at the greatest int instead of wrapping.
    // Text that does not parse as a whole number gives 0.
    const int count = static_cast<int>(std::clamp<qlonglong>(dollars, 0, 2147483647));
    //: %1 is the winning row ("Three Bars!"), %2 the win with its leading blank (" 500").
    return QCoreApplication::translate("SlotOutcome", "%1 You Win%2 Dollars!", nullptr, count)
        .arg(QCoreApplication::translate("SlotOutcome", message.c_str()), win)
        .toStdString();
}

bool spin_step(SpinState& s) {
    // From a speed of 1 the growth of 5 % reaches 100 after 95 ticks, which is the length of the
    // run-up.
    if (s.spin_speed < kRunUpEnd) {
        s.spin_speed *= kRunUpGrowth;
        // Tested before the countdown below: a reel with a delay of 3 first moves on the fourth
        // tick. Delays go on below zero, which still counts as over.
        for (int i = 0; i < 3; ++i)
            if (s.delay[i] <= 0)
                ++s.pos[i];
        for (int& d : s.delay)
            --d;
    } else {
        // The targets, 2 to 12, all lie within the positions a reel runs through, so each reel
        // meets its own in less than one turn and then stays.
        for (int i = 0; i < 3; ++i)
            if (s.pos[i] != s.target[i])
                ++s.pos[i];
    }
    // Position 13 shows the same cells as position 1, so the jump is not seen. The test is >=
    // because start_position(13) gives 14.
    for (int& p : s.pos)
        if (p >= kWrapAt)
            p = 1;
    // A reel that passes its target during the run-up does not end the spin: the speed must have
    // reached its end too.
    return s.spin_speed >= kRunUpEnd && s.pos == s.target;
}

int tick_interval(double spin_speed) {
    return static_cast<int>(std::nearbyint(spin_speed));
}

int start_position(int drawn) {
    // 7 becomes 8, a whole orange; 13 becomes 14, the lemon repeated at the strip's end.
    return drawn % 2 != 0 ? drawn + 1 : drawn;
}

} // namespace slot_machine
} // namespace jkv
