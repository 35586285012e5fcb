// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Cards written as in a hand history: "Ah" is the ace of hearts, "Tc" the ten of clubs; rank A
// 2-9 T J Q K, suit c d h s.
//
//     fx.random.push_cards(cards("Ah Kd 7c 7s 2h"));

#include "cards/card.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jkv::testing {

inline int card(std::string_view name) {
    static constexpr std::string_view kRanks = "A23456789TJQK";
    static constexpr std::string_view kSuits = "cdhs";
    if (name.size() != 2 || kRanks.find(name[0]) == std::string_view::npos ||
        kSuits.find(name[1]) == std::string_view::npos)
        throw std::invalid_argument("not a card: " + std::string(name));
    return 13 * static_cast<int>(kSuits.find(name[1])) + static_cast<int>(kRanks.find(name[0]));
}

inline std::vector<int> cards(std::string_view names) {
    std::vector<int> codes;
    std::istringstream in{std::string(names)};
    for (std::string name; in >> name;)
        codes.push_back(card(name));
    return codes;
}

} // namespace jkv::testing
