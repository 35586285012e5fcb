// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roulette/bets.h"
#include "roulette/layout.h"
#include "roulette/roulette_round.h"
#include "shell/money.h"

#include <string>
#include <vector>

// Every bet a chip can make on the layout, and the keyboard's walk over them with the arrow keys.
//
// The walk goes over a lattice of half steps laid on the picture: over the number grid a number,
// then the split on the line to its neighbour, then that neighbour; the corners where the lines
// cross; the streets and six lines on the edge of the street strip above the top row. 0, 00 and
// the five-number bet stand at the left end, the column bets at the right end, the dozens and the
// even-money bets in two rows below.
namespace jkv::roulette {

// A place's cell on the lattice, in half steps: columns from the left (0 the zeros' column, 2 the
// column of 1-3, 3 the line after it ...), rows from the top (0 the street strip's edge, 1 the top
// row of numbers, 2 the line below it ... 6 the dozens, 7 the even-money bets). Bounds inclusive.
struct LatticeCell {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    constexpr bool operator==(const LatticeCell&) const = default;
};

struct BetPlace {
    // The spot a chip goes on and where on it, as a drop there makes the bet.
    int spot = 0;
    DropPosition position = DropPosition::Center;
    BetKind kind = BetKind::Straight;
    std::vector<int> covers; // winning codes, ascending (37 for 0, 38 for 00)
    // For the player, in the table's words: "Straight 17", "Split 17 - 20", "Red".
    std::string name;
    // Where it is on the table picture: the spot's box (within the picture), or for a bet on a
    // line or a crossing, the chip lying there.
    TwipRect rect;
    LatticeCell cell;
};

enum class WalkStep { Left, Right, Up, Down };

// Where the walk stands: a place, and the lattice point aimed at. The aim keeps the column
// through the wide bets below the grid (and the row through 0 and 00), so that Down then Up comes
// back to where it left.
struct WalkPosition {
    int place = 0; // index in BetPlaces::places()
    int x = 0;
    int y = 0;
    constexpr bool operator==(const WalkPosition&) const = default;
};

class BetPlaces {
  public:
    explicit BetPlaces(const Layout& layout);

    const std::vector<BetPlace>& places() const { return places_; }
    const BetPlace& place(int index) const { return places_.at(static_cast<std::size_t>(index)); }
    int size() const { return static_cast<int>(places_.size()); }
    // The place of the bet that covers these codes (ascending); -1 when none does.
    int find(BetKind kind, const std::vector<int>& covers) const;
    // The place of this name; -1 when none has it.
    int find(const std::string& name) const;

    // Standing on a place, aiming at its cell's top-left point.
    WalkPosition at(int place) const;
    // Where the walk starts: on "Straight 1".
    WalkPosition start() const;
    // One arrow key: the nearest place that way whose cell lies across the aim, else the one
    // nearest across the aim; where there is none, the walk stays.
    WalkPosition step(const WalkPosition& from, WalkStep step) const;

  private:
    std::vector<BetPlace> places_;
};

// Everything staked on exactly this bet.
Money staked_on(const BetPlace& place, const std::vector<Wager>& wagers);

} // namespace jkv::roulette
