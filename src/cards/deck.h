#pragma once

// One table's single deck: 52 `dealt` flags, one per card code, and the random draw from it.

#include <array>

namespace jkv {

class RandomSource;

class Deck {
  public:
    // Every card back in the deck.
    void clear() { dealt.fill(false); }

    // Takes one card out of the deck: codes floor(51 * r + 0.5) for fresh r from the random
    // source until one not yet dealt turns up. Codes 0 and 51 come up half as often as the
    // others (each covers half a unit of [0.5, 51.5)); that is how this casino's shoe behaves.
    // A deck with every card dealt is complete again first, so the draw always ends.
    int draw_card();                     // the program's random source (services().random)
    int draw_card(RandomSource& random); // a given source

    bool is_dealt(int code) const;
    int cards_left() const;

    std::array<bool, 52> dealt{};
};

} // namespace jkv
