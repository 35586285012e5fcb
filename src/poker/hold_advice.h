// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact value of every way to hold a dealt hand of the draw poker machine.
//
// A hold is a mask over the five positions of the hand in dealing order: bit i (0-4) set keeps
// the card of position i + 1 (`Draw_Hold`(i + 1) reads "Hold"), a clear bit draws a replacement.
// The replacements come from the 47 cards not dealt, each set of them equally likely. Every
// figure is counted exactly: for each hold the number of draws that end in each final hand.
//
// The counts use inclusion and exclusion over the subsets of the dealt hand: the draws that keep
// the held cards H and bring none of the discards X are the five-card hands of the whole deck
// that contain H, less those that also contain a discard, and so on over all subsets of X. The
// hands of the whole deck that contain a given set of cards are counted by their rank patterns,
// not one by one.
//
// Plain C++ over card codes (cards/card.h); no widgets.

#include "poker/hand.h"

#include <array>
#include <cstdint>
#include <span>

namespace jkv::poker {

// Exact sums over all deals need more than 64 bits.
__extension__ typedef __int128 Int128;

// What each winning hand returns per unit wagered, stake included, in the order of Hand:
// royal flush, straight flush, four of a kind, full house, flush, straight, three of a kind, two
// pair, jacks or better. A losing hand returns nothing.
struct PayTable {
    std::array<std::int64_t, 9> pays{};
    std::int64_t of(Hand hand) const {
        return hand == Hand::no_win ? 0 : pays[static_cast<std::size_t>(hand)];
    }
    bool operator==(const PayTable&) const = default;
};
// This machine's own table (kPayoffs): 4000, 250, 125, 40, 25, 20, 15, 10, 5.
PayTable machine_pays();
// The largest return per unit a table may name; keeps every exact sum within 64 bits.
inline constexpr std::int64_t kMaxPay = 1'000'000'000;

// How many of a set of five-card hands end in each hand, indexed by Hand.
using HandCounts = std::array<std::int64_t, kHandKinds>;

// The final hand of five distinct cards, by their rank counts and whether they share a suit:
// the same verdict as rank_hand, without its text details.
Hand hand_of(std::span<const int> codes);

// Every five-card hand of the full deck that contains all of `cards` (0 to 5 distinct codes),
// counted by final hand.
HandCounts count_hands_containing(std::span<const int> cards);

// The number of ways to draw n of the 47 cards: C(47, n).
std::int64_t draws_of(int n);

struct HoldFigure {
    unsigned mask = 0;      // bit i: position i + 1 held
    HandCounts counts{};    // final hands over every draw
    std::int64_t draws = 0; // C(47, cards drawn); counts add up to it
    std::int64_t total = 0; // sum of counts x pay: the exact return is total / draws
    double expected_return() const { return static_cast<double>(total) / draws; }
    int held() const;
};

struct HoldAdvice {
    std::array<HoldFigure, 32> holds{}; // by mask
    unsigned best_mask = 0;             // the highest return; the smallest mask among equals
    const HoldFigure& best() const { return holds[best_mask]; }
    const HoldFigure& of(unsigned mask) const { return holds[mask & 31u]; }
    // How much less than the best the hold returns per unit wagered (0 for a best hold).
    double shortfall(unsigned mask) const {
        return best().expected_return() - of(mask).expected_return();
    }
};

// All 32 holds of the dealt hand (five distinct codes in dealing order) with the given table.
HoldAdvice advise_hold(const std::array<int, 5>& dealt, const PayTable& pays = machine_pays());

// Turns the full-deck counts of every subset of a hand (by mask) into the counts of each hold's
// draws from the cards not dealt, in place. Shared by the single hand and the whole machine.
void draws_from_subset_counts(std::array<HandCounts, 32>& counts);

// True when hold a returns more than hold b, compared exactly.
bool returns_more(std::int64_t total_a, std::int64_t draws_a, std::int64_t total_b,
                  std::int64_t draws_b);

} // namespace jkv::poker
