// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/bets.h"
#include "roulette/settlement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace jkv::roulette {
namespace {

const Money kTen = Money::dollars(10);

// A layout with an empty board on it. Each chip is drawn relative to the pile heights in chip_y,
// so these are set from the layout before anything is placed.
struct Board {
    Layout layout = build_layout();
    BetBoard board;
    Board() { reset_chip_y(layout, board); }

    // Drops a chip at (x, y) twips inside the spot; places the bet unless it is handed back.
    DropPosition drop(int spot, double x, double y, Money amount = Money::dollars(10)) {
        const Spot& s = layout.spot(spot);
        // What gets classified is the rectangle of the chip, not the point: a point well inside
        // the spot may still put the chip over an edge. The word is returned even if nothing was
        // placed, so that a test can check for a drop handed back.
        const DropPosition p = classify_drop(dropped_chip(s, x, y), s);
        place_bet(board, layout, p, amount, spot);
        return p;
    }
    const Stakes& stakes() const { return board.stakes; }
};

// The entries of a per-number record that hold a stake.
std::set<int> staked(const NumberStakes& record) {
    // Per-number records are read from 1 to 36; 0 and 00 are not looked at here.
    std::set<int> out;
    for (int n = 1; n <= 36; ++n)
        if (!record.on(n).is_zero())
            out.insert(n);
    return out;
}

// The spot indices holding a stake. Splits, corners and six lines live in the per-number records
// and so do not show up here.
std::set<int> staked_spots(const Stakes& s) {
    std::set<int> out;
    for (int i = 0; i < kSpotIndexCount; ++i)
        if (!s.spot[i].is_zero())
            out.insert(i);
    return out;
}

TEST(RouletteChipY, StartsOneTemplateHeightOrAFractionAboveTheSpotBottom) {
    Board b;
    // The start height is the spot's top plus its height less an offset. The offset is 480 for
    // spots 1, 0 and 39, 120 (a quarter) for the strip spots 40 and 52, and 336 (seven tenths) for
    // 100 and 109. Spot 1 gives 2280 + 930 - 480 = 2730.
    EXPECT_EQ(b.board.chip_y[1], 2280 + 930 - 480);
    EXPECT_EQ(b.board.chip_y[0], 1860 + 1335 - 480);
    EXPECT_EQ(b.board.chip_y[39], 420 + 930 - 480);
    EXPECT_EQ(b.board.chip_y[40], -510 + 930 - 120);
    EXPECT_EQ(b.board.chip_y[52], -450 + 930 - 120);
    EXPECT_EQ(b.board.chip_y[100], 480 + 1335 - 336);
    EXPECT_EQ(b.board.chip_y[109], 3840 + 615 - 336);
}

TEST(RouletteChipY, ResetEmptiesThePerNumberRecordsButNotTheSpotStakes) {
    Board b;
    b.board.stakes.split_stake.on(5) = kTen;
    b.board.stakes.corner_stake.on(6) = kTen;
    b.board.stakes.six_line_stake.on(7) = kTen;
    b.board.stakes.spot[17] = kTen;
    // A wrong height on purpose, to show that the reset computes it afresh from the layout.
    b.board.chip_y[17] = 0;
    reset_chip_y(b.layout, b.board);
    EXPECT_EQ(staked(b.stakes().split_stake), std::set<int>{});
    EXPECT_EQ(staked(b.stakes().corner_stake), std::set<int>{});
    EXPECT_EQ(staked(b.stakes().six_line_stake), std::set<int>{});
    // The reset drops split, corner and six-line stakes but keeps those on spots, so it does not
    // stand in for clear_bets and would lose bets if called while chips lie on the table.
    EXPECT_EQ(b.stakes().spot[17], kTen);
    // 17 lies one row of 930 above the bottom row, so its top is 2280 - 930 = 1350 and its pile
    // starts at 1800.
    EXPECT_EQ(b.board.chip_y[17], 2280 - 930 + 930 - 480);
}

TEST(RouletteChipY, ClearBetsEmptiesEverything) {
    Board b;
    // The three drops fill different records: a straight on spot 17, the split 17 - 18 over its
    // top edge, and an outside bet on spot 106.
    b.drop(17, 300, 465);
    b.drop(17, 300, 100);
    b.drop(106, 600, 300);
    ASSERT_EQ(b.board.placed_count(), 3);
    clear_bets(b.board);
    EXPECT_TRUE(b.stakes().empty());
    EXPECT_EQ(b.board.placed_count(), 0);
}

TEST(RouletteDrop, ChipLiesCentredAcrossAndSixtyPercentDown) {
    const Layout layout = build_layout();
    // The chip is 480 x 390. Its left is 300 - 240 = 60 inside the spot, and its top is 400 - 0.6
    // * 390 = 400 - 234 = 166.
    EXPECT_EQ(dropped_chip(layout.spot(17), 300, 400), (ChipRect{4295 + 60, 1350 + 166, 480, 390}));
}

TEST(RouletteDrop, PositionWords) {
    // "bad" is a drop that is handed back, while None has the empty word and stands for no
    // position at all.
    const std::pair<DropPosition, const char*> rows[] = {
        {DropPosition::Center, "center"},
        {DropPosition::SplitUp, "split_up"},
        {DropPosition::SplitDn, "split_dn"},
        {DropPosition::SplitLt, "split_lt"},
        {DropPosition::SplitRt, "split_rt"},
        {DropPosition::CornerUl, "corner_ul"},
        {DropPosition::CornerUr, "corner_ur"},
        {DropPosition::CornerLl, "corner_ll"},
        {DropPosition::CornerLr, "corner_lr"},
        {DropPosition::SixWayLt, "six_way_lt"},
        {DropPosition::SixWayRt, "six_way_rt"},
        {DropPosition::StreetBet, "street_bet"},
        {DropPosition::FiveWayBet, "5_way_bet"},
        {DropPosition::Bad, "bad"},
        {DropPosition::None, ""},
    };
    for (const auto& [p, word] : rows)
        EXPECT_EQ(position_word(p), word);
}

// Drop points inside a 615 x 930 number spot that put the chip over one edge or corner.
constexpr double kMidX = 307, kMidY = 465;
// The chip reaches 240 to either side of the point, 234 above it and 156 below. So x = 100 starts
// it at -140, x = 515 ends it at 755 past 615, y = 100 starts it at -134 and y = 850 ends it at
// 1006 past 930. The middle point leaves it inside on all sides.
constexpr double kNearLeft = 100, kNearRight = 515, kNearTop = 100, kNearBottom = 850;

TEST(RouletteDrop, EdgeCasesOfTheGrid) {
    struct Row {
        const char* what;
        int spot;
        double x, y;
        DropPosition word;
    };
    // A corner word tells where the spot sits among the four numbers, not which of its corners is
    // covered: over the lower right of 17 the four are 16, 17, 19 and 20, with 17 at the upper
    // left, hence CornerUl. In the top row the bottom edge means the street, so the split 17 - 18
    // is made from 17.
    const Row rows[] = {
        {"fully inside 17", 17, kMidX, kMidY, DropPosition::Center},
        {"over the top edge of 17", 17, kMidX, kNearTop, DropPosition::SplitUp},
        {"over the bottom edge of 17", 17, kMidX, kNearBottom, DropPosition::SplitDn},
        {"over the left edge of 17", 17, kNearLeft, kMidY, DropPosition::SplitLt},
        {"over the right edge of 17", 17, kNearRight, kMidY, DropPosition::SplitRt},
        {"over the bottom edge of 18", 18, kMidX, kNearBottom, DropPosition::StreetBet},
        {"over the top edge of 18", 18, kMidX, kNearTop, DropPosition::StreetBet},
        {"over the bottom edge of 16", 16, kMidX, kNearBottom, DropPosition::Bad},
        {"over the top edge of 36", 36, kMidX, kNearTop, DropPosition::StreetBet},
        {"over the left edge of 1", 1, kNearLeft, kMidY, DropPosition::Bad},
        {"over the left edge of 2", 2, kNearLeft, kMidY, DropPosition::Bad},
        {"over the left edge of 3", 3, kNearLeft, kMidY, DropPosition::FiveWayBet},
        {"over the right edge of 35", 35, kNearRight, kMidY, DropPosition::Bad},
        {"over the lower right of 17", 17, kNearRight, kNearBottom, DropPosition::CornerUl},
        {"over the lower right of 16", 16, kNearRight, kNearBottom, DropPosition::Bad},
        {"over the lower left of 2", 2, kNearLeft, kNearBottom, DropPosition::Bad},
        {"over the lower left of 3", 3, kNearLeft, kNearBottom, DropPosition::Bad},
        {"over the lower right of 35", 35, kNearRight, kNearBottom, DropPosition::Bad},
        {"over the upper right of 18", 18, kNearRight, kNearTop, DropPosition::SixWayRt},
        {"over the upper right of 36", 36, kNearRight, kNearTop, DropPosition::Bad},
        {"over the upper left of 18", 18, kNearLeft, kNearTop, DropPosition::SixWayLt},
        {"over the upper left of 3", 3, kNearLeft, kNearTop, DropPosition::FiveWayBet},
        {"over the upper left of 1", 1, kNearLeft, kNearTop, DropPosition::Bad},
        {"over the left edge of street 1-3", 40, kNearLeft, kMidY, DropPosition::FiveWayBet},
        {"over the left edge of street 4-6", 41, kNearLeft, kMidY, DropPosition::SixWayLt},
        {"over the right edge of street 1-3", 40, kNearRight, kMidY, DropPosition::SixWayRt},
        {"over the right edge of street 34-36", 51, kNearRight, kMidY, DropPosition::Bad},
        {"over the top edge of a street", 45, kMidX, kNearTop, DropPosition::Bad},
        {"over the bottom edge of a street", 45, kMidX, kNearBottom, DropPosition::StreetBet},
        {"over the upper right of a street", 45, kNearRight, kNearTop, DropPosition::Bad},
        {"over the upper left of a street", 45, kNearLeft, kNearTop, DropPosition::Bad},
        {"over the lower right of street 34-36", 51, kNearRight, kNearBottom, DropPosition::Bad},
        {"over the lower left of street 1-3", 40, kNearLeft, kNearBottom, DropPosition::FiveWayBet},
        {"over the left edge of 00", 100, kNearLeft, 600, DropPosition::Center},
        {"over the right edge of 00", 100, kNearRight, 600, DropPosition::FiveWayBet},
        {"over the top edge of 00", 100, kMidX, kNearTop, DropPosition::FiveWayBet},
        {"over the bottom edge of 00", 100, kMidX, 1250, DropPosition::Center},
        {"over the upper right of 00", 100, kNearRight, kNearTop, DropPosition::FiveWayBet},
        {"over the lower right of 00", 100, kNearRight, 1250, DropPosition::Bad},
    };
    const Layout layout = build_layout();
    for (const Row& r : rows) {
        const Spot& s = layout.spot(r.spot);
        // Compared as words, so that a failure prints readable text instead of enum numbers.
        EXPECT_EQ(position_word(classify_drop(dropped_chip(s, r.x, r.y), s)), position_word(r.word))
            << r.what;
    }
}

TEST(RouletteDrop, SplitOverTheTopOfSeventeenIsSeventeenEighteen) {
    Board b;
    b.drop(17, kMidX, kNearTop);
    EXPECT_EQ(staked(b.stakes().split_stake), (std::set<int>{17, 18}));
    // Each number of a split holds the whole stake, not half of it, because just one of them can
    // win on a spin.
    EXPECT_EQ(b.stakes().split_stake.on(17), kTen);
    // A bet over a line must not also count as a straight on the spot it was dropped on.
    EXPECT_EQ(staked_spots(b.stakes()), std::set<int>{});
}

TEST(RouletteDrop, OverTheBottomOfEighteenIsTheStreetSixteenToEighteen) {
    Board b;
    b.drop(18, kMidX, kNearBottom);
    // The streets are spots 40 to 51 from left to right, so 16 - 18 is 40 + (16 - 1) / 3 = 45.
    EXPECT_EQ(staked_spots(b.stakes()), std::set<int>{45});
    // The credit includes the stake: 11 to 1 on 10 dollars plus the 10 themselves is 120.
    EXPECT_EQ(credit_spin(16, b.stakes()).amount, Money::dollars(120));
    EXPECT_EQ(credit_spin(19, b.stakes()).amount, Money());
}

TEST(RouletteDrop, CornerOnTheCrossingOfSeventeenEighteenTwentyTwentyOne) {
    // From each of the four spots, the chip covers their common crossing at (4910, 1350).
    struct Row {
        int spot;
        double x, y;
    };
    // From 17 the point is (4295 + 605, 1350 + 50) = (4900, 1400), so the chip spans 4660 to 5140
    // across and 1166 to 1556 down, around the crossing. The other rows come near it from their
    // own sides.
    const Row rows[] = {{17, 605, 50}, {18, 605, 880}, {20, 10, 50}, {21, 10, 880}};
    for (const Row& r : rows) {
        Board b;
        b.drop(r.spot, r.x, r.y);
        EXPECT_EQ(staked(b.stakes().corner_stake), (std::set<int>{17, 18, 20, 21})) << r.spot;
        EXPECT_EQ(b.stakes().corner_stake.on(20), kTen) << r.spot;
        // Fatal, since the next line reads the first chip.
        ASSERT_EQ(b.board.placed_count(), 1);
        // The chip is moved to lie centred on the crossing, whichever spot took the drop and
        // however far off the point was. Later chips can then match its place exactly.
        EXPECT_EQ(b.board.chips[0], (ChipPlace{4910 - 240, 1350 - 195})) << r.spot;
    }
}

TEST(RouletteDrop, OverTheTopOfThirtySixIsAStreetDrawnOnSpotFiftyOne) {
    Board b;
    b.drop(36, kMidX, kNearTop);
    EXPECT_EQ(staked_spots(b.stakes()), std::set<int>{51});
    ASSERT_EQ(b.board.placed_count(), 1);
    // The chip is centred across the 615 wide strip spot, (615 - 480) / 2 = 67.5. Its top is the
    // start height -510 + 930 - 120 = 300 less one step of 75.
    EXPECT_EQ(b.board.chips[0], (ChipPlace{7985 + 67.5, -510 + 930 - 120 - 75}));
}

TEST(RouletteDrop, OverTheLeftEdgeOfThreeIsTheFiveNumberBet) {
    Board b;
    b.drop(3, kNearLeft, kMidY);
    EXPECT_EQ(staked_spots(b.stakes()), std::set<int>{52});
    ASSERT_EQ(b.board.placed_count(), 1);
    // Unlike a street chip, this one is centred on the right edge of its spot, 600 + 615 = 1215,
    // which gives a left of 975.
    EXPECT_EQ(b.board.chips[0], (ChipPlace{600 + 615 - 240, -450 + 930 - 120 - 75}));
}

TEST(RouletteDrop, HandedBackDropsRecordNothing) {
    Board b;
    // To the left of 1 and 2 lies the 0, and no split joins it to the grid, so the chip goes back
    // and neither stakes nor chips change.
    EXPECT_EQ(b.drop(1, kNearLeft, kMidY), DropPosition::Bad);
    EXPECT_EQ(b.drop(2, kNearLeft, kMidY), DropPosition::Bad);
    EXPECT_TRUE(b.stakes().empty());
    EXPECT_EQ(b.board.placed_count(), 0);
}

TEST(RouletteDrop, OwnBetSpotsTakeEveryDropAsABetOnThemselves) {
    // Spot 100, the 00, is absent because a chip over its top or right edge makes the five-number
    // bet instead.
    const int own[] = {0, 37, 38, 39, 52, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    for (int spot : own) {
        Board probe;
        const TwipRect r = probe.layout.spot(spot).rect;
        // The outer points lie one twip from the edges, where the chip hangs far over the
        // neighbours. On these spots that must make no difference.
        const double xs[] = {1, r.width / 2.0, r.width - 1.0};
        const double ys[] = {1, r.height / 2.0, r.height - 1.0};
        for (double x : xs) {
            for (double y : ys) {
                // A new board for each drop, otherwise the stake of an earlier point could hide a
                // drop that recorded nothing.
                Board b;
                EXPECT_EQ(b.drop(spot, x, y), DropPosition::Center) << spot << " " << x << "," << y;
                EXPECT_EQ(staked_spots(b.stakes()), std::set<int>{spot}) << spot;
            }
        }
    }
}

TEST(RouletteDrop, EveryDropOnEverySpotGivesAWord) {
    const Layout layout = build_layout();
    for (const Spot& s : layout.spots()) {
        for (int x = 0; x < s.rect.width; x += 15)
            for (int y = 0; y < s.rect.height; y += 15)
                EXPECT_NE(classify_drop(dropped_chip(s, x, y), s), DropPosition::None)
                    << s.index << " " << x << "," << y;
    }
}

// A bet as the numbers it covers and the record that holds it.
struct Bet {
    BetKind kind;
    std::set<int> numbers;
    auto operator<=>(const Bet&) const = default;
};

std::set<int> numbers_of(const NumberStakes& r) {
    return staked(r);
}

// Every bet one drop can make, with the stakes it records.
std::map<Bet, Stakes> reachable_bets() {
    std::map<Bet, Stakes> out;
    const Layout layout = build_layout();
    for (const Spot& s : layout.spots()) {
        for (int x = 0; x < s.rect.width; x += 15) {
            for (int y = 0; y < s.rect.height; y += 15) {
                // Each drop gets an empty board, so the stakes kept with a bet are those of that
                // bet alone.
                BetBoard board;
                reset_chip_y(layout, board);
                const DropPosition p = classify_drop(dropped_chip(s, x, y), s);
                // A drop that is handed back records nothing, and reading a staked spot below
                // would then dereference an empty set.
                if (!place_bet(board, layout, p, kTen, s.index))
                    continue;
                const Stakes& st = board.stakes;
                Bet bet{};
                // One drop fills one record, so the first that is not empty names the bet. If all
                // three are empty the stake lies on a spot, whose own kind and numbers describe
                // it; streets come out that way.
                if (auto n = numbers_of(st.split_stake); !n.empty())
                    bet = {BetKind::Split, n};
                else if (auto c = numbers_of(st.corner_stake); !c.empty())
                    bet = {BetKind::Corner, c};
                else if (auto six = numbers_of(st.six_line_stake); !six.empty())
                    bet = {BetKind::SixLine, six};
                else {
                    const int spot = *staked_spots(st).begin();
                    const Spot& target = layout.spot(spot);
                    bet = {target.kind, {target.covers.begin(), target.covers.end()}};
                }
                // Many points make the same bet. The first one's stakes are kept and the later
                // ones ignored.
                out.emplace(bet, st);
            }
        }
    }
    return out;
}

// Every split, street, corner and six-line of the grid, by the numbers it covers.
std::vector<Bet> inside_bets_of_the_grid() {
    std::vector<Bet> bets;
    for (int n = 1; n <= 36; ++n) {
        // Multiples of 3 form the top row with no number above them. This gives 24 splits up and,
        // with the 33 to the right below, 57 in all.
        if (n % 3 != 0)
            bets.push_back({BetKind::Split, {n, n + 1}});
        if (n <= 33)
            bets.push_back({BetKind::Split, {n, n + 3}});
        if (n % 3 == 1)
            bets.push_back({BetKind::Street, {n, n + 1, n + 2}});
        // Named by its lowest number, which needs a neighbour above and one to the right. The last
        // is 32, covering 32, 33, 35 and 36.
        if (n % 3 != 0 && n <= 32)
            bets.push_back({BetKind::Corner, {n, n + 1, n + 3, n + 4}});
        // Starts at the foot of a street that has another to its right, so 31 is the last,
        // covering 31 to 36.
        if (n % 3 == 1 && n <= 31)
            bets.push_back({BetKind::SixLine, {n, n + 1, n + 2, n + 3, n + 4, n + 5}});
    }
    return bets;
}

TEST(RouletteDrop, EveryInsideBetOfEveryNumberIsReachableAndPaysItsFactor) {
    const auto reached = reachable_bets();
    for (const Bet& bet : inside_bets_of_the_grid()) {
        const auto it = reached.find(bet);
        // Fatal, because the iterator is dereferenced in the loop below.
        ASSERT_NE(it, reached.end())
            << static_cast<int>(bet.kind) << " on " << *bet.numbers.begin();
        // Goes through every code, so the bet is also shown to pay nothing on numbers it does not
        // cover. A street credits 120 on its three numbers and zero on all the rest.
        for (int code = 1; code <= kCodeCount; ++code) {
            const Money expected =
                bet.numbers.count(code) ? kTen * credit_factor(bet.kind) : Money();
            EXPECT_EQ(credit_spin(code, it->second).amount, expected)
                << static_cast<int>(bet.kind) << " on " << *bet.numbers.begin() << " code " << code;
        }
    }
}

TEST(RouletteDrop, NoDropMakesABetOffTheGrid) {
    const auto expected = inside_bets_of_the_grid();
    for (const auto& [bet, stakes] : reachable_bets()) {
        // The list of expected bets holds just these four kinds; straights and outside bets would
        // not be found in it, so they are passed over.
        if (bet.kind == BetKind::Split || bet.kind == BetKind::Corner ||
            bet.kind == BetKind::SixLine || bet.kind == BetKind::Street) {
            EXPECT_NE(std::find(expected.begin(), expected.end(), bet), expected.end())
                << static_cast<int>(bet.kind) << " on " << *bet.numbers.begin();
        }
    }
}

TEST(RoulettePlacement, ChipsOnOneSpotStackUpwardByStep) {
    Board b;
    const auto first = place_on_spot(b.board, b.layout, kTen, 17);
    const auto second = place_on_spot(b.board, b.layout, Money::dollars(25), 17);
    // Even the first chip lies one step above the start height: 1800 - 75 = 1725. The second then
    // lies at 1650.
    EXPECT_EQ(first, (ChipPlace{4295 + 67.5, 1350 + 930 - 480 - 75}));
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(second.top, first.top - 75);
    EXPECT_EQ(b.stakes().spot[17], Money::dollars(35));
}

TEST(RoulettePlacement, SharedPlacesStackOverChipsLyingExactlyThere) {
    Board b;
    const auto a = place_split(b.board, b.layout, DropPosition::SplitRt, kTen, 17);
    // The same crossing line from the other side lies exactly on the first chip.
    const auto c = place_split(b.board, b.layout, DropPosition::SplitLt, kTen, 20);
    const auto d = place_split(b.board, b.layout, DropPosition::SplitRt, kTen, 17);
    EXPECT_EQ(a, (ChipPlace{4910 - 240, 1350 + 930 - 780}));
    // Both sides have to compute the very same place for the line, because a chip is raised only
    // over chips lying exactly there. The tops run 1500, 1425, 1350.
    EXPECT_EQ(c, (ChipPlace{a.left, a.top - 75}));
    EXPECT_EQ(d, (ChipPlace{a.left, a.top - 150}));
    // All three chips are one bet, whichever side they came from, so each of the two numbers holds
    // 3 * 10 = 30.
    EXPECT_EQ(b.stakes().split_stake.on(17), Money::dollars(30));
    EXPECT_EQ(b.stakes().split_stake.on(20), Money::dollars(30));
}

TEST(RoulettePlacement, SplitChipsRoundToWholeTwips) {
    Board b;
    // 17's left plus (615 - 480) / 2 is 4362.5, which rounds to the even 4362.
    const auto up = place_split(b.board, b.layout, DropPosition::SplitUp, kTen, 17);
    EXPECT_EQ(up, (ChipPlace{4362, 1350 - 195}));
    // Placed directly, because a drop over the bottom of 18 is read as the street and would never
    // ask for this split.
    const auto dn = place_split(b.board, b.layout, DropPosition::SplitDn, kTen, 18);
    // It is the same line as above, so the chip goes one step up. Were one side rounded
    // differently, the two would lie side by side unstacked.
    EXPECT_EQ(dn, (ChipPlace{4362, 1350 - 195 - 75}));
    EXPECT_EQ(b.stakes().split_stake.on(17), Money::dollars(20));
}

TEST(RoulettePlacement, SixLinesCoverTwoStreets) {
    Board b;
    // A six line can be asked for from a street spot, as here with 45, or from a top row number,
    // as with 18 below. Left of street 16 - 18 is 13 - 15, which makes 13 to 18.
    const auto lt = place_six_line(b.board, b.layout, DropPosition::SixWayLt, kTen, 45);
    EXPECT_EQ(staked(b.stakes().six_line_stake), (std::set<int>{13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(lt, (ChipPlace{4295 - 240, -510 + 930 - 195}));
    // A second board, so that the numbers of the first six line do not mix with those of this one.
    Board r;
    const auto rt = place_six_line(r.board, r.layout, DropPosition::SixWayRt, kTen, 18);
    EXPECT_EQ(staked(r.stakes().six_line_stake), (std::set<int>{16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(rt, (ChipPlace{4910 - 240, -510 + 930 - 195}));
}

TEST(RoulettePlacement, ImpossibleCombinationsRecordNothing) {
    Board b;
    // Street 40 has none to its left and 51 none to its right. 2 and 1 stand in the first column,
    // so they cannot be the right half of a corner or split. Index 60 falls in the gap between
    // spots 52 and 100.
    EXPECT_FALSE(place_bet(b.board, b.layout, DropPosition::SixWayLt, kTen, 40));
    EXPECT_FALSE(place_bet(b.board, b.layout, DropPosition::SixWayRt, kTen, 51));
    EXPECT_FALSE(place_bet(b.board, b.layout, DropPosition::CornerUr, kTen, 2));
    EXPECT_FALSE(place_bet(b.board, b.layout, DropPosition::SplitLt, kTen, 1));
    EXPECT_FALSE(place_bet(b.board, b.layout, DropPosition::Bad, kTen, 17));
    EXPECT_FALSE(place_bet(b.board, b.layout, DropPosition::None, kTen, 17));
    EXPECT_FALSE(place_bet(b.board, b.layout, DropPosition::Center, kTen, 60));
    EXPECT_TRUE(b.stakes().empty());
    EXPECT_EQ(b.board.placed_count(), 0);
}

TEST(RoulettePlacement, CenterDispatchesByTheSpot) {
    Board b;
    place_bet(b.board, b.layout, DropPosition::Center, kTen, 52);
    place_bet(b.board, b.layout, DropPosition::Center, kTen, 44);
    place_bet(b.board, b.layout, DropPosition::Center, kTen, 100);
    place_bet(b.board, b.layout, DropPosition::StreetBet, kTen, 9);
    // The street of 9 is 7 - 9, spot 40 + (7 - 1) / 3 = 42, so the stake lies there and not on
    // spot 9. The other three stay on the spots they were placed on.
    EXPECT_EQ(staked_spots(b.stakes()), (std::set<int>{42, 44, 52, 100}));
    // Placing on spot 52 directly puts the chip where a drop over the left edge of 3 does, at 975
    // across.
    EXPECT_EQ(b.board.chips[0], (ChipPlace{975, -450 + 930 - 120 - 75}));
}

} // namespace
} // namespace jkv::roulette
