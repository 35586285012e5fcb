// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hold_advice.h"

#include "cards/card.h"

#include <bit>
#include <cassert>

namespace jkv::poker {

namespace {

// Rank index 0 is the ace, 12 the king; bit r of a rank mask is rank index r.
constexpr unsigned kRoyalMask = 0b1111000000001u;

constexpr bool is_straight_mask(unsigned mask) {
    if (mask == kRoyalMask)
        return true;
    for (int low = 0; low <= 8; ++low)
        if (mask == (0b11111u << low))
            return true;
    return false;
}

// The verdict for final rank counts (index 0 ace .. 12 king) of five cards; flush says whether
// they share a suit, which only matters when all ranks differ.
Hand hand_of_counts(const int* counts, bool flush) {
    unsigned mask = 0;
    int pairs = 0;
    int pair_rank = -1;
    bool three = false;
    for (int r = 0; r < 13; ++r) {
        switch (counts[r]) {
        case 0:
            continue;
        case 1:
            break;
        case 2:
            ++pairs;
            pair_rank = r;
            break;
        case 3:
            three = true;
            break;
        default:
            return Hand::four_of_a_kind;
        }
        mask |= 1u << r;
    }
    if (three)
        return pairs ? Hand::full_house : Hand::three_of_a_kind;
    if (pairs == 2)
        return Hand::two_pair;
    if (pairs == 1)
        return pair_rank == 0 || pair_rank >= 10 ? Hand::jacks_or_better : Hand::no_win;
    const bool straight = is_straight_mask(mask);
    if (straight && flush)
        return mask == kRoyalMask ? Hand::royal_flush : Hand::straight_flush;
    if (flush)
        return Hand::flush;
    return straight ? Hand::straight : Hand::no_win;
}

constexpr std::int64_t choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    std::int64_t c = 1;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return c;
}

// Walks every multiset of ranks that completes the fixed cards to five, with the number of
// ways to pick actual cards for it.
struct Completer {
    int counts[13];    // final rank counts: fixed cards plus the multiset so far
    int available[13]; // cards of each rank not among the fixed ones
    int flush_suits;   // suits in which every card of a five-rank completion can still be taken
    HandCounts* out;

    void walk(int rank, int left, std::int64_t ways) {
        if (left == 0) {
            finish(ways);
            return;
        }
        if (rank == 13)
            return;
        walk(rank + 1, left, ways);
        for (int m = 1; m <= left && m <= available[rank]; ++m) {
            counts[rank] += m;
            walk(rank + 1, left - m, ways * choose(available[rank], m));
            counts[rank] -= m;
        }
    }

    void finish(std::int64_t ways) {
        const Hand plain = hand_of_counts(counts, false);
        if (plain == Hand::no_win || plain == Hand::straight) {
            // Five different ranks: some of the ways may fall in one suit.
            const Hand suited = hand_of_counts(counts, true);
            (*out)[static_cast<std::size_t>(suited)] += flush_suits;
            (*out)[static_cast<std::size_t>(plain)] += ways - flush_suits;
            return;
        }
        (*out)[static_cast<std::size_t>(plain)] += ways;
    }
};

} // namespace

PayTable machine_pays() {
    PayTable t;
    for (const Payoff& p : kPayoffs)
        t.pays[static_cast<std::size_t>(p.hand)] = p.per_dollar;
    return t;
}

Hand hand_of(std::span<const int> codes) {
    int counts[13] = {};
    bool flush = true;
    for (int c : codes) {
        ++counts[card_rank(c) - 1];
        flush = flush && card_suit(c) == card_suit(codes[0]);
    }
    return hand_of_counts(counts, flush);
}

HandCounts count_hands_containing(std::span<const int> cards) {
    HandCounts out{};
    Completer w{};
    w.out = &out;
    for (int r = 0; r < 13; ++r)
        w.available[r] = 4;
    int suit = -1;
    bool one_suit = true;
    for (int c : cards) {
        ++w.counts[card_rank(c) - 1];
        --w.available[card_rank(c) - 1];
        one_suit = one_suit && (suit < 0 || card_suit(c) == suit);
        suit = card_suit(c);
    }
    // With five different ranks each needed card of the fixed cards' suit is still in the deck.
    w.flush_suits = cards.empty() ? 4 : (one_suit ? 1 : 0);
    w.walk(0, 5 - static_cast<int>(cards.size()), 1);
    return out;
}

std::int64_t draws_of(int n) {
    return choose(kCardCount - 5, n);
}

int HoldFigure::held() const {
    return std::popcount(mask);
}

void draws_from_subset_counts(std::array<HandCounts, 32>& counts) {
    // Keep the held cards and exclude every discard: subtract, bit by bit, the hands that
    // also contain that discard.
    for (unsigned bit = 1; bit < 32; bit <<= 1)
        for (unsigned m = 0; m < 32; ++m)
            if (!(m & bit))
                for (int h = 0; h < kHandKinds; ++h)
                    counts[m][h] -= counts[m | bit][h];
}

bool returns_more(std::int64_t total_a, std::int64_t draws_a, std::int64_t total_b,
                  std::int64_t draws_b) {
    return static_cast<Int128>(total_a) * draws_b > static_cast<Int128>(total_b) * draws_a;
}

HoldAdvice advise_hold(const std::array<int, 5>& dealt, const PayTable& pays) {
    std::array<HandCounts, 32> counts{};
    for (unsigned m = 0; m < 32; ++m) {
        int subset[5];
        int n = 0;
        for (int i = 0; i < 5; ++i)
            if (m & (1u << i))
                subset[n++] = dealt[static_cast<std::size_t>(i)];
        counts[m] =
            count_hands_containing(std::span<const int>(subset, static_cast<std::size_t>(n)));
    }
    draws_from_subset_counts(counts);

    HoldAdvice advice;
    for (unsigned m = 0; m < 32; ++m) {
        HoldFigure& f = advice.holds[m];
        f.mask = m;
        f.counts = counts[m];
        f.draws = draws_of(5 - std::popcount(m));
        for (int h = 0; h < kHandKinds; ++h)
            f.total += f.counts[h] * pays.of(static_cast<Hand>(h));
        const HoldFigure& best = advice.holds[advice.best_mask];
        if (returns_more(f.total, f.draws, best.total, best.draws))
            advice.best_mask = m;
    }
    return advice;
}

} // namespace jkv::poker
