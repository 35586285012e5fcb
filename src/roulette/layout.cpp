// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/layout.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include <QCoreApplication>

namespace jkv::roulette {

namespace {

// Builds the table of bet spots and answers questions about winning codes: their colour, their
// text and what a bet on them returns. The number grid, the column boxes, the street strip and the
// five-number spot are computed from a few base rectangles, while the boxes below the grid come
// from a fixed table. build_layout collects the spots by index and then packs them into a list
// with a lookup from index to place. Each spot gets its covered codes and its credit factor from
// its kind.
constexpr TwipRect kSpotOne{1220, 2280, 615, 930};
constexpr TwipRect kZeroRect{600, 1860, 615, 1335};
constexpr TwipRect kDoubleZeroRect{600, 480, 615, 1335};

// A spot whose rectangle is given outright. The name stays the source text, since
// QT_TRANSLATE_NOOP only marks it for translation.
struct FixedSpot {
    int index;
    TwipRect rect;
    BetKind kind;
    const char* name;
};

// The dozens and even-money boxes below the grid; they overlap their neighbours slightly.
constexpr FixedSpot kOutsideSpots[] = {
    {101, {1215, 3225, 2475, 555}, BetKind::Dozen, QT_TRANSLATE_NOOP("RouletteBet", "1st 12")},
    {102, {3660, 3240, 2475, 555}, BetKind::Dozen, QT_TRANSLATE_NOOP("RouletteBet", "2nd 12")},
    {103, {6120, 3240, 2475, 555}, BetKind::Dozen, QT_TRANSLATE_NOOP("RouletteBet", "3rd 12")},
    {104, {1200, 3840, 1275, 615}, BetKind::Low, QT_TRANSLATE_NOOP("RouletteBet", "Low")},
    {105, {2400, 3840, 1275, 615}, BetKind::Even, QT_TRANSLATE_NOOP("RouletteBet", "Even")},
    {106, {3660, 3840, 1275, 615}, BetKind::Red, QT_TRANSLATE_NOOP("RouletteBet", "Red")},
    {107, {4860, 3840, 1275, 615}, BetKind::Black, QT_TRANSLATE_NOOP("RouletteBet", "Black")},
    {108, {6120, 3840, 1275, 615}, BetKind::Odd, QT_TRANSLATE_NOOP("RouletteBet", "Odd")},
    {109, {7380, 3840, 1215, 615}, BetKind::High, QT_TRANSLATE_NOOP("RouletteBet", "High")},
};

// False for the zeros too, so "not red" means black only within 1..36.
constexpr bool is_red(int code) {
    constexpr int reds[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(std::begin(reds), std::end(reds), code) != std::end(reds);
}

// Tests 1..36 only, which keeps 37 and 38 out of the even-money bets, and returns the codes
// ascending.
std::vector<int> codes_where(bool (*pred)(int)) {
    std::vector<int> out;
    for (int c = 1; c <= 36; ++c)
        if (pred(c))
            out.push_back(c);
    return out;
}

std::vector<int> covered_by(int index, BetKind kind) {
    switch (kind) {
    case BetKind::Straight:
        if (index == kZeroSpot)
            return {kZeroCode};
        if (index == kDoubleZeroSpot)
            return {kDoubleZeroCode};
        return {index};
    case BetKind::Column: {
        std::vector<int> out;
        // Column spot 37 starts at 1 and gives 1, 4 .. 34; spot 39 starts at 3 and ends at 36.
        for (int c = index - 36; c <= 36; c += 3)
            out.push_back(c);
        return out;
    }
    case BetKind::Street: {
        // Spot 41 gives 3 * 1 + 1 = 4, so it covers 4, 5 and 6.
        const int first = 3 * (index - kFirstStreetSpot) + 1;
        return {first, first + 1, first + 2};
    }
    case BetKind::FiveNumber:
        return {1, 2, 3, kZeroCode, kDoubleZeroCode};
    case BetKind::Dozen: {
        std::vector<int> out(12);
        // Spot 102 starts at 12 * 1 + 1 = 13 and covers 13..24.
        std::iota(out.begin(), out.end(), 12 * (index - kFirstDozenSpot) + 1);
        return out;
    }
    case BetKind::Low:
        return codes_where([](int c) { return c <= 18; });
    case BetKind::High:
        return codes_where([](int c) { return c >= 19; });
    case BetKind::Even:
        return codes_where([](int c) { return c % 2 == 0; });
    case BetKind::Odd:
        return codes_where([](int c) { return c % 2 == 1; });
    case BetKind::Red:
        return codes_where([](int c) { return is_red(c); });
    case BetKind::Black:
        return codes_where([](int c) { return !is_red(c); });
    case BetKind::Split:
    case BetKind::Corner:
    case BetKind::SixLine:
        break; // no spot of their own
    }
    return {};
}

// Coverage and credit factor are derived here from the kind, so no caller can give a spot a pair
// that disagrees.
Spot make_spot(int index, TwipRect rect, BetKind kind, std::string name) {
    Spot s;
    s.index = index;
    s.rect = rect;
    s.kind = kind;
    s.covers = covered_by(index, kind);
    s.credit_factor = credit_factor(kind);
    s.name = std::move(name);
    return s;
}

} // namespace

bool Layout::is_spot(int index) const {
    // The range test must come first, as it guards the array access. Indices 53..99 pass it but
    // hold -1.
    return index >= 0 && index < kSpotIndexCount && position_[index] >= 0;
}

const Spot& Layout::spot(int index) const {
    // Callers must make sure of this themselves where NDEBUG removes the assert.
    assert(is_spot(index));
    return spots_[position_[index]];
}

Layout build_layout() {
    std::array<Spot, kSpotIndexCount> by_index{};
    std::array<bool, kSpotIndexCount> made{};
    // An unused entry of by_index is a default Spot with index 0, so made has to tell which
    // entries are real.
    auto put = [&](Spot s) {
        made[s.index] = true;
        by_index[s.index] = std::move(s);
    };

    put(make_spot(kZeroSpot, kZeroRect, BetKind::Straight, "Straight 0"));
    put(make_spot(kDoubleZeroSpot, kDoubleZeroRect, BetKind::Straight, "Straight 00"));

    // Twelve columns of three numbers, the thirteenth holding the column bets.
    for (int i = 0; i <= 12; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // Rows count upwards from the bottom: i = 5, j = 2 gives number 17 at left 1220 + 5 *
            // 615 = 4295 and top 2280 - 930 = 1350.
            const int k = j + 3 * i;
            const TwipRect r{kSpotOne.left + kSpotOne.width * i,
                             kSpotOne.top - kSpotOne.height * (j - 1), kSpotOne.width,
                             kSpotOne.height};
            if (k <= 36)
                put(make_spot(k, r, BetKind::Straight, "Straight " + std::to_string(k)));
            else
                put(make_spot(k, r, BetKind::Column,
                              "Column " + std::to_string(j) + " - " + std::to_string(33 + j)));
        }
    }

    // Needs the top-row numbers already in by_index. Street 40 sits on number 3, whose top is 420,
    // so its own top is 420 - 930 = -510.
    for (int j = 3; j <= 36; j += 3) {
        const int k = 39 + j / 3;
        const TwipRect& below = by_index[j].rect;
        const TwipRect r{below.left, below.top - below.height, below.width, below.height};
        put(make_spot(k, r, BetKind::Street,
                      "Street " + std::to_string(j - 2) + " - " + std::to_string(j)));
    }

    // Column spot 39 only lends its cell size; the position comes from the double zero.
    const TwipRect& col = by_index[39].rect;
    put(make_spot(kFiveNumberSpot,
                  {kDoubleZeroRect.left, kDoubleZeroRect.top - col.height, col.width, col.height},
                  BetKind::FiveNumber, QT_TRANSLATE_NOOP("RouletteBet", "Five Number")));

    for (const FixedSpot& f : kOutsideSpots)
        put(make_spot(f.index, f.rect, f.kind, f.name));

    Layout layout;
    // Place 0 is a real spot, so unused indices need -1 instead of the array's initial zeros.
    layout.position_.fill(-1);
    for (int i = 0; i < kSpotIndexCount; ++i) {
        if (!made[i])
            continue;
        // The place is the list's size before the push. Spots 0..52 fill 53 places, so spot 100
        // gets place 53.
        layout.position_[i] = static_cast<int>(layout.spots_.size());
        layout.spots_.push_back(std::move(by_index[i]));
    }
    return layout;
}

std::array<int, kCodeCount> winning_codes() {
    std::array<int, kCodeCount> codes{};
    std::iota(codes.begin(), codes.end(), 1);
    return codes;
}

NumberColour colour_of(int code) {
    if (code < 1 || code > 36)
        return NumberColour::Green;
    return is_red(code) ? NumberColour::Red : NumberColour::Black;
}

std::string code_text(int code) {
    if (code == kZeroCode)
        return "0";
    if (code == kDoubleZeroCode)
        return "00";
    return std::to_string(code);
}

int straight_spot(int code) {
    if (code == kZeroCode)
        return kZeroSpot;
    if (code == kDoubleZeroCode)
        return kDoubleZeroSpot;
    // A number is its own spot index; the code is not range-checked.
    return code;
}

// Each factor is 36 divided by the count of numbers covered, such as 36 / 4 = 9 for a corner. The
// five-number bet is the one that does not divide evenly, 7.2 becoming 7.
int credit_factor(BetKind kind) {
    switch (kind) {
    case BetKind::Straight:
        return 36;
    case BetKind::Split:
        return 18;
    case BetKind::Street:
        return 12;
    case BetKind::Corner:
        return 9;
    case BetKind::FiveNumber:
        return 7;
    case BetKind::SixLine:
        return 6;
    case BetKind::Column:
    case BetKind::Dozen:
        return 3;
    case BetKind::Low:
    case BetKind::High:
    case BetKind::Even:
    case BetKind::Odd:
    case BetKind::Red:
    case BetKind::Black:
        return 2;
    }
    return 0;
}

std::string payout_odds(BetKind kind) {
    // The factor includes the stake, so one is taken off: 7 reads "6:1".
    return std::to_string(credit_factor(kind) - 1) + ":1";
}

} // namespace jkv::roulette
