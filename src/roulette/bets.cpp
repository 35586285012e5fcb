// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/bets.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace jkv::roulette {

namespace {

// Turns a chip dropped on the table into a bet and books it on a BetBoard. classify_drop works out
// a position word from the chip's corners and the spot, and place_bet checks such a word before
// handing it to the function that adds the stake and lays the chip. Bets on one spot use a stake
// and a stack height per spot; splits, corners and six lines book the stake under each number
// covered and stack by comparing chips already laid. The chip heights must be set by reset_chip_y
// before betting. On the grid, up is +1 and right is +3.
bool takes_only_own_bet(int s) {
    return s == kZeroSpot || (s >= kFirstColumnSpot && s <= 39) || s == kFiveNumberSpot ||
           (s >= kFirstDozenSpot && s <= kHighSpot);
}

bool in_range(int s, int lo, int hi) {
    return s >= lo && s <= hi;
}

bool is_corner(DropPosition p) {
    return p == DropPosition::CornerUl || p == DropPosition::CornerUr ||
           p == DropPosition::CornerLl || p == DropPosition::CornerLr;
}

bool is_split(DropPosition p) {
    return p == DropPosition::SplitUp || p == DropPosition::SplitDn || p == DropPosition::SplitLt ||
           p == DropPosition::SplitRt;
}

// The replacements of a split or corner word that depend on the spot dropped on.
DropPosition replace_word(DropPosition p, int s) {
    using P = DropPosition;
    const bool street = is_street_spot(s);
    switch (p) {
    case P::SplitLt:
        // The left edge of a street is the line to the street before it, so the chip covers both
        // streets. Street 40 is the first and has no such neighbour, hence its separate rule.
        if (in_range(s, 41, 51))
            return P::SixWayLt;
        if (s == 40 || s == 3)
            return P::FiveWayBet;
        if (s == 1 || s == 2)
            return P::Bad;
        if (s == kDoubleZeroSpot)
            return P::Center;
        break;
    case P::SplitRt:
        if (in_range(s, 40, 50))
            return P::SixWayRt;
        if (s == kDoubleZeroSpot)
            return P::FiveWayBet;
        // The last street and the numbers 34 to 36 have no grid number to their right to share a
        // bet with.
        if (s == 51 || in_range(s, 34, 36))
            return P::Bad;
        break;
    case P::SplitUp:
        if (street)
            return P::Bad;
        if (is_top_row(s))
            return P::StreetBet;
        if (s == kDoubleZeroSpot)
            return P::FiveWayBet;
        break;
    case P::SplitDn:
        if (street || is_top_row(s))
            return P::StreetBet;
        if (is_bottom_row(s))
            return P::Bad;
        if (s == kDoubleZeroSpot)
            return P::Center;
        break;
    case P::CornerUl:
        if (in_range(s, 40, 50))
            return P::SixWayRt;
        // The bottom row needs its own rule, because a range test on the numbers would miss it:
        // CornerUl on 4 works out as 4, 7, 3 and 6, all on the grid, yet they do not meet at one
        // crossing.
        if (is_bottom_row(s) || s == kDoubleZeroSpot)
            return P::Bad;
        break;
    case P::CornerUr:
        if (in_range(s, 41, 51))
            return P::SixWayLt;
        if (s == 40)
            return P::FiveWayBet;
        if (is_bottom_row(s) || s == kDoubleZeroSpot)
            return P::Bad;
        break;
    case P::CornerLr:
        if (s == 3)
            return P::FiveWayBet;
        // Above the top row lies the street strip, so a chip over the upper left corner of 6 joins
        // the streets 1 to 3 and 4 to 6. The test for 3 has to come first, as 3 is also in the top
        // row.
        if (is_top_row(s))
            return P::SixWayLt;
        if (s == 1 || s == 2 || s == kDoubleZeroSpot)
            return P::Bad;
        break;
    case P::CornerLl:
        // 36 is left out because no street follows its own; it falls through to Bad below.
        if (is_top_row(s) && s != 36)
            return P::SixWayRt;
        if (s == kDoubleZeroSpot)
            return P::FiveWayBet;
        if (in_range(s, 34, 36))
            return P::Bad;
        break;
    default:
        break;
    }
    return p;
}

// Lays a split, corner or six-line chip, raising it by one step over every chip already
// lying exactly there.
ChipPlace lay_shared_chip(BetBoard& board, double x, double y) {
    // Rounding to whole units lets chips of the same bet compare equal exactly, which the stacking
    // loop depends on.
    ChipPlace place{std::nearbyint(x), std::nearbyint(y)};
    bool moved = true;
    // Repeats until a full pass finds no match, since a raised chip may land on one that was
    // compared earlier in the pass. The list is in order of laying, not of height.
    while (moved) {
        moved = false;
        for (const ChipPlace& c : board.chips) {
            if (c == place) {
                place.top -= kChipStackStep;
                moved = true;
            }
        }
    }
    board.chips.push_back(place);
    return place;
}

ChipPlace lay_stacked_chip(BetBoard& board, int spot, double x) {
    // The height moves up before it is used, so the first chip lies one step above the value set
    // by reset_chip_y, and chip_y holds the top of the last chip laid.
    board.chip_y[spot] -= kChipStackStep;
    const ChipPlace place{x, static_cast<double>(board.chip_y[spot])};
    board.chips.push_back(place);
    return place;
}

// Maps a top-row number to the street above it and returns any other spot unchanged. A number such
// as 5 therefore stays 5 and fails the street ranges tested in can_place.
int six_line_street(int spot) {
    return is_top_row(spot) ? street_spot_above(spot) : spot;
}

// Whether the word makes a bet on the spot that covers numbers of the grid only.
bool can_place(DropPosition p, int s, const Layout& layout) {
    using P = DropPosition;
    // Comes first so that no later step looks up a spot the layout does not have.
    if (!layout.is_spot(s))
        return false;
    switch (p) {
    case P::Center:
        return true;
    case P::StreetBet:
        return is_top_row(s) || is_street_spot(s);
    // The spot does not matter here, because place_five_way books on the five-number spot whatever
    // the chip was dropped on.
    case P::FiveWayBet:
        return true;
    case P::SplitUp:
        return is_number(s) && !is_top_row(s);
    case P::SplitDn:
        return is_number(s) && !is_bottom_row(s);
    case P::SplitLt:
        return is_number(s) && s > 3;
    case P::SplitRt:
        return is_number(s) && s < 34;
    case P::CornerUl:
    case P::CornerUr:
    case P::CornerLl:
    case P::CornerLr: {
        const auto n = corner_numbers(p, s);
        return std::all_of(n.begin(), n.end(), [](int k) { return is_number(k); });
    }
    // A six line to the left needs a street before it, which rules out 40; one to the right needs
    // a street after it, which rules out 51.
    case P::SixWayLt: {
        const int st = six_line_street(s);
        return in_range(st, 41, 51);
    }
    case P::SixWayRt: {
        const int st = six_line_street(s);
        return in_range(st, 40, 50);
    }
    case P::None:
    case P::Bad:
        break;
    }
    return false;
}

} // namespace

// Maps numbers 1 to kNumbers to indices from 0. The range is checked only by the assert, so in a
// build without asserts 0 would wrap round to a huge index.
std::size_t NumberStakes::slot(int number) {
    assert(number >= 1 && number <= kNumbers);
    return static_cast<std::size_t>(number - 1);
}

bool NumberStakes::empty() const {
    return std::all_of(begin(), end(), [](Money m) { return m.is_zero(); });
}

// Looks at all four stores, because a split, corner or six-line stake is not entered in the
// per-spot array.
bool Stakes::empty() const {
    return std::all_of(spot.begin(), spot.end(), [](Money m) { return m.is_zero(); }) &&
           split_stake.empty() && corner_stake.empty() && six_line_stake.empty();
}

std::string position_word(DropPosition p) {
    switch (p) {
    case DropPosition::None:
        return "";
    case DropPosition::Center:
        return "center";
    case DropPosition::SplitUp:
        return "split_up";
    case DropPosition::SplitDn:
        return "split_dn";
    case DropPosition::SplitLt:
        return "split_lt";
    case DropPosition::SplitRt:
        return "split_rt";
    case DropPosition::CornerUl:
        return "corner_ul";
    case DropPosition::CornerUr:
        return "corner_ur";
    case DropPosition::CornerLl:
        return "corner_ll";
    case DropPosition::CornerLr:
        return "corner_lr";
    case DropPosition::SixWayLt:
        return "six_way_lt";
    case DropPosition::SixWayRt:
        return "six_way_rt";
    case DropPosition::StreetBet:
        return "street_bet";
    case DropPosition::FiveWayBet:
        return "5_way_bet";
    case DropPosition::Bad:
        return "bad";
    }
    // Reached only for a value outside the enumerators; it yields the same empty word as None.
    return "";
}

// Sets each stack's starting height, measured up from the bottom edge of its spot; a smaller lift
// starts the chip lower. It also clears the stakes held per number, but leaves the per-spot stakes
// and the laid chips, which clear_bets removes.
void reset_chip_y(const Layout& layout, BetBoard& board) {
    for (const Spot& s : layout.spots()) {
        double lift = kTemplateChipHeight;
        if (s.index >= kFirstStreetSpot && s.index <= kFiveNumberSpot)
            lift = kTemplateChipHeight * 0.25;
        else if (s.index >= kDoubleZeroSpot)
            lift = kTemplateChipHeight * 0.7;
        board.chip_y[s.index] = static_cast<int>(std::lround(s.rect.top + s.rect.height - lift));
    }
    board.stakes.split_stake.clear();
    board.stakes.corner_stake.clear();
    board.stakes.six_line_stake.clear();
}

// Empties all stakes and chips but does not touch chip_y, so stacks go on from their old height
// until reset_chip_y runs.
void clear_bets(BetBoard& board) {
    board.stakes = Stakes{};
    board.chips.clear();
}

// Takes x and y relative to the spot's top-left corner and returns table coordinates. The chip is
// centred on x with 60% of its height above y: spot top 500, y 100 and height 100 give a top of
// 540.
ChipRect dropped_chip(const Spot& spot, double x, double y, double chip_width, double chip_height) {
    return {spot.rect.left + x - chip_width / 2, spot.rect.top + y - 0.6 * chip_height, chip_width,
            chip_height};
}

DropPosition classify_drop(const ChipRect& chip, const Spot& spot) {
    using P = DropPosition;
    const TwipRect& r = spot.rect;
    auto inside = [&](double x, double y) {
        // The comparison is strict, so a chip corner exactly on the spot's edge counts as outside.
        return r.left < x && x < r.right() && r.top < y && y < r.bottom();
    };
    const double right = chip.left + chip.width;
    const double bottom = chip.top + chip.height;
    const bool ul = inside(chip.left, chip.top);
    const bool ur = inside(right, chip.top);
    const bool ll = inside(chip.left, bottom);
    const bool lr = inside(right, bottom);
    const int count = ul + ur + ll + lr;

    if (count == 4)
        return P::Center;
    // These spots take the drop as their own bet even when the chip hangs over an edge or has no
    // corner inside.
    if (takes_only_own_bet(spot.index))
        return P::Center;

    P word = P::None;
    // The two corners inside show which edge the chip crosses: with both top corners inside, it
    // hangs over the bottom edge, towards the number below.
    if (count == 2) {
        if (ul && ur)
            word = P::SplitDn;
        else if (ul && ll)
            word = P::SplitRt;
        else if (ur && lr)
            word = P::SplitLt;
        else if (ll && lr)
            word = P::SplitUp;
    } else if (count == 1) {
        // The word names the chip's corner that is inside, which is also the spot's place among
        // the four numbers. With only the upper left corner inside, the chip covers the spot's
        // lower right corner, making the spot the upper left number.
        word = ul ? P::CornerUl : ur ? P::CornerUr : ll ? P::CornerLl : P::CornerLr;
    }
    // Only a chip with no corner inside gets here without a word: its corners share coordinates,
    // so three inside, or two diagonal ones, would put all four inside.
    if (word == P::None)
        return word;

    word = replace_word(word, spot.index);
    // Catches corners at the grid's edge that replace_word lets through. CornerUl on 35 gives 35,
    // 38, 34 and 37, and 37 and 38 are not grid numbers.
    if (is_corner(word)) {
        const auto n = corner_numbers(word, spot.index);
        if (!std::all_of(n.begin(), n.end(), [](int k) { return is_number(k); }))
            return P::Bad;
    }
    return word;
}

// Lists the four numbers as upper left, upper right, lower left, lower right: CornerUl on 17 gives
// 17, 20, 16 and 19. Nothing is clipped at the edges, so results can fall outside the grid.
std::array<int, 4> corner_numbers(DropPosition corner, int s) {
    switch (corner) {
    case DropPosition::CornerUl:
        return {s, s + 3, s - 1, s + 2};
    case DropPosition::CornerUr:
        return {s - 3, s, s - 4, s - 1};
    case DropPosition::CornerLl:
        return {s + 1, s + 4, s, s + 3};
    case DropPosition::CornerLr:
        return {s - 2, s + 1, s - 3, s};
    default:
        break;
    }
    return {0, 0, 0, 0};
}

ChipPlace place_on_spot(BetBoard& board, const Layout& layout, Money amount, int spot,
                        double chip_width) {
    const TwipRect& r = layout.spot(spot).rect;
    board.stakes.spot[spot] += amount;
    return lay_stacked_chip(board, spot, r.left + (r.width - chip_width) / 2);
}

ChipPlace place_street(BetBoard& board, const Layout& layout, Money amount, int spot,
                       double chip_width) {
    if (is_top_row(spot))
        spot = street_spot_above(spot);
    return place_on_spot(board, layout, amount, spot, chip_width);
}

ChipPlace place_five_way(BetBoard& board, const Layout& layout, Money amount, double chip_width) {
    const TwipRect& r = layout.spot(kFiveNumberSpot).rect;
    board.stakes.spot[kFiveNumberSpot] += amount;
    // The chip is centred on the spot's right edge, unlike the chips of place_on_spot, which are
    // centred within the spot.
    return lay_stacked_chip(board, kFiveNumberSpot, r.left + r.width - chip_width / 2);
}

// Expects a split word already accepted by can_place: any other word would be handled as SplitRt,
// and spot + d must be a grid number.
ChipPlace place_split(BetBoard& board, const Layout& layout, DropPosition p, Money amount, int spot,
                      double chip_width) {
    const TwipRect& r = layout.spot(spot).rect;
    int d = 0;
    double x = 0;
    double y = 0;
    switch (p) {
    case DropPosition::SplitDn:
        d = -1;
        x = r.left + (r.width - chip_width) / 2;
        y = r.top + r.height - kChipHeight / 2.0;
        break;
    case DropPosition::SplitUp:
        d = 1;
        x = r.left + (r.width - chip_width) / 2;
        y = r.top - kChipHeight / 2.0;
        break;
    case DropPosition::SplitLt:
        d = -3;
        x = r.left - chip_width / 2;
        y = r.top + r.height - 2.0 * kChipHeight;
        break;
    default: // SplitRt
        d = 3;
        x = r.left + r.width - chip_width / 2;
        y = r.top + r.height - 2.0 * kChipHeight;
        break;
    }
    // Both numbers get the full amount, so a $5 split of 17 and 20 adds $5 to each and the sum
    // over the numbers is twice the money staked.
    board.stakes.split_stake.on(spot) += amount;
    board.stakes.split_stake.on(spot + d) += amount;
    return lay_shared_chip(board, x, y);
}

ChipPlace place_corner(BetBoard& board, const Layout& layout, DropPosition p, Money amount,
                       int spot, double chip_width) {
    const TwipRect& r = layout.spot(spot).rect;
    for (int n : corner_numbers(p, spot))
        board.stakes.corner_stake.on(n) += amount;
    // The crossing lies on the side away from the spot's place in the group: a spot that is upper
    // left of the four has it at its lower right corner.
    const bool right = p == DropPosition::CornerUl || p == DropPosition::CornerLl;
    const bool lower = p == DropPosition::CornerUl || p == DropPosition::CornerUr;
    const double x = right ? r.left + r.width - chip_width / 2 : r.left - chip_width / 2;
    const double y = lower ? r.top + r.height - kChipHeight / 2.0 : r.top - kChipHeight / 2.0;
    return lay_shared_chip(board, x, y);
}

ChipPlace place_six_line(BetBoard& board, const Layout& layout, DropPosition p, Money amount,
                         int spot, double chip_width) {
    spot = six_line_street(spot);
    const TwipRect& r = layout.spot(spot).rect;
    // b is the last number before the street. Street 41, covering 4 to 6, has b = 3: the left six
    // line runs from 1 to 6 and the right one from 4 to 9.
    const int b = 3 * (spot - kFirstStreetSpot);
    const bool left = p == DropPosition::SixWayLt;
    const int first = left ? b - 2 : b + 1;
    for (int n = first; n < first + 6; ++n)
        board.stakes.six_line_stake.on(n) += amount;
    const double x = left ? r.left - chip_width / 2 : r.left + r.width - chip_width / 2;
    return lay_shared_chip(board, x, r.top + r.height - kChipHeight / 2.0);
}

std::optional<ChipPlace> place_bet(BetBoard& board, const Layout& layout, DropPosition p,
                                   Money amount, int spot, double chip_width) {
    using P = DropPosition;
    // Checked before anything is booked, so a refused bet leaves stakes and chips as they were.
    if (!can_place(p, spot, layout))
        return std::nullopt;
    switch (p) {
    case P::Center:
        // The five-number spot needs its own branch to get its chip on the edge rather than in the
        // middle.
        if (spot == kFiveNumberSpot)
            return place_five_way(board, layout, amount, chip_width);
        if (is_street_spot(spot))
            return place_street(board, layout, amount, spot, chip_width);
        return place_on_spot(board, layout, amount, spot, chip_width);
    case P::StreetBet:
        return place_street(board, layout, amount, spot, chip_width);
    case P::FiveWayBet:
        return place_five_way(board, layout, amount, chip_width);
    case P::SixWayLt:
    case P::SixWayRt:
        return place_six_line(board, layout, p, amount, spot, chip_width);
    default:
        break;
    }
    if (is_split(p))
        return place_split(board, layout, p, amount, spot, chip_width);
    if (is_corner(p))
        return place_corner(board, layout, p, amount, spot, chip_width);
    return std::nullopt;
}

} // namespace jkv::roulette
