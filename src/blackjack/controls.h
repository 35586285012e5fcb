// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Which of the player's controls are usable at each moment of a deal. A menu item and its
// control-panel button are always enabled alike.
namespace jkv::blackjack {

enum class Moment {
    WaitingForWager, // after new_deal
    WagerPlaced,
    AfterDeal, // player to act on hand one
    AfterHit,
    AfterSplit,
    HandTwoBegun,
    DealerTurn, // and settlement
};

// The one card picture that answers the mouse.
enum class Clickable {
    None,
    Shoe,
    Element22,   // hand one's second card
    NewLastCard, // the card just hit
    Element42,   // hand two's second card
};

struct ControlStates {
    bool bet = false;
    bool deal = false; // Deal and the shoe
    bool hit_stand = false;
    std::optional<bool> double_down = false; // nothing: left as it was
    bool split = false;
    Clickable clickable = Clickable::None;
    bool operator==(const ControlStates&) const = default;
};

// pair: hand one's two cards have equal rank. auto_bet: the wager was placed by automatic betting.
ControlStates controls_at(Moment m, bool pair = false, bool auto_bet = false);

} // namespace jkv::blackjack
