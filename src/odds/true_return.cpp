// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/true_return.h"

#include "baccarat/coup.h"
#include "roulette/bets.h"
#include "roulette/settlement.h"
#include "slots/outcome.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace jkv::odds {

int upto_weight(int n, int v) {
    if (v < 0 || v > n)
        return 0;
    return n == 0 ? 2 : (v == 0 || v == n ? 1 : 2);
}

SlotOdds slot_odds() {
    using slot_machine::draw_outcome;
    using slot_machine::kOutcomeDraw;
    // The second draw weighs 4 in all: random_upto(1) gives 2 + 2, random_upto(2) 1 + 2 + 1.
    constexpr int kSecond = 4;
    SlotOdds odds;
    for (int r = 0; r <= kOutcomeDraw; ++r) {
        const int first = upto_weight(kOutcomeDraw, r);
        const int range = slot_machine::second_draw_range(r);
        for (int k = 1; k <= range + 1; ++k) {
            const int second =
                range == 0 ? kSecond : upto_weight(range, k - 1) * kSecond / (2 * range);
            const int weight = first * second;
            const int multiplier = draw_outcome(r, k).multiplier;
            odds.total += static_cast<std::int64_t>(weight) * multiplier;
            if (multiplier > 0)
                odds.winning += weight;
            odds.draws += weight;
        }
    }
    return odds;
}

namespace {

std::string kind_name(roulette::BetKind kind) {
    using K = roulette::BetKind;
    switch (kind) {
    case K::Straight:
        return "Straight";
    case K::Split:
        return "Split";
    case K::Street:
        return "Street";
    case K::Corner:
        return "Corner";
    case K::FiveNumber:
        return "Five-number";
    case K::SixLine:
        return "Six-line";
    case K::Column:
        return "Column";
    case K::Dozen:
        return "Dozen";
    case K::Low:
        return "Low";
    case K::High:
        return "High";
    case K::Even:
        return "Even";
    case K::Odd:
        return "Odd";
    case K::Red:
        return "Red";
    case K::Black:
        return "Black";
    }
    return {};
}

} // namespace

std::vector<RouletteBetOdds> roulette_odds() {
    using namespace roulette;
    const Layout layout = build_layout();
    const Money unit = Money::dollars(1);

    // Every bet a single chip can make: a chip dropped at points all over each spot, classified
    // and placed the way the table does it. The same bet reached twice counts once.
    struct Placed {
        BetKind kind;
        Stakes stakes;
    };
    std::vector<Placed> bets;
    // A bet by what it stakes where: (record, index, units) of every stake, in order. One chip
    // stakes a few places, so the bets reached so far are looked up, not compared one by one.
    using StakesKey = std::vector<std::array<std::int64_t, 3>>;
    auto key_of = [](const Stakes& st) {
        StakesKey key;
        for (std::size_t i = 0; i < st.spot.size(); ++i)
            if (!st.spot[i].is_zero())
                key.push_back({0, static_cast<std::int64_t>(i), st.spot[i].units()});
        auto add = [&](std::int64_t record, const NumberStakes& stakes) {
            for (int n = 1; n <= NumberStakes::kNumbers; ++n)
                if (!stakes.on(n).is_zero())
                    key.push_back({record, n, stakes.on(n).units()});
        };
        add(1, st.split_stake);
        add(2, st.corner_stake);
        add(3, st.six_line_stake);
        return key;
    };
    std::set<StakesKey> reached;
    auto kind_of = [&](const Stakes& st) {
        if (!st.split_stake.empty())
            return BetKind::Split;
        if (!st.corner_stake.empty())
            return BetKind::Corner;
        if (!st.six_line_stake.empty())
            return BetKind::SixLine;
        for (int i = 0; i < kSpotIndexCount; ++i)
            if (!st.spot[static_cast<std::size_t>(i)].is_zero())
                return layout.spot(i).kind;
        return BetKind::Straight;
    };
    constexpr int kSteps = 24; // drop points across and down each spot
    const BetBoard empty_board = [&] {
        BetBoard board;
        reset_chip_y(layout, board);
        return board;
    }();
    std::set<std::pair<int, int>> tried;
    for (const Spot& s : layout.spots())
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j) {
                const double x = s.rect.width * (i + 0.5) / kSteps;
                const double y = s.rect.height * (j + 0.5) / kSteps;
                const DropPosition p = classify_drop(dropped_chip(s, x, y), s);
                // The bet depends only on the spot and where on it the chip lies.
                if (!tried.insert({s.index, static_cast<int>(p)}).second)
                    continue;
                BetBoard board = empty_board;
                if (!place_bet(board, layout, p, unit, s.index))
                    continue;
                if (reached.insert(key_of(board.stakes)).second)
                    bets.push_back({kind_of(board.stakes), board.stakes});
            }

    std::map<BetKind, RouletteBetOdds> by_kind;
    for (const Placed& b : bets) {
        Money credit;
        int covered = 0;
        for (int code = 1; code <= kCodeCount; ++code) {
            const Money c = credit_spin(code, b.stakes).amount;
            credit += c;
            covered += c.is_zero() ? 0 : 1;
        }
        const double ret = static_cast<double>(credit.units()) / unit.units() / kCodeCount;
        auto [it, fresh] = by_kind.try_emplace(b.kind);
        RouletteBetOdds& o = it->second;
        if (fresh) {
            o = {b.kind, kind_name(b.kind), payout_odds(b.kind), 0, covered, ret, ret};
        }
        ++o.bets;
        o.lowest = std::min(o.lowest, ret);
        o.highest = std::max(o.highest, ret);
        o.covered = std::max(o.covered, covered);
    }
    std::vector<RouletteBetOdds> out;
    for (auto& [kind, o] : by_kind)
        out.push_back(o);
    return out;
}

BaccaratOdds baccarat_odds() {
    using namespace baccarat;
    // One card code of each point value; the suit plays no part. Value 0 stands for the
    // sixteen ten-valued cards (the ten of clubs).
    constexpr std::array<int, 10> kCode{9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<int, 10> left{16, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    BaccaratOdds odds;
    std::vector<int> banker;
    std::vector<int> player;
    // ways: the orders of the cards drawn so far, times those of the cards a six-card deal
    // leaves over, so that every count has the same denominator.
    auto walk = [&](auto& self, int drawn, std::int64_t ways) -> void {
        std::optional<Hand> next;
        if (drawn < 4)
            next = drawn % 2 == 0 ? kPlayer : kBanker;
        else
            next = next_draw(banker, player);
        if (!next) {
            std::int64_t rest = 1;
            for (int k = drawn; k < 6; ++k)
                rest *= kCardCount - k;
            const std::int64_t n = ways * rest;
            switch (winner(hand_total(banker), hand_total(player))) {
            case Winner::Banker:
                odds.banker += n;
                break;
            case Winner::Player:
                odds.player += n;
                break;
            case Winner::Tie:
                odds.tie += n;
                break;
            }
            return;
        }
        std::vector<int>& hand = *next == kPlayer ? player : banker;
        for (int v = 0; v < 10; ++v) {
            if (!left[static_cast<std::size_t>(v)])
                continue;
            const std::int64_t w = left[static_cast<std::size_t>(v)]--;
            hand.push_back(kCode[static_cast<std::size_t>(v)]);
            self(self, drawn + 1, ways * w);
            hand.pop_back();
            ++left[static_cast<std::size_t>(v)];
        }
    };
    walk(walk, 0, 1);
    odds.deals = odds.banker + odds.player + odds.tie;

    // What a unit wager on each area brings back after each result, by the table's settlement.
    auto paid = [](Winner w, Wagers wagers) {
        const CoupHands hands = w == Winner::Banker   ? CoupHands{3, 7, 3, 5}
                                : w == Winner::Player ? CoupHands{3, 5, 3, 7}
                                                      : CoupHands{3, 6, 3, 6};
        return static_cast<double>(settle(hands, wagers).payment.units()) / Money::kScale;
    };
    const Money one = Money::dollars(1);
    auto area_return = [&](Wagers wagers) {
        return (paid(Winner::Banker, wagers) * static_cast<double>(odds.banker) +
                paid(Winner::Player, wagers) * static_cast<double>(odds.player) +
                paid(Winner::Tie, wagers) * static_cast<double>(odds.tie)) /
               static_cast<double>(odds.deals);
    };
    odds.banker_return = area_return({Money{}, one, Money{}});
    odds.player_return = area_return({one, Money{}, Money{}});
    odds.tie_return = area_return({Money{}, Money{}, one});
    return odds;
}

} // namespace jkv::odds
