// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The card model every card table shares: a card is a code 0-51, suit block by suit block.
//
//     code      = 13 * suit + (rank - 1)
//     rank      = code mod 13 + 1      1 ace, 2-10, 11 jack, 12 queen, 13 king
//     suit      = code div 13          0 clubs, 1 diamonds, 2 hearts, 3 spades
//     value     = 10 for ranks 11-13, else the rank (the ace is 1)
//
// Plain C++ over plain values; no widgets.

#include <string>

namespace jkv {

constexpr int kCardCount = 52;

enum Suit { kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };

constexpr bool is_card_code(int code) {
    return code >= 0 && code < kCardCount;
}

// 1..13 for every code 0..51.
constexpr int card_rank(int code) {
    return code % 13 + 1;
}
// 1..10: the court cards count 10.
constexpr int card_value(int code) {
    return card_rank(code) > 10 ? 10 : card_rank(code);
}
// 0..3, see Suit.
constexpr int card_suit(int code) {
    return code / 13;
}
// Red suits (diamonds, hearts) are drawn red, the others black.
constexpr bool is_red_suit(int suit) {
    return suit == kDiamonds || suit == kHearts;
}

// "Ace", "2" ... "10", "Jack", "Queen", "King"; empty outside 1..13.
std::string rank_name(int rank);
// "Clubs", "Diamonds", "Hearts", "Spades"; empty outside 0..3.
std::string suit_name(int suit);
// The short rank text printed on a card face: "A", "2" ... "10", "J", "Q", "K".
std::string rank_symbol(int rank);
// The spoken name of a card: "Ace of Spades", "10 of Hearts", "King of Clubs"; empty for a
// code outside 0..51.
std::string card_name(int code);

} // namespace jkv
