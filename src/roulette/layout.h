// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

// The roulette layout: winning codes, number colours and the bet spots laid over the table
// picture. Plain values only, shared by the window, the settlement and the artwork generator.
namespace jkv::roulette {

// A result of the wheel: 1..36 the numbers, 37 the single zero, 38 the double zero.
constexpr int kZeroCode = 37;
constexpr int kDoubleZeroCode = 38;
constexpr int kCodeCount = 38;

// Spot indices with a meaning of their own (numbers 1..36 are their own index).
constexpr int kZeroSpot = 0;
constexpr int kFirstColumnSpot = 37; // 37, 38, 39
constexpr int kFirstStreetSpot = 40; // 40..51, spot 40 + k covers 3k+1..3k+3
constexpr int kLastStreetSpot = 51;
constexpr int kFiveNumberSpot = 52;
constexpr int kDoubleZeroSpot = 100;
constexpr int kFirstDozenSpot = 101; // 101, 102, 103
constexpr int kLowSpot = 104;
constexpr int kEvenSpot = 105;
constexpr int kRedSpot = 106;
constexpr int kBlackSpot = 107;
constexpr int kOddSpot = 108;
constexpr int kHighSpot = 109;
constexpr int kSpotIndexCount = 110; // indices 53..99 are never used

// The table picture, in twips (640 x 350 pixels at 15 twips a pixel).
constexpr int kTableWidth = 9600;
constexpr int kTableHeight = 5250;

enum class NumberColour { Red, Black, Green };

enum class BetKind {
    Straight,
    Split,
    Street,
    Corner,
    FiveNumber,
    SixLine,
    Column,
    Dozen,
    Low,
    High,
    Even,
    Odd,
    Red,
    Black
};

// A rectangle in twips of the table picture. Spots of the street strip and the five-number spot
// start above the picture's top edge (negative top) and are clipped to it.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool operator==(const TwipRect&) const = default;
};

struct Spot {
    int index = 0;
    TwipRect rect;
    BetKind kind = BetKind::Straight;
    std::vector<int> covers; // winning codes, ascending (37 for 0, 38 for 00)
    int credit_factor = 0;   // dollars returned per staked dollar on a win, stake included
    std::string name;        // what the spot is, for the player: "Straight 17", "Red", "Street 1-3"
};

class Layout {
  public:
    // Every spot, in index order: 0..52, then 100..109.
    const std::vector<Spot>& spots() const { return spots_; }
    bool is_spot(int index) const;
    // The spot of an index for which is_spot holds.
    const Spot& spot(int index) const;

  private:
    friend Layout build_layout();
    std::vector<Spot> spots_;
    std::array<int, kSpotIndexCount> position_{}; // index -> place in spots_, -1 when none
};

// Spots 2..52 are derived from spot 1 and spot 100, the others have fixed rectangles.
Layout build_layout();

// The winning codes 1..38.
std::array<int, kCodeCount> winning_codes();
NumberColour colour_of(int code);
// How a code reads to the player: "17", "0" for 37, "00" for 38.
std::string code_text(int code);
// The spot index of a straight bet on the code (0 for 37, 100 for 38).
int straight_spot(int code);

// Dollars returned per staked dollar when a bet of this kind wins, stake included.
int credit_factor(BetKind kind);
// The payout as the payoffs panel shows it ("35:1").
std::string payout_odds(BetKind kind);

// Rows of the number grid: top row 3, 6 .. 36; bottom row 1, 4 .. 34.
constexpr bool is_number(int spot) {
    return spot >= 1 && spot <= 36;
}
constexpr bool is_top_row(int spot) {
    return is_number(spot) && spot % 3 == 0;
}
constexpr bool is_bottom_row(int spot) {
    return is_number(spot) && spot % 3 == 1;
}
constexpr bool is_street_spot(int spot) {
    return spot >= kFirstStreetSpot && spot <= kLastStreetSpot;
}
// The street spot above a top-row number.
constexpr int street_spot_above(int top_row_number) {
    return 40 + top_row_number / 3 - 1;
}

} // namespace jkv::roulette
