// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact hold figures of poker/hold_advice.h in the player's words: the advice panel's
// sentence and the best five holds, the trainer's question before a draw that costs more than
// the player's threshold, and the words the history keeps of the hold.

#include "poker/hold_advice.h"
#include "shell/advice_text.h"

#include <QString>
#include <array>
#include <optional>

namespace jkv::poker {

// The held cards of a hold as the history writes them, "AH KH", or "none".
QString hold_word(const std::array<int, 5>& dealt, unsigned mask);
// How the player reads a hold: "AH KH", or "no card".
QString hold_name(const std::array<int, 5>& dealt, unsigned mask);

// The masks of the holds by return, the best first; equal returns keep the smaller mask first.
std::array<unsigned, 32> ranked_holds(const HoldAdvice& advice);

// "Hold AH KH QH JH. Your hold, AH KH, returns $1.20 less per dollar." (or the next best hold's
// shortfall when the player's marks are the best), then the best five holds with their returns.
AdviceText hold_advice_text(const std::array<int, 5>& dealt, const HoldAdvice& advice,
                            unsigned player_mask);

// The trainer's question when the player's hold returns less than the best by more than the
// threshold (per dollar): "Holding AH costs 30 cents per dollar more than holding AH KH. Draw
// anyway?"; nothing otherwise. The buttons: "Hold AH" and "Hold AH KH" ("Hold no card").
struct HoldQuestion {
    QString text;
    QString chosen_button, best_button;
    unsigned chosen = 0, best = 0;
    bool operator==(const HoldQuestion&) const = default;
};
std::optional<HoldQuestion> hold_question(const std::array<int, 5>& dealt, const HoldAdvice& advice,
                                          unsigned player_mask, Money threshold);

// What the history keeps of the hold: its word, the best hold's and the expected cost for the
// wager.
struct HoldDecision {
    QString chosen, best;
    Money cost;
    bool operator==(const HoldDecision&) const = default;
};
HoldDecision hold_decision(const std::array<int, 5>& dealt, const HoldAdvice& advice,
                           unsigned player_mask, Money wager);

} // namespace jkv::poker
