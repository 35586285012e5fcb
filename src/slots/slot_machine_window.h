// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The slot machine window `form10`: the cabinet with its reel window, coin slot, payoff picture,
// arm and coin tray, the chip stacks, the bankroll and the control panel. The play itself (stake,
// outcome, reels, settlement) is the SlotRound of slots/slot_round.h; the window renders its
// events and runs the play's waits as one step.

#include "chips/table_window.h"
#include "shell/message_window.h"
#include "shell/task.h"
#include "slots/slot_round.h"

#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

namespace jkv::slot_machine {

// A line or a filled circle painted on the window (twips).
struct LineShape {
    double x1, y1, x2, y2;
    int width; // pixels at 100 %
};
struct CircleShape {
    double left, top, width, height;
};
// The arm as it is drawn, in twips: the joint, the shaft, the base and the knob.
struct ArmShapes {
    LineShape joint{8440, 3345, 8280, 3510, 7};
    LineShape shaft{8235, 3555, 8235, 5395, 8};
    LineShape base{7995, 5580, 8235, 5580, 20};
    CircleShape knob{8415, 2910, 495, 495};
};

class SlotMachineWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit SlotMachineWindow(Player& player);
    ~SlotMachineWindow() override;

    // The arm, c_pull and "&Pull": the whole play as a step (refused without a pull allowed).
    void pull();
    void show_payoffs();
    void hide_payoffs();

    const SlotRound& round() const { return round_; }
    const ArmShapes& arm_shapes() const { return arm_; }
    WagerArea& coin_slot() { return wager_area(0); }

  protected:
    WageringRound& wagering() override { return round_; }
    void render_round() override;
    void new_game() override;
    void wager_placed(WagerArea& area, WagerSource how) override;
    bool placed_chips_shown() const override { return false; }
    OptionsSetup options_setup() const override;
    void table_closing() override;

  private:
    void build_controls();
    void build_reels();
    void build_menus();
    void build_grid();

    // The play: arm, hold, outcome, reels, settlement.
    Task<> play();
    Task<> settle_play(ReelsStopped stopped);
    Task<> typed_wager();
    // Renders the round's events; the last ReelsStopped is kept for the settlement.
    void render();
    // Bet and Pull controls as the round allows them now.
    void show_allowed_commands();
    void show_reels(const std::array<int, 3>& positions);
    void drop_arm(double by);
    void drop_tray_chips(Money win);
    // A play ended by New or closing: settled once by the round, the machine at rest.
    void abandon_play();

    SlotRound round_;
    ReelsStopped last_stop_;
    ArmShapes arm_;
    double arm_drop_ = 0; // twips the arm has been pulled down
    Task<> opening_cue_;

    QWidget* reel_window_ = nullptr;      // `slots_h`
    SpokenLine* spoken_result_ = nullptr; // a pull that wins nothing, told to the reader
    // `slot`(1) to (6): right reel 1 over 2, middle 3 over 4, left 5 over 6.
    std::array<Picture*, 6> reel_boxes_{};
    std::array<QPixmap, kStripCells> reel_cells_;
    QPixmap payoff_strip_;
    Picture* payoff_picture_ = nullptr; // `Image1`
    QWidget* payoff_frame_ = nullptr;   // `Shape1`
    QLabel* coin_slot_target_ = nullptr;
    QWidget* drop_marker_ = nullptr;
    QLabel* wager_display_ = nullptr;
    Picture* arm_area_ = nullptr;
    QWidget* arm_layer_ = nullptr;
    QLabel* coin_tray_ = nullptr;
    QTableWidget* payoff_grid_ = nullptr;
    QLabel* payoff_odds_ = nullptr; // the return and hit frequency under the grid
    QPushButton* bet_button_ = nullptr;
    QPushButton* pull_button_ = nullptr;
    QAction* bet_item_ = nullptr;
    QAction* pull_item_ = nullptr;
};

} // namespace jkv::slot_machine
