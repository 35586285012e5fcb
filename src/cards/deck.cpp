// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/deck.h"

#include "cards/card.h"
#include "shell/random_source.h"

#include <algorithm>

namespace jkv {

// Draws a card by trying random codes until one is not marked in `dealt`, the flags that
// is_dealt() and cards_left() read too.
int Deck::draw_card(RandomSource& random) {
    if (cards_left() == 0)
        clear();
    for (;;) {
        const int code = code_for(random.next());
        // A source outside [0, 1) gives no card; it simply leads to another try.
        if (code < 0)
            continue;
        const auto c = static_cast<std::size_t>(code);
        if (!dealt[c]) {
            dealt[c] = true;
            return static_cast<int>(c);
        }
    }
}

int Deck::code_for(double r) {
    return bucket_below(kCardCount, r);
}

bool Deck::is_dealt(int code) const {
    // The code check comes first, so a rejected code answers false before it can index `dealt`.
    return is_card_code(code) && dealt[static_cast<std::size_t>(code)];
}

int Deck::cards_left() const {
    return static_cast<int>(std::count(dealt.begin(), dealt.end(), false));
}

} // namespace jkv
