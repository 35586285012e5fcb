// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact advice of blackjack/advice.h in the player's words: the plays the round allows now,
// best first; the advice panel's sentence and lines; the trainer's question before a play that
// costs more than the player's threshold; and the words the history keeps of a decision.

#include "blackjack/advice.h"
#include "blackjack/blackjack_round.h"
#include "shell/advice_text.h"

#include <QString>
#include <optional>
#include <vector>

namespace jkv::blackjack {

struct PlayFigure {
    Action action = Action::Stand;
    double gain = 0; // per unit of the hand's first wager
    bool operator==(const PlayFigure&) const = default;
};

// The plays both the advice and the round allow, the best first; equal gains keep the order
// stand, hit, double, split.
std::vector<PlayFigure> ranked_plays(const Advice& advice, const Allowed& allowed);

// The round allows the play now.
bool allows(const Allowed& allowed, Action a);

// "Hit. Standing on 16 against a 10 costs 10 cents more per dollar.", then a line per play.
AdviceText advice_text(const Situation& s, const Advice& advice, const Allowed& allowed);
AdviceText insurance_advice_text(const InsuranceAdvice& advice);

// The history's word for a play: "stand", "hit", "double", "split".
QString play_word(Action a);
// The button of a play: "Stand", "Hit", "Double", "Split".
QString play_name(Action a);

// The trainer's question when `chosen` falls short of the best play by more than the threshold
// (per dollar): "Standing costs 10 cents per dollar more than hitting. Stand anyway?"; nothing
// when it does not, or when either play is not allowed.
struct TrainerQuestion {
    QString text;
    Action chosen = Action::Stand;
    Action best = Action::Stand;
    bool operator==(const TrainerQuestion&) const = default;
};
std::optional<TrainerQuestion> trainer_question(const Advice& advice, const Allowed& allowed,
                                                Action chosen, Money threshold);

// What the history keeps of a play: its word, the best play's, and the expected cost for the
// hand's first wager.
struct PlayDecision {
    QString chosen, best;
    Money cost;
    bool operator==(const PlayDecision&) const = default;
};
PlayDecision play_decision(const Advice& advice, const Allowed& allowed, Action chosen,
                           Money first_wager);

} // namespace jkv::blackjack
