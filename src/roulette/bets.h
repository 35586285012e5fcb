// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roulette/layout.h"
#include "shell/money.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The player's stakes between placing them and the spin, and how a chip becomes a bet.
namespace jkv::roulette {

// Height of the chip template; the chip rows of reset_chip_y are measured with it.
constexpr int kTemplateChipHeight = 480;
constexpr int kChipWidth = 480;
// Stack chips and the chips of dropped bets are this high.
constexpr int kChipHeight = 390;
constexpr int kChipStackStep = 75;

// What one kind of inside bet (splits, corners or six-lines) stakes on each number 1..36.
class NumberStakes {
  public:
    static constexpr int kNumbers = 36;

    Money& on(int number) { return stakes_[slot(number)]; }
    Money on(int number) const { return stakes_[slot(number)]; }
    bool empty() const;
    void clear() { stakes_.fill(Money()); }
    // The stakes of numbers 1, 2, .. 36 in turn.
    auto begin() const { return stakes_.begin(); }
    auto end() const { return stakes_.end(); }

  private:
    static std::size_t slot(int number);
    std::array<Money, kNumbers> stakes_{};
};

struct Stakes {
    // Dollars staked on each spot (straights, columns, streets, five-number, outside bets).
    std::array<Money, kSpotIndexCount> spot{};
    // Per-number records of splits, corners and six-lines.
    NumberStakes split_stake;
    NumberStakes corner_stake;
    NumberStakes six_line_stake;
    bool empty() const;
};

// A chip in twips of the table picture.
struct ChipRect {
    double left = 0;
    double top = 0;
    double width = kChipWidth;
    double height = kChipHeight;
    bool operator==(const ChipRect&) const = default;
};

// Where a placed chip lies: its top-left corner in twips of the table picture.
struct ChipPlace {
    double left = 0;
    double top = 0;
    bool operator==(const ChipPlace&) const = default;
};

// Everything the layout holds between placing and the spin.
struct BetBoard {
    Stakes stakes;
    // Top of the next chip stacked on each spot.
    std::array<int, kSpotIndexCount> chip_y{};
    // The chips lying on the layout in the order placed; placed_count is its size.
    std::vector<ChipPlace> chips;
    int placed_count() const { return static_cast<int>(chips.size()); }
};

// Where a dropped chip lies relative to the spot it was dropped on.
enum class DropPosition {
    None, // no corner or three corners inside: cannot happen with the layout's sizes
    Center,
    SplitUp,
    SplitDn,
    SplitLt,
    SplitRt,
    CornerUl,
    CornerUr,
    CornerLl,
    CornerLr,
    SixWayLt,
    SixWayRt,
    StreetBet,
    FiveWayBet,
    Bad
};

// The position word as the table names it: "center", "split_up" .. "5_way_bet", "bad" ("" for
// None).
std::string position_word(DropPosition p);

// Sets chip_y of every spot from its rectangle and empties the three per-number records.
void reset_chip_y(const Layout& layout, BetBoard& board);
// Sets every spot stake to 0, empties the per-number records and removes the chips.
void clear_bets(BetBoard& board);

// The chip lying where a drop at (x, y) inside the spot puts it: the drop point at its horizontal
// centre, 60 % of its height from its top.
ChipRect dropped_chip(const Spot& spot, double x, double y, double chip_width = kChipWidth,
                      double chip_height = kChipHeight);

// Decides from the chip's corners which bet a drop on the spot makes.
DropPosition classify_drop(const ChipRect& chip, const Spot& spot);

// The numbers a corner word on spot s would cover (s, s+3, s-1, s+2 for the upper left, ...).
std::array<int, 4> corner_numbers(DropPosition corner, int spot);

// Each placement records the bet, lays its chip on the board and returns where the chip lies.
ChipPlace place_on_spot(BetBoard& board, const Layout& layout, Money amount, int spot,
                        double chip_width = kChipWidth);
ChipPlace place_street(BetBoard& board, const Layout& layout, Money amount, int spot,
                       double chip_width = kChipWidth);
ChipPlace place_five_way(BetBoard& board, const Layout& layout, Money amount,
                         double chip_width = kChipWidth);
ChipPlace place_split(BetBoard& board, const Layout& layout, DropPosition p, Money amount, int spot,
                      double chip_width = kChipWidth);
ChipPlace place_corner(BetBoard& board, const Layout& layout, DropPosition p, Money amount,
                       int spot, double chip_width = kChipWidth);
ChipPlace place_six_line(BetBoard& board, const Layout& layout, DropPosition p, Money amount,
                         int spot, double chip_width = kChipWidth);

// The bet a position word makes on a spot, shared by drops and by repeating the last bet.
// Nothing (and nothing recorded) for Bad and None.
std::optional<ChipPlace> place_bet(BetBoard& board, const Layout& layout, DropPosition p,
                                   Money amount, int spot, double chip_width = kChipWidth);

} // namespace jkv::roulette
