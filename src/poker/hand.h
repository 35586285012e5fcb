// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/money.h"

#include <array>
#include <string>
#include <string_view>

namespace jkv::poker {

// The hands the machine names, best first; no_win is everything below a pair of jacks.
enum class Hand {
    royal_flush,
    straight_flush,
    four_of_a_kind,
    full_house,
    flush,
    straight,
    three_of_a_kind,
    two_pair,
    jacks_or_better,
    no_win,
};
inline constexpr int kHandKinds = 10;

// What the final five cards make: the hand, the rank its text names (four, three of a kind and
// the pair; 0 otherwise) and the suit of card 1 (named by a flush).
struct Ranking {
    Hand hand = Hand::no_win;
    int rank = 0;
    int suit = 0;
    bool operator==(const Ranking&) const = default;
};

// Ranks five distinct card codes (cards/card.h) in the machine's order of tests; the first that
// holds decides.
Ranking rank_hand(const std::array<int, 5>& codes);

// "Ace" ... "King" for ranks 1-13; empty text for anything else.
std::string_view rank_name(int rank);
// "Club", "Diamond", "Heart", "Spade" by the code's suit block; empty text for a bad code.
std::string_view suit_name(int code);

// One row of the payoff table: the row number of its two labels, their captions, the cue set as
// pending for the announcement and the return per dollar wagered (stake included).
struct Payoff {
    Hand hand;
    int row;
    std::string_view name;
    std::string_view return_text;
    std::string_view cue;
    int per_dollar;
};
inline constexpr std::array<Payoff, 9> kPayoffs{{
    {Hand::royal_flush, 20, "Royal Flush", "4000", "poke2", 4000},
    {Hand::straight_flush, 21, "Straight Flush", "250", "poke3", 250},
    {Hand::four_of_a_kind, 22, "Four Of A Kind", "125", "poke4", 125},
    {Hand::full_house, 23, "Full House", "40", "poke5", 40},
    {Hand::flush, 24, "Flush", "25", "poke6", 25},
    {Hand::straight, 25, "Straight", "20", "poke7", 20},
    {Hand::three_of_a_kind, 26, "Three Of A Kind", "15", "poke8", 15},
    {Hand::two_pair, 27, "Two Pair", "10", "poke9", 10},
    {Hand::jacks_or_better, 28, "Jacks Or Better", "5", "poke10", 5},
}};
// The payoff row of a winning hand; nullptr for no_win.
const Payoff* payoff_of(Hand hand);
// Return per dollar wagered: 0 for no_win.
int return_per_dollar(Hand hand);

// The hand's own text: "Four Kings!", "Flush of Hearts.", "Not a Winning Hand".
std::string result_text(const Ranking& ranking);
// What a wager comes back as: wager x return per dollar (nothing for a losing hand).
Money winnings(Hand hand, Money wager);
// The announcement: a winning hand's text followed by " You Win", the winnings with a leading
// blank (" 125") and " Dollars!"; a losing hand's text alone.
std::string announcement(const Ranking& ranking, Money wager);
// The cue played after the announcement: "bigcheer" for the four best payoffs, "ooh" for the
// other wins, "Ahh" for a losing hand.
std::string_view closing_cue(Hand hand);

} // namespace jkv::poker
