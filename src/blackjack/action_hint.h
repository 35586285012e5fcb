// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hint for the hand that waits for the player: the exact figures of blackjack/advice.h for
// stand, hit, double and split (those the round allows now) and the best of them, or the
// insurance decision while insurance is offered, on the line `action_hint` of the felt. The
// situation is read from the round, never from the widgets.
//
// Figures that take long (a split, hand one of a split) are worked out on a thread of their own;
// they are dropped when the round moves on first, and the thread is stopped and joined when the
// hint goes with its window.

#include "blackjack/advice.h"
#include "blackjack/blackjack_round.h"

#include <QObject>

#include <optional>
#include <thread>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace jkv::blackjack {

// The decision due in the round now, as the advice takes it; nothing when none is due.
std::optional<Situation> situation_of(const BlackjackRound& round);
// While insurance is offered.
std::optional<InsuranceAdvice> insurance_of(const BlackjackRound& round);

// "Best: Stand.  Stand +0.1234  Hit -0.5678 ..." for the actions the round allows now.
QString hint_text(const Advice& advice, const Allowed& allowed);
QString insurance_text(const InsuranceAdvice& advice);

class ActionHint : public QObject {
    Q_OBJECT
  public:
    // The line goes on the felt, the command `M_Hint` at the end of the Play menu.
    ActionHint(QWidget* felt, QMenu* play_menu, const BlackjackRound& round);
    ~ActionHint() override;

    // `M_Hint`: the figures for the decision due now.
    void ask();
    // After every change of the round: a shown or pending hint no longer applies.
    void round_changed();
    bool working() const { return working_; }

  signals:
    // The figures are on the line.
    void shown();

  private:
    void show_text(const QString& text);
    void stop_worker();

    const BlackjackRound& round_;
    QLabel* line_ = nullptr;
    QAction* item_ = nullptr;
    std::jthread worker_;
    unsigned generation_ = 0;
    bool working_ = false;
};

} // namespace jkv::blackjack
