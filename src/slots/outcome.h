// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

// The slot machine's rules: the reel strip, the outcome table and the reel animation's steps.
namespace jkv {
namespace slot_machine {

// Symbol codes: the strip cell of the symbol's upper half. The strip holds 16 cells; cells 0-1
// (bar) and 14-15 (lemon) repeat cells 12-13 and 2-3 so that the reels wrap.
inline constexpr int kLemon = 2;
inline constexpr int kBell = 4;
inline constexpr int kCherries = 6;
inline constexpr int kOrange = 8;
inline constexpr int kPlum = 10;
inline constexpr int kBar = 12;
inline constexpr int kStripCells = 16;

// The symbol a strip cell belongs to ("Bar", "Lemon", ...).
std::string cell_symbol(int cell);
// What a reel at position p shows: one symbol, or the lower half of one over the next.
std::string reel_view(int p);

// The reels as the player sees them.
enum Reel { kLeft = 0, kMiddle = 1, kRight = 2 };

struct Outcome {
    std::array<int, 3> target{}; // symbol codes: left, middle, right
    int multiplier = 0;          // 0, 2, 4, 8, 12, 16 or 20
    std::string message;         // "Three Bars!"; empty for a losing row
    std::string cue;             // "slot1"; empty for a losing row
};

// The first draw is r = random_upto(171). The second draw a row needs: n for random_upto(n) + 1
// (1 for the rows with two choices, 2 for "Two Cherries."), or 0 when the row has none.
inline constexpr int kOutcomeDraw = 171;
int second_draw_range(int r);
// The outcome of the draws r (0..171) and k (1..3, ignored by rows without a second draw).
Outcome draw_outcome(int r, int k);

// One line of the outcome table: the range of r and, for rows with a second draw, its value.
struct OutcomeRow {
    int r_first, r_last;
    int k; // 0 for rows without a second draw
    Outcome outcome;
};
const std::vector<OutcomeRow>& outcome_table();

// One entry of the payoff chart: the symbols of a winning row (0 where any symbol will do) and
// what it pays per dollar.
struct ChartEntry {
    std::array<int, 3> symbols{};
    int pays = 0;
    bool operator==(const ChartEntry&) const = default;
};
// The winning rows of the outcome table in order; rows sharing their message (two cherries with
// any third symbol) make one entry.
std::vector<ChartEntry> payoff_chart();

// "Three Bars! You Win 500 Dollars!": the win as text with its leading blank.
std::string win_text(const std::string& message, const std::string& win_number_text);

// The reel animation, one timer tick at a time.
struct SpinState {
    std::array<int, 3> pos{};    // left, middle, right
    std::array<int, 3> target{}; // symbol codes
    std::array<int, 3> delay{};  // ticks each reel waits before it starts
    double spin_speed = 1;       // also the timer's interval in milliseconds
};

inline constexpr double kRunUpEnd = 100;
inline constexpr double kRunUpGrowth = 1.05;
inline constexpr int kWrapAt = 13; // positions run 1, 2, ..., 12, 1, ...

// The first tick of a play draws the start delays.
inline bool first_tick(const SpinState& s) {
    return s.spin_speed == 1;
}
// One tick (the delays already drawn on the first): run-up while spin_speed < 100 (speed grows by
// 5 %, reels whose delay is over move one cell, every delay counts down), then the stopping phase
// (each reel not on its target moves one cell); positions wrap at 13 to 1. True when the reels
// have all stopped on their targets.
bool spin_step(SpinState& s);
// The timer interval for a speed: whole milliseconds, a half going to the even neighbour.
int tick_interval(double spin_speed);
// Start position of a reel from random_upto(13): odd positions are raised to whole symbols.
int start_position(int drawn);

} // namespace slot_machine
} // namespace jkv
