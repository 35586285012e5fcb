// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advice for the hand that waits for the player: the exact figures of blackjack/advice.h for
// stand, hit, double and split (those the round allows now), or the insurance decision while
// insurance is offered, in words on the table's advice panel. The situation is read from the
// round, never from the widgets.
//
// The figures of each decision are worked out on a thread of their own as soon as the decision
// is due, so that they are there when the player asks (`M_Hint`), when the trainer weighs the
// player's play and when the history records it. The panel shows them when asked, or at every
// decision while the trainer is on, and goes when the round moves on.

#include "blackjack/advice.h"
#include "blackjack/blackjack_round.h"
#include "shell/background_job.h"
#include "shell/task.h"

#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QRect;
class QWidget;

namespace jkv {
class AdvicePanel;
}

namespace jkv::blackjack {

// The decision due in the round now, as the advice takes it; nothing when none is due.
std::optional<Situation> situation_of(const BlackjackRound& round);
// While insurance is offered.
std::optional<InsuranceAdvice> insurance_of(const BlackjackRound& round);

using AdviceJob = BackgroundJob<Advice>;

class ActionHint : public QObject {
    Q_OBJECT
  public:
    // The panel goes on the table at `place` (twips inside it), the command `M_Hint` at the end
    // of the Play menu.
    ActionHint(QWidget* table, const QRect& place, QMenu* play_menu, const BlackjackRound& round);
    ~ActionHint() override;

    // `M_Hint`: the advice for the decision due now.
    void ask();
    // After every change of the round: the figures of a new decision are started, a shown
    // advice that no longer applies goes.
    void round_changed();
    // The advice shows at every decision (the trainer is on), not only when asked.
    void set_always(bool always);

    // The figures asked for are still being worked out.
    bool working() const { return working_; }
    // The work on the decision due now, shared with whoever records it; none without one.
    std::shared_ptr<AdviceJob> job() const { return job_; }
    // The figures of the decision due now, once worked out.
    Task<std::optional<Advice>> figures();

    AdvicePanel& panel() const { return *panel_; }

  signals:
    // The advice is on the panel.
    void shown();
    // Figures of some decision have arrived.
    void figures_arrived();

  private:
    void show_if_wanted();

    const BlackjackRound& round_;
    AdvicePanel* panel_ = nullptr;
    QAction* item_ = nullptr;
    std::optional<Situation> situation_;
    Allowed allowed_;
    std::shared_ptr<AdviceJob> job_;
    unsigned generation_ = 0;
    bool asked_ = false;
    bool always_ = false;
    bool working_ = false;
};

} // namespace jkv::blackjack
