// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/layout.h"

#include <gtest/gtest.h>

#include <set>

namespace jkv::roulette {
namespace {

// Pins down the table that build_layout() returns: which spot indexes exist, where the spots lie
// in twips, and what they cover and pay. Two numberings run through the checks. Spot indexes name
// places on the layout, while winning codes run from 1 to 38, with 37 for 0 and 38 for 00; spot 37
// is therefore a column bet, but code 37 is the zero. colour_of(), code_text() and straight_spot()
// take codes. Tests that need a layout build their own, so no state passes between them.
TEST(RouletteLayout, HasSpotsZeroToFiftyTwoAndHundredToHundredNine) {
    const Layout layout = build_layout();
    // The range runs one past each end and across the gap between 52 and 100, so is_spot() must
    // also turn down indexes that have no spot.
    for (int i = -1; i <= kSpotIndexCount; ++i) {
        const bool expected = (i >= 0 && i <= 52) || (i >= 100 && i <= 109);
        EXPECT_EQ(layout.is_spot(i), expected) << i;
        if (expected) {
            EXPECT_EQ(layout.spot(i).index, i);
        }
    }
    // 53 spots from 0 to 52 and 10 from 100 to 109 make 63; a duplicate entry would pass the loop
    // but fail here.
    EXPECT_EQ(layout.spots().size(), 63u);
}

TEST(RouletteLayout, SpotRectangles) {
    struct Row {
        int spot;
        TwipRect rect;
    };
    // Rectangles are left, top, width, height. Numbers go up the layout in threes, then one column
    // right: 17 is in column (17 - 1) / 3 = 5, so its left is 1220 + 5 * 615 = 4295, and one row
    // above the bottom, so its top is 2280 - 930 = 1350. The street spots continue that grid one
    // row higher, hence the negative top.
    const Row rows[] = {
        {1, {1220, 2280, 615, 930}},    {2, {1220, 1350, 615, 930}},
        {3, {1220, 420, 615, 930}},     {17, {4295, 1350, 615, 930}},
        {34, {7985, 2280, 615, 930}},   {36, {7985, 420, 615, 930}},
        {37, {8600, 2280, 615, 930}},   {39, {8600, 420, 615, 930}},
        {40, {1220, -510, 615, 930}},   {51, {7985, -510, 615, 930}},
        {52, {600, -450, 615, 930}},    {0, {600, 1860, 615, 1335}},
        {100, {600, 480, 615, 1335}},   {101, {1215, 3225, 2475, 555}},
        {102, {3660, 3240, 2475, 555}}, {103, {6120, 3240, 2475, 555}},
        {104, {1200, 3840, 1275, 615}}, {105, {2400, 3840, 1275, 615}},
        {106, {3660, 3840, 1275, 615}}, {107, {4860, 3840, 1275, 615}},
        {108, {6120, 3840, 1275, 615}}, {109, {7380, 3840, 1215, 615}},
    };
    const Layout layout = build_layout();
    for (const Row& r : rows)
        EXPECT_EQ(layout.spot(r.spot).rect, r.rect) << r.spot;
}

TEST(RouletteLayout, KindsCoverageAndFactors) {
    struct Row {
        int spot;
        BetKind kind;
        std::vector<int> covers;
        int factor;
        const char* name;
    };
    // The covers are winning codes, not spot indexes, which is why spot 0 covers 37. The factor
    // includes the returned stake: a winning straight gives back 36 times the bet.
    const Row rows[] = {
        {17, BetKind::Straight, {17}, 36, "Straight 17"},
        {0, BetKind::Straight, {37}, 36, "Straight 0"},
        {100, BetKind::Straight, {38}, 36, "Straight 00"},
        {37, BetKind::Column, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}, 3, "Column 1 - 34"},
        {39, BetKind::Column, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}, 3, "Column 3 - 36"},
        {40, BetKind::Street, {1, 2, 3}, 12, "Street 1 - 3"},
        {51, BetKind::Street, {34, 35, 36}, 12, "Street 34 - 36"},
        {52, BetKind::FiveNumber, {1, 2, 3, 37, 38}, 7, "Five Number"},
        {102, BetKind::Dozen, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 3, "2nd 12"},
    };
    const Layout layout = build_layout();
    for (const Row& r : rows) {
        const Spot& s = layout.spot(r.spot);
        EXPECT_EQ(s.kind, r.kind) << r.spot;
        EXPECT_EQ(s.covers, r.covers) << r.spot;
        EXPECT_EQ(s.credit_factor, r.factor) << r.spot;
        EXPECT_EQ(s.name, r.name) << r.spot;
    }
}

TEST(RouletteLayout, EvenMoneySpotsCoverEighteenNumbersWithoutZeros) {
    const Layout layout = build_layout();
    for (int s = kLowSpot; s <= kHighSpot; ++s) {
        const Spot& spot = layout.spot(s);
        EXPECT_EQ(spot.covers.size(), 18u) << s;
        EXPECT_EQ(spot.credit_factor, 2) << s;
        for (int c : spot.covers)
            EXPECT_TRUE(c >= 1 && c <= 36) << s;
    }
    const auto& red = layout.spot(kRedSpot).covers;
    const auto& black = layout.spot(kBlackSpot).covers;
    std::set<int> both(red.begin(), red.end());
    both.insert(black.begin(), black.end());
    // Two sets of eighteen give 36 distinct codes only if no code is in both.
    EXPECT_EQ(both.size(), 36u);
    for (int c : red)
        EXPECT_EQ(colour_of(c), NumberColour::Red);
    for (int c : black)
        EXPECT_EQ(colour_of(c), NumberColour::Black);
}

TEST(RouletteLayout, ColoursAndTexts) {
    // The samples sit around the places where the pattern of odd and even changes: 10 and 11 are
    // both black, as are 28 and 29, so a plain alternation of colours would fail.
    EXPECT_EQ(colour_of(1), NumberColour::Red);
    EXPECT_EQ(colour_of(2), NumberColour::Black);
    EXPECT_EQ(colour_of(10), NumberColour::Black);
    EXPECT_EQ(colour_of(11), NumberColour::Black);
    EXPECT_EQ(colour_of(12), NumberColour::Red);
    EXPECT_EQ(colour_of(19), NumberColour::Red);
    EXPECT_EQ(colour_of(28), NumberColour::Black);
    EXPECT_EQ(colour_of(29), NumberColour::Black);
    EXPECT_EQ(colour_of(36), NumberColour::Red);
    EXPECT_EQ(colour_of(37), NumberColour::Green);
    EXPECT_EQ(colour_of(38), NumberColour::Green);
    EXPECT_EQ(code_text(17), "17");
    EXPECT_EQ(code_text(37), "0");
    EXPECT_EQ(code_text(38), "00");
    EXPECT_EQ(straight_spot(37), 0);
    EXPECT_EQ(straight_spot(38), 100);
    EXPECT_EQ(straight_spot(5), 5);
    const auto codes = winning_codes();
    EXPECT_EQ(codes.front(), 1);
    EXPECT_EQ(codes.back(), 38);
}

// The odds leave out the returned stake, so they are one less than the credit factor: 35:1 goes
// with a factor of 36, and 6:1 with 7.
TEST(RouletteLayout, PayoutOdds) {
    EXPECT_EQ(payout_odds(BetKind::Straight), "35:1");
    EXPECT_EQ(payout_odds(BetKind::Split), "17:1");
    EXPECT_EQ(payout_odds(BetKind::Street), "11:1");
    EXPECT_EQ(payout_odds(BetKind::Corner), "8:1");
    EXPECT_EQ(payout_odds(BetKind::FiveNumber), "6:1");
    EXPECT_EQ(payout_odds(BetKind::SixLine), "5:1");
    EXPECT_EQ(payout_odds(BetKind::Column), "2:1");
    EXPECT_EQ(payout_odds(BetKind::Red), "1:1");
}

} // namespace
} // namespace jkv::roulette
