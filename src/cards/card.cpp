// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card.h"

#include <array>

namespace jkv {

namespace {
constexpr std::array<const char*, 13> kRankNames = {"Ace", "2", "3",  "4",    "5",     "6",   "7",
                                                    "8",   "9", "10", "Jack", "Queen", "King"};
constexpr std::array<const char*, 13> kRankSymbols = {"A", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
constexpr std::array<const char*, 4> kSuitNames = {"Clubs", "Diamonds", "Hearts", "Spades"};
} // namespace

std::string rank_name(int rank) {
    return rank >= 1 && rank <= 13 ? kRankNames[static_cast<std::size_t>(rank - 1)] : "";
}

std::string rank_symbol(int rank) {
    return rank >= 1 && rank <= 13 ? kRankSymbols[static_cast<std::size_t>(rank - 1)] : "";
}

std::string suit_name(int suit) {
    return suit >= 0 && suit <= 3 ? kSuitNames[static_cast<std::size_t>(suit)] : "";
}

std::string card_name(int code) {
    if (!is_card_code(code))
        return {};
    return rank_name(card_rank(code)) + " of " + suit_name(card_suit(code));
}

} // namespace jkv
