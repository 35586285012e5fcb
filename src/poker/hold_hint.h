// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The best hold of the dealt hand, worked out exactly (poker/hold_advice.h) from the round's
// cards and shown on the felt: a "Best" mark under each card the best hold keeps and the advice
// line `hold_advice` with the best hold's expected return beside that of the player's current
// marks. After the draw, until the next deal, the line says how much less the player's hold
// returned, when it did.
//
// Shown for one hand by the Play menu's `M_Best_hold`, or for every hand while
// `M_Best_hold_always` is checked. That choice lives in HoldHintSettings for the running
// program, apart from the shared settings file.

#include "poker/hold_advice.h"
#include "poker/poker_round.h"

#include <QObject>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace jkv::poker {

struct HoldHintSettings {
    bool always = false; // the advice for every hand, as it is dealt
};
HoldHintSettings& hold_hint_settings();

class HoldHint : public QObject {
    Q_OBJECT
  public:
    // The marks and the line go on the felt (positions in twips inside it); the two commands at
    // the end of the Play menu.
    HoldHint(QWidget* felt, QMenu* play_menu, const PokerRound& round);

    // After every change of the round: the marks and the line follow its phase and marks.
    void update();
    // `M_Best_hold`: the advice for the hand in play.
    void ask();

    // The advice for the dealt hand, once worked out.
    const std::optional<HoldAdvice>& advice() const { return advice_; }

  private:
    bool shown() const { return asked_ || hold_hint_settings().always; }
    unsigned player_mask() const;
    void hide_marks();

    const PokerRound& round_;
    std::array<QLabel*, kPlaces> marks_{};
    QLabel* line_ = nullptr;
    QAction* ask_item_ = nullptr;
    QAction* always_item_ = nullptr;
    std::array<int, kPlaces> dealt_{-1, -1, -1, -1, -1};
    std::optional<HoldAdvice> advice_;
    unsigned mask_at_draw_ = 31;
    bool asked_ = false;
    bool showing_result_ = false; // the line tells the last hand's result
};

// "1.2345": an expected return per unit wagered, to four places.
QString return_text(double r);

} // namespace jkv::poker
