// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exact advice for the player of this blackjack table: the expected result of standing,
// hitting, doubling down and splitting, from the cards actually left in the table's single deck
// and under the table's own rules:
//
// - the dealer stands on every 17, a soft 17 included, and a dealer 21 in two cards is known
//   before the player acts (the player only acts when the dealer has none);
// - any winning 21 pays 3 to 2, however many cards it has and also after a double; a push on
//   equal totals, with no special rank for a two-card 21;
// - a double on the first two cards of a hand buys exactly one card, a hand that reaches 21
//   stands at once;
// - one split, of two cards of equal rank; hand two is played after hand one; split aces play
//   like any hand; when hand one ends standing on its two cards with an ace and a ten-valued
//   card, the dealer draws no card at all;
// - insurance costs half the wager of hand one and pays back twice its amount.
//
// Every card not seen is equally likely to be the dealer's hole card or any card to come; the
// figures are exact sums over every way the deck can fall, with the best play afterwards.
//
// Plain C++ over card codes (cards/card.h); no widgets.

#include <array>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace jkv::blackjack {

enum class Action { Stand, Hit, Double, Split };
inline constexpr int kActionCount = 4;

// What the player sees when a hand waits for a decision.
struct Situation {
    int up_card = -1;      // the dealer's face-up card
    std::vector<int> hand; // the hand to play, codes in dealing order
    int hand_number = 1;   // 1, or 2 for hand two of a split
    bool split = false;    // the deal has been split (and cannot be again)
    // After a split: while hand one is played, hand two's two cards; while hand two is played,
    // hand one's cards when it stood (empty when it busted: its cards go in `dead`).
    std::vector<int> other_hand;
    bool other_doubled = false; // hand one was doubled (while hand two is played)
    std::vector<int> dead;      // every other card known to be out of the deck
};

struct Advice {
    // Expected gain per unit of the hand's first wager for each action the table allows now,
    // with the best play after it: -1 is the wager lost, +1.5 a 21 paid. Every wager of the
    // deal still open is counted: after a split, both hands; a split itself counts both.
    std::array<std::optional<double>, kActionCount> gain{};
    Action best = Action::Stand;

    bool allows(Action a) const { return gain[static_cast<std::size_t>(a)].has_value(); }
    double of(Action a) const { return gain[static_cast<std::size_t>(a)].value_or(0); }
};

// Nothing when no decision is due: a bad or repeated card code, a busted hand, a hand of fewer
// than two cards, or a hand that holds 21 and stands at once.
//
// Every decision but a split takes well under a millisecond. A split plays hand one and then
// hand two exactly, for every card each can draw, and takes from about 8 ms (a pair against a
// ten) to 30-50 ms (small pairs and aces against small cards); playing hand one of a split takes
// up to 10 ms: call them off the event thread. The work runs on the calling thread alone: shared
// out among threads, each with its own memos, a split took longer, not shorter.
// Nothing either when `stop` is asked to stop before the figures are done.
std::optional<Advice> advise(const Situation& s, std::stop_token stop = {});

struct InsuranceAdvice {
    double blackjack_chance = 0; // the hole card is ten-valued
    double gain = 0;             // expected gain of buying, per unit of hand one's wager
    bool take = false;           // buying gains on average
};

// When the dealer shows an ace: hand one's two cards, the up card and any other cards out.
// Nothing for a bad or repeated code or an up card that is not an ace.
std::optional<InsuranceAdvice> advise_insurance(std::span<const int> hand, int up_card,
                                                std::span<const int> dead = {});

} // namespace jkv::blackjack
