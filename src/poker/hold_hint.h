// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The best hold of the dealt hand, worked out exactly (poker/hold_advice.h) from the round's
// cards on a thread of its own as soon as the hand is dealt, and shown on the machine: a "Best"
// mark under each card the best hold keeps and, on the advice panel, what the best hold returns
// against the player's current marks and the best five holds. After the draw, until the
// machine is cleared, the panel says how much less the player's hold returned, when it did.
//
// Shown for one hand by the Play menu's `M_Best_hold`, or for every hand while
// `M_Best_hold_always` is checked or the trainer is on. The "always" choice lives in
// HoldHintSettings for the running program, apart from the shared settings file.

#include "poker/hold_advice.h"
#include "poker/poker_round.h"
#include "shell/background_job.h"
#include "shell/task.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QRect;
class QWidget;

namespace jkv {
class AdvicePanel;
}

namespace jkv::poker {

struct HoldHintSettings {
    bool always = false; // the advice for every hand, as it is dealt
};
HoldHintSettings& hold_hint_settings();

using HoldJob = BackgroundJob<HoldAdvice>;

class HoldHint : public QObject {
    Q_OBJECT
  public:
    // The marks go on the felt (positions in twips inside it), the panel on the table at
    // `place`; the two commands at the end of the Play menu.
    HoldHint(QWidget* felt, QWidget* table, const QRect& place, QMenu* play_menu,
             const PokerRound& round);
    ~HoldHint() override;

    // After every change of the round: the marks and the panel follow its phase and marks.
    void update();
    // `M_Best_hold`: the advice for the hand in play.
    void ask();
    // The advice shows for every hand (the trainer is on).
    void set_trainer_on(bool on);

    // The advice for the dealt hand, once worked out.
    const std::optional<HoldAdvice>& advice() const;
    // The work on the dealt hand's holds, shared with whoever records the draw.
    std::shared_ptr<HoldJob> job() const { return job_; }
    // The dealt hand's holds, once worked out.
    Task<std::optional<HoldAdvice>> figures();
    // The hold the player's marks make now: bit i set keeps place i.
    unsigned player_mask() const;

    AdvicePanel& panel() const { return *panel_; }

  signals:
    void figures_arrived();

  private:
    bool shown() const { return asked_ || trainer_on_ || hold_hint_settings().always; }
    void hide_marks();

    const PokerRound& round_;
    std::array<QLabel*, kPlaces> marks_{};
    AdvicePanel* panel_ = nullptr;
    QAction* ask_item_ = nullptr;
    QAction* always_item_ = nullptr;
    std::array<int, kPlaces> dealt_{-1, -1, -1, -1, -1};
    std::shared_ptr<HoldJob> job_;
    unsigned mask_at_draw_ = 31;
    bool asked_ = false;
    bool trainer_on_ = false;
};

} // namespace jkv::poker
