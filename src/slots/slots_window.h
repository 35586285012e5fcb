#pragma once

#include "chips/table_window.h"
#include "slots/outcome.h"

#include <QColor>
#include <array>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

namespace jkv {

class GameTimer;

// A line or a filled circle painted on the window (twips).
struct LineShape {
    double x1, y1, x2, y2;
    int width; // pixels
};
struct CircleShape {
    double left, top, width, height;
};

// The slot machine window `form10`.
class form10 : public TableWindow {
    Q_OBJECT
  public:
    form10();
    ~form10() override;

    // Reel window and reels: `slot`(1) over (2) is the right reel, (3) over (4) the middle,
    // (5) over (6) the left.
    QWidget* slots_h;
    std::array<Picture*, 7> slot{}; // 1..6
    Picture* Image1;
    QWidget* Shape1;
    QLabel* bet;
    QWidget* bet_target;
    QLabel* wager;
    Picture* arm;
    QLabel* well;
    QTableWidget* grid;
    QPushButton* c_bet;
    QPushButton* c_pull;
    QAction* M_Bet;
    QAction* Pull;
    QAction* payoffs_item; // "Slot Machine Payoffs"
    QAction* hide_item;    // "Hide"
    std::unique_ptr<GameTimer> Timer1;
    std::unique_ptr<GameTimer> well_timer;

    LineShape arm1{8440, 3345, 8280, 3510, 7};
    LineShape arm2{8235, 3555, 8235, 5395, 8};
    LineShape Line1{7995, 5580, 8235, 5580, 20};
    CircleShape knob{8415, 2910, 495, 495};

    slot_machine::SpinState reels; // reel_pos, reel_target, reel_delay, spin_speed
    int multiplier = 0;
    std::string win_message;

    WagerArea& coin_slot() { return wager_area(0); }
    // From the arm, c_pull and "&Pull": arm animation, outcome, then the reels spin.
    void pull();
    // One tick of Timer1.
    void spin_tick();
    // After the reels stopped: message, tray chips, pauses, payment, automatic wager.
    void settle_play();
    void bet_command();
    void show_payoffs();
    void hide_payoffs();
    // Every reel box shows its cell.
    void show_reels();
    // True from the pull until the play has been settled.
    bool playing() const { return playing_; }

  protected:
    void new_game() override;
    void wager_placed(WagerArea& area, WagerSource how) override;
    bool placed_chips_shown() const override { return false; }
    OptionsSetup options_setup() const override;

  private:
    void build_controls();
    void build_menus();
    void build_grid();
    void set_pull_enabled(bool enabled);
    void move_arm(double step);
    void draw_outcome();

    std::array<QPixmap, slot_machine::kStripCells> reel_cells_;
    QPixmap payoff_strip_;
    QWidget* arm_layer_ = nullptr;
    bool playing_ = false;
};

} // namespace jkv
