// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/controls.h"

namespace jkv::blackjack {

// Maps a moment of the deal to the controls usable then. Each case names just the fields that
// differ from the defaults in ControlStates, so whatever a case leaves out is off, and DealerTurn
// gets the all-off result.
ControlStates controls_at(Moment m, bool pair, bool auto_bet) {
    switch (m) {
    case Moment::WaitingForWager:
        return {.bet = true};
    case Moment::WagerPlaced:
        return {.bet = !auto_bet, .deal = true, .clickable = Clickable::Shoe};
    case Moment::AfterDeal:
        return {.hit_stand = true,
                .double_down = true,
                .split = pair,
                .clickable = Clickable::Element22};
    case Moment::AfterHit:
        return {.hit_stand = true, .clickable = Clickable::NewLastCard};
    case Moment::AfterSplit:
        // nullopt keeps double down as it stood, whereas leaving the field out would switch it
        // off.
        return {.hit_stand = true, .double_down = std::nullopt, .clickable = Clickable::Element22};
    case Moment::HandTwoBegun:
        return {.hit_stand = true, .double_down = true, .clickable = Clickable::Element42};
    case Moment::DealerTurn:
        break;
    }
    return {};
}

} // namespace jkv::blackjack
