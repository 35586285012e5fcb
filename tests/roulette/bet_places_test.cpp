// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/bet_places.h"

#include "roulette/roulette_round.h"
#include "support/round_money.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>

namespace jkv::roulette {
namespace {

using Bet = std::pair<BetKind, std::vector<int>>;

const Money kTen = Money::dollars(10);

// Members initialise in declaration order, so the layout has to stay above the places that are
// built from it.
struct BetPlacesTest : ::testing::Test {
    const Layout layout = build_layout();
    const BetPlaces places{layout};

    // An unknown name gives a negative index. The check here is not fatal and the index is still
    // returned, so the loops below that go on to look up the place assert it again first.
    int named(const std::string& name) const {
        const int i = places.find(name);
        EXPECT_GE(i, 0) << name;
        return i;
    }
    // The one bet a fresh round records for a placement, if it records one.
    static std::optional<Bet> bet_of(RouletteRound& round) {
        // Stays empty when the round hands the placement back, which lets the callers tell "no
        // bet" from a bet with different numbers.
        std::optional<Bet> bet;
        for (const RoundEvent& e : round.take_events())
            if (const auto* placed = std::get_if<BetPlaced>(&e))
                bet = Bet{placed->wager.kind, placed->wager.codes};
        // Taking the bet back raises events of its own, so they are drained as well. One round can
        // then serve thousands of placements, with each call seeing just the events of its own.
        round.take_back();
        round.take_events();
        return bet;
    }
};

WalkStep opposite(WalkStep s) {
    switch (s) {
    case WalkStep::Left:
        return WalkStep::Right;
    case WalkStep::Right:
        return WalkStep::Left;
    case WalkStep::Up:
        return WalkStep::Down;
    case WalkStep::Down:
        return WalkStep::Up;
    }
    // Each enumerator returns above. This line is there for a value outside the enum, and so that
    // the function does not end without a result.
    return s;
}

constexpr WalkStep kSteps[] = {WalkStep::Left, WalkStep::Right, WalkStep::Up, WalkStep::Down};

// Every position the walk reaches from its start.
std::set<std::tuple<int, int, int>> reachable(const BetPlaces& places) {
    // A position is the place plus a point (x, y). The same place reached at two points counts as
    // two positions, because the next step may lead elsewhere from each of them.
    auto key = [](const WalkPosition& p) { return std::tuple{p.place, p.x, p.y}; };
    // The start is marked as seen before the loop, so a step that leads back to it does not queue
    // it again.
    std::set<std::tuple<int, int, int>> seen{key(places.start())};
    std::queue<WalkPosition> todo;
    todo.push(places.start());
    while (!todo.empty()) {
        const WalkPosition p = todo.front();
        todo.pop();
        for (WalkStep s : kSteps) {
            const WalkPosition next = places.step(p, s);
            // The insert succeeds just the first time a position turns up, so no position is
            // queued twice and the walk ends once no step finds a new one.
            if (seen.insert(key(next)).second)
                todo.push(next);
        }
    }
    return seen;
}

TEST_F(BetPlacesTest, TheBetsOfEveryDropAreThePlacesEachOnce) {
    // Drops all over every spot, 30 twips apart.
    std::set<Bet> dropped;
    testing::RoundMoney money;
    RouletteRound round(money.bankroll, money.record);
    for (const Spot& s : layout.spots())
        for (int x = 0; x <= s.rect.width; x += 30)
            for (int y = 0; y <= s.rect.height; y += 30) {
                // Both bounds are inclusive. In a number spot of 615 x 930 the last y is 930 = 31
                // * 30, the bottom edge itself, while the last x is 600.
                round.drop(s.index, x, y, kTen);
                if (const std::optional<Bet> bet = bet_of(round))
                    dropped.insert(*bet);
            }
    std::set<Bet> listed;
    // Duplicates have to be caught while inserting, since the set would swallow them and the
    // comparison below would still hold.
    for (const BetPlace& p : places.places())
        EXPECT_TRUE(listed.insert({p.kind, p.covers}).second) << p.name << " twice";
    // Equality works both ways: no listed place is out of reach of a drop, and no drop makes a bet
    // that is not listed. The numbers are compared as vectors, so their order has to agree too.
    EXPECT_EQ(listed, dropped);
    // 38 straights, 57 splits, 12 streets, 22 corners, 11 six lines, five-number, 3 columns,
    // 3 dozens and 6 even-money bets.
    EXPECT_EQ(places.size(), 153);
}

TEST_F(BetPlacesTest, EachPlaceMakesItsBetAsADropOnItsMiddleDoes) {
    testing::RoundMoney money;
    RouletteRound round(money.bankroll, money.record);
    for (const BetPlace& p : places.places()) {
        SCOPED_TRACE(p.name);
        // Fatal, because the comparisons that follow make sense only once the place has been
        // accepted as a bet.
        ASSERT_TRUE(round.bet_at(p.spot, p.position, kTen));
        EXPECT_EQ(bet_of(round), (Bet{p.kind, p.covers}));

        // A drop there lands on the spot that holds the point (a spot holds its top and left
        // edges, as its label's pixels do) and makes the same bet.
        const double x = p.rect.left + p.rect.width / 2.0;
        const double y = p.rect.top + p.rect.height / 2.0;
        // Counts the spots that hold the middle point. With right and bottom edges left out, a
        // point on a shared edge belongs to one spot: the middle of "Split 17 - 20" is x = 4670 +
        // 240 = 4910, which is 17's right edge, so 20 holds it.
        int under = 0;
        for (const Spot& s : layout.spots()) {
            const TwipRect& r = s.rect;
            if (x < r.left || x >= r.right() || y < r.top || y >= r.bottom())
                continue;
            ++under;
            // The round takes coordinates relative to the spot. For "Split 17 - 20" that is x =
            // 4910 - 4910 = 0 and y = 1695 - 1350 = 345 inside 20.
            round.drop(s.index, x - r.left, y - r.top, kTen);
            EXPECT_EQ(bet_of(round), (Bet{p.kind, p.covers})) << "dropped on " << s.name;
        }
        EXPECT_EQ(under, 1);
        // The box has to lie wholly on the table picture, although the street spots themselves
        // start above it at a negative top.
        EXPECT_GE(p.rect.left, 0);
        EXPECT_GE(p.rect.top, 0);
        EXPECT_LE(p.rect.right(), kTableWidth);
        EXPECT_LE(p.rect.bottom(), kTableHeight);
    }
}

TEST_F(BetPlacesTest, NamesAndBoxes) {
    struct Row {
        std::string name;
        BetKind kind;
        std::vector<int> covers;
        TwipRect rect;
    };
    // Boxes are left, top, width and height in twips. A bet on a line or crossing has the 480 x
    // 390 box of a chip centred there, hence the 240 and 195 taken off; straights and outside bets
    // have the box of their spot.
    const Row rows[] = {
        {"Straight 17", BetKind::Straight, {17}, {4295, 1350, 615, 930}},
        {"Straight 0", BetKind::Straight, {kZeroCode}, {600, 1860, 615, 1335}},
        {"Straight 00", BetKind::Straight, {kDoubleZeroCode}, {600, 480, 615, 1335}},
        // On 17's right edge, where the chip of a drop over it lies.
        {"Split 17 - 20", BetKind::Split, {17, 20}, {4910 - 240, 2280 - 780, 480, 390}},
        // Across 17's top edge.
        {"Split 17 - 18", BetKind::Split, {17, 18}, {4362, 1350 - 195, 480, 390}},
        // On the crossing of 17, 18, 20 and 21.
        {"Corner 17 - 18 - 20 - 21", BetKind::Corner, {17, 18, 20, 21}, {4670, 1155, 480, 390}},
        // The part of the street strip on the picture, and its edge with the top row.
        {"Street 1 - 3", BetKind::Street, {1, 2, 3}, {1220, 0, 615, 420}},
        {"Six Line 16 - 21", BetKind::SixLine, {16, 17, 18, 19, 20, 21}, {4670, 225, 480, 390}},
        {"Five Number",
         BetKind::FiveNumber,
         {1, 2, 3, kZeroCode, kDoubleZeroCode},
         {600, 0, 615, 480}},
        {"Column 1 - 34",
         BetKind::Column,
         {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34},
         {8600, 2280, 615, 930}},
        {"1st 12",
         BetKind::Dozen,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {1215, 3225, 2475, 555}},
        {"Red",
         BetKind::Red,
         {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36},
         {3660, 3840, 1275, 615}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int i = named(r.name);
        ASSERT_GE(i, 0);
        const BetPlace& p = places.place(i);
        EXPECT_EQ(p.kind, r.kind);
        EXPECT_EQ(p.covers, r.covers);
        // Looking up by kind and numbers has to give the same index as looking up by name.
        EXPECT_EQ(places.find(r.kind, r.covers), i);
        EXPECT_EQ(p.rect, r.rect);
    }
    // Names serve as lookup keys, so two places sharing one would leave one of them unreachable by
    // name.
    std::set<std::string> names;
    for (const BetPlace& p : places.places())
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
}

TEST_F(BetPlacesTest, TheArrowsReachEveryPlaceFromTheStart) {
    EXPECT_EQ(places.place(places.start().place).name, "Straight 1");
    std::set<int> seen;
    // Only the place matters here; the points at which it was entered collapse into one entry.
    for (const auto& [place, x, y] : reachable(places))
        seen.insert(place);
    EXPECT_EQ(static_cast<int>(seen.size()), places.size());
}

TEST_F(BetPlacesTest, EveryMoveIsUndoneByTheOppositeKey) {
    int moves = 0;
    // Goes over positions rather than places, so a place is tried at each point where the walk can
    // enter it.
    for (const auto& [place, x, y] : reachable(places)) {
        const WalkPosition from{place, x, y};
        for (WalkStep s : kSteps) {
            const WalkPosition to = places.step(from, s);
            // At an edge the step stays put, and there is no move to undo.
            if (to.place == from.place)
                continue;
            ++moves;
            // Compares the place alone, since the way back may end at another point of it.
            EXPECT_EQ(places.step(to, opposite(s)).place, from.place)
                << places.place(from.place).name << " to " << places.place(to.place).name;
        }
    }
    // Keeps the loop from passing emptily: if steps never moved, the check above would not run
    // once.
    EXPECT_GT(moves, 4 * 100);
}

TEST_F(BetPlacesTest, WhereTheArrowsGo) {
    using S = WalkStep;
    const S L = S::Left, R = S::Right, U = S::Up, D = S::Down;
    struct Row {
        const char* from;
        std::vector<WalkStep> keys;
        const char* to;
    };
    const Row rows[] = {
        {"Straight 17", {R}, "Split 17 - 20"},
        {"Straight 17", {R, R}, "Straight 20"},
        {"Straight 17", {U}, "Split 17 - 18"},
        {"Straight 17", {D}, "Split 16 - 17"},
        {"Straight 17", {U, R}, "Corner 17 - 18 - 20 - 21"},
        {"Straight 17", {R, U}, "Corner 17 - 18 - 20 - 21"},
        {"Straight 18", {U}, "Street 16 - 18"},
        {"Street 16 - 18", {R}, "Six Line 16 - 21"},
        {"Six Line 16 - 21", {D}, "Split 18 - 21"},
        {"Straight 1", {L}, "Straight 0"},
        {"Straight 2", {L}, "Straight 0"},
        {"Straight 3", {L}, "Straight 00"},
        {"Split 2 - 3", {L}, "Straight 00"},
        {"Straight 2", {L, R}, "Straight 2"},
        {"Straight 00", {D}, "Straight 0"},
        {"Straight 00", {U}, "Five Number"},
        {"Five Number", {R}, "Street 1 - 3"},
        {"Street 1 - 3", {L}, "Five Number"},
        {"Straight 1", {D}, "1st 12"},
        {"Straight 1", {D, D}, "Low"},
        {"Straight 0", {D}, "1st 12"},
        {"Straight 0", {D, U}, "Straight 0"},
        {"Straight 17", {D, D, D}, "2nd 12"},
        // The column is kept through the wide bets below the grid.
        {"Straight 19", {D, D}, "Black"},
        {"Straight 19", {D, D, U, U}, "Straight 19"},
        {"Red", {R}, "Black"},
        {"Red", {U}, "2nd 12"},
        {"High", {U}, "3rd 12"},
        {"Red", {U, U}, "Straight 13"},
        {"Straight 34", {R}, "Column 1 - 34"},
        {"Split 34 - 35", {R}, "Column 1 - 34"},
        {"Straight 36", {R}, "Column 3 - 36"},
        {"Street 34 - 36", {R}, "Column 3 - 36"},
        {"Column 3 - 36", {D}, "Column 2 - 35"},
        {"Column 1 - 34", {D}, "3rd 12"},
        {"Column 1 - 34", {D, U}, "Column 1 - 34"},
        // At the edges the walk stays.
        {"Straight 0", {L}, "Straight 0"},
        {"Street 1 - 3", {U}, "Street 1 - 3"},
        {"Five Number", {U}, "Five Number"},
        {"Low", {D}, "Low"},
        {"Low", {L}, "Low"},
        {"High", {R}, "High"},
        {"3rd 12", {R}, "3rd 12"},
        {"Column 3 - 36", {R}, "Column 3 - 36"},
        {"Column 3 - 36", {U}, "Column 3 - 36"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " to " + r.to);
        const int from = named(r.from);
        ASSERT_GE(from, 0);
        // The walk begins at the place's own point, and each step starts from the position the
        // last one returned. That is why "Red" goes up twice to 13, while 19 goes down to "Black"
        // and back up to 19.
        WalkPosition p = places.at(from);
        for (WalkStep s : r.keys)
            p = places.step(p, s);
        EXPECT_EQ(places.place(p.place).name, r.to);
    }
}

TEST_F(BetPlacesTest, WhatIsStakedOnAPlaceIsItsOwnBetOnly) {
    const BetPlace& split = places.place(named("Split 17 - 20"));
    const std::vector<Wager> wagers = {
        {BetKind::Split, {17, 20}, kTen},
        {BetKind::Split, {17, 18}, Money::dollars(5)},
        {BetKind::Straight, {17}, Money::dollars(7)},
        {BetKind::Split, {17, 20}, Money::dollars(25)},
    };
    // The two stakes on 17 - 20 add up, 10 + 25 = 35. The split 17 - 18 and the straight on 17
    // share a number with it but are other bets.
    EXPECT_EQ(staked_on(split, wagers), Money::dollars(35));
    EXPECT_EQ(staked_on(places.place(named("Straight 17")), wagers), Money::dollars(7));
    // No wager matches this split, so the sum is zero even though 17 is staked in other ways.
    EXPECT_TRUE(staked_on(places.place(named("Split 16 - 17")), wagers).is_zero());
}

} // namespace
} // namespace jkv::roulette
