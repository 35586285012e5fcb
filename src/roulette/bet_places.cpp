// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/bet_places.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace jkv::roulette {

namespace {

using P = DropPosition;

// Lattice columns and rows of the number grid: number n = 3i + j (j = 1 the bottom row).
constexpr int column_of(int i) {
    return 2 * i + 2;
}
constexpr int row_of(int j) {
    return 7 - 2 * j;
}
constexpr int kStripRow = 0;
constexpr int kDozenRow = 6;
constexpr int kEvenMoneyRow = 7;
constexpr int kZeroColumn = 0;
constexpr int kColumnBetColumn = column_of(12);

std::string numbers_name(const char* kind, std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    std::string name = kind;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        name += (k == 0 ? " " : " - ") + std::to_string(numbers[k]);
    return name;
}

TwipRect within_picture(const TwipRect& r) {
    const int left = std::max(r.left, 0);
    const int top = std::max(r.top, 0);
    const int right = std::min(r.right(), kTableWidth);
    const int bottom = std::min(r.bottom(), kTableHeight);
    return {left, top, right - left, bottom - top};
}

// Where the chip of a bet on a line or a crossing lies on an empty layout.
TwipRect chip_rect(const Layout& layout, int spot, DropPosition position) {
    BetBoard board;
    reset_chip_y(layout, board);
    const std::optional<ChipPlace> chip =
        place_bet(board, layout, position, Money::dollars(1), spot);
    if (!chip)
        return {};
    return {static_cast<int>(std::lround(chip->left)), static_cast<int>(std::lround(chip->top)),
            kChipWidth, kChipHeight};
}

// Distance from v to the range [lo, hi] (0 inside it).
int distance(int v, int lo, int hi) {
    return v < lo ? lo - v : v > hi ? v - hi : 0;
}

} // namespace

BetPlaces::BetPlaces(const Layout& layout) {
    auto on_spot = [&](int index, LatticeCell cell) {
        const Spot& s = layout.spot(index);
        places_.push_back(
            {index, P::Center, s.kind, s.covers, s.name, within_picture(s.rect), cell});
    };
    auto on_line = [&](int spot, P position, BetKind kind, std::vector<int> covers,
                       const char* word, LatticeCell cell) {
        std::sort(covers.begin(), covers.end());
        // A six line is named by its ends, as a street is.
        std::string name = kind == BetKind::SixLine
                               ? numbers_name(word, {covers.front(), covers.back()})
                               : numbers_name(word, covers);
        places_.push_back({spot, position, kind, std::move(covers), std::move(name),
                           chip_rect(layout, spot, position), cell});
    };

    on_spot(kZeroSpot, {kZeroColumn, kZeroColumn, row_of(2), row_of(1)});
    on_spot(kDoubleZeroSpot, {kZeroColumn, kZeroColumn, row_of(3), row_of(2) - 1});
    for (int n = 1; n <= 36; ++n) {
        const int x = column_of((n - 1) / 3);
        const int y = row_of((n - 1) % 3 + 1);
        on_spot(n, {x, x, y, y});
    }
    for (int n = 1; n <= 36; ++n) {
        const int x = column_of((n - 1) / 3);
        const int y = row_of((n - 1) % 3 + 1);
        if (!is_top_row(n))
            on_line(n, P::SplitUp, BetKind::Split, {n, n + 1}, "Split", {x, x, y - 1, y - 1});
        if (n <= 33)
            on_line(n, P::SplitRt, BetKind::Split, {n, n + 3}, "Split", {x + 1, x + 1, y, y});
    }
    for (int n = 1; n <= 33; ++n) {
        if (is_top_row(n))
            continue;
        const int x = column_of((n - 1) / 3) + 1;
        const int y = row_of((n - 1) % 3 + 1) - 1;
        on_line(n, P::CornerLl, BetKind::Corner, {n, n + 1, n + 3, n + 4}, "Corner", {x, x, y, y});
    }
    for (int i = 0; i < 12; ++i) {
        const int x = column_of(i);
        on_spot(kFirstStreetSpot + i, {x, x, kStripRow, kStripRow});
        if (i < 11) {
            std::vector<int> six;
            for (int n = 3 * i + 1; n <= 3 * i + 6; ++n)
                six.push_back(n);
            on_line(kFirstStreetSpot + i, P::SixWayRt, BetKind::SixLine, std::move(six), "Six Line",
                    {x + 1, x + 1, kStripRow, kStripRow});
        }
    }
    on_spot(kFiveNumberSpot, {kZeroColumn, kZeroColumn, kStripRow, kStripRow});
    // The column bets stand at the right end of the rows they cover, with the line below each.
    on_spot(39, {kColumnBetColumn, kColumnBetColumn, kStripRow, row_of(3)});
    on_spot(38, {kColumnBetColumn, kColumnBetColumn, row_of(3) + 1, row_of(2)});
    on_spot(37, {kColumnBetColumn, kColumnBetColumn, row_of(2) + 1, row_of(1)});
    // Below the grid, each under the columns of numbers it lies under with the line after them;
    // the first and last also under the zeros and the column bets, so that the two rows span
    // the layout's width without a gap.
    auto below = [](int first_column, int last_column) {
        const int left = first_column == 0 ? kZeroColumn : column_of(first_column);
        const int right = last_column == 11 ? kColumnBetColumn : column_of(last_column) + 1;
        return std::pair{left, right};
    };
    for (int d = 0; d < 3; ++d) {
        const auto [left, right] = below(4 * d, 4 * d + 3);
        on_spot(kFirstDozenSpot + d, {left, right, kDozenRow, kDozenRow});
    }
    const int even_money[] = {kLowSpot, kEvenSpot, kRedSpot, kBlackSpot, kOddSpot, kHighSpot};
    for (int e = 0; e < 6; ++e) {
        const auto [left, right] = below(2 * e, 2 * e + 1);
        on_spot(even_money[e], {left, right, kEvenMoneyRow, kEvenMoneyRow});
    }
}

int BetPlaces::find(BetKind kind, const std::vector<int>& covers) const {
    for (int i = 0; i < size(); ++i)
        if (places_[i].kind == kind && places_[i].covers == covers)
            return i;
    return -1;
}

int BetPlaces::find(const std::string& name) const {
    for (int i = 0; i < size(); ++i)
        if (places_[i].name == name)
            return i;
    return -1;
}

WalkPosition BetPlaces::at(int place) const {
    const LatticeCell& c = this->place(place).cell;
    return {place, c.left, c.top};
}

WalkPosition BetPlaces::start() const {
    return at(find(BetKind::Straight, {1}));
}

WalkPosition BetPlaces::step(const WalkPosition& from, WalkStep step) const {
    const LatticeCell& here = place(from.place).cell;
    const bool across_rows = step == WalkStep::Left || step == WalkStep::Right;
    // How far a cell lies the step's way (negative: not that way), and how far across the aim.
    auto ahead = [&](const LatticeCell& c) {
        switch (step) {
        case WalkStep::Left:
            return here.left - c.right;
        case WalkStep::Right:
            return c.left - here.right;
        case WalkStep::Up:
            return here.top - c.bottom;
        case WalkStep::Down:
            return c.top - here.bottom;
        }
        return -1;
    };
    auto aside = [&](const LatticeCell& c) {
        return across_rows ? distance(from.y, c.top, c.bottom) : distance(from.x, c.left, c.right);
    };

    int best = -1;
    std::tuple<int, int> best_score{std::numeric_limits<int>::max(), 0};
    for (int i = 0; i < size(); ++i) {
        const LatticeCell& c = places_[i].cell;
        const int gap = ahead(c);
        if (gap <= 0)
            continue;
        const std::tuple<int, int> score{aside(c), gap};
        if (score < best_score) {
            best_score = score;
            best = i;
        }
    }
    if (best < 0)
        return from;

    // The aim enters the cell at its near edge and keeps its place across the step.
    const LatticeCell& to = places_[best].cell;
    WalkPosition next{best, from.x, from.y};
    switch (step) {
    case WalkStep::Left:
        next.x = to.right;
        break;
    case WalkStep::Right:
        next.x = to.left;
        break;
    case WalkStep::Up:
        next.y = to.bottom;
        break;
    case WalkStep::Down:
        next.y = to.top;
        break;
    }
    return next;
}

Money staked_on(const BetPlace& place, const std::vector<Wager>& wagers) {
    Money total;
    for (const Wager& w : wagers)
        if (w.kind == place.kind && w.codes == place.covers)
            total += w.amount;
    return total;
}

} // namespace jkv::roulette
