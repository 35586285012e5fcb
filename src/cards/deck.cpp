#include "cards/deck.h"

#include "cards/card.h"
#include "shell/services.h"

#include <algorithm>
#include <cmath>

namespace jkv {

int Deck::draw_card() {
    return draw_card(*services().random);
}

int Deck::draw_card(RandomSource& random) {
    if (cards_left() == 0)
        clear();
    for (;;) {
        const double code = std::floor(51.0 * random.next() + 0.5);
        // A source outside [0, 1) gives no card; it simply leads to another try.
        if (!(code >= 0.0 && code <= 51.0))
            continue;
        const auto c = static_cast<std::size_t>(code);
        if (!dealt[c]) {
            dealt[c] = true;
            return static_cast<int>(c);
        }
    }
}

bool Deck::is_dealt(int code) const {
    return is_card_code(code) && dealt[static_cast<std::size_t>(code)];
}

int Deck::cards_left() const {
    return static_cast<int>(std::count(dealt.begin(), dealt.end(), false));
}

} // namespace jkv
