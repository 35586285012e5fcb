// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One table's single deck: 52 `dealt` flags, one per card code, and the random draw from it.

#include <array>

namespace jkv {

class RandomSource;

class Deck {
  public:
    // Every card back in the deck.
    void clear() { dealt.fill(false); }

    // Takes one card out of the deck: code floor(52 * r) for fresh r from the random source until
    // one not yet dealt turns up, so that every card left in the deck is equally likely. A deck
    // with every card dealt is complete again first, so the draw always ends.
    int draw_card(RandomSource& random);
    // The code that r selects, or -1 for an r outside [0, 1).
    static int code_for(double r);

    bool is_dealt(int code) const;
    int cards_left() const;

    std::array<bool, 52> dealt{};
};

} // namespace jkv
