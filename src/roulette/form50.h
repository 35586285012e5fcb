#pragma once

#include "chips/table_window.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "roulette/bets.h"
#include "roulette/layout.h"
#endif
#include "roulette/wheel.h"

#include <QPixmap>
#include <array>
#include <map>

class QLabel;
class QPushButton;
class QToolButton;

namespace jkv {

class BetMenu;
class PayoffPanel;
class PictureBox;
class SpotLabel;

// The roulette table: the layout with its spots over the table picture, the chip stacks, the
// wheel painted onto the table while it turns, and the window's menus.
class Form50 : public TableWindow {
    Q_OBJECT
  public:
    Form50();

    // Controls, named as the table names them.
    PictureBox* table = nullptr;      // the table picture; the wheel is painted onto it
    std::map<int, SpotLabel*> bet;    // bet(k), the spots
    QLabel* Win_label = nullptr;      // the last result
    QToolButton* Spin_icon = nullptr; // spins, while bets wait
    PayoffPanel* payoff = nullptr;    // "Payoffs of Winning Bets"
    QPushButton* c_Spin = nullptr;    // "&Spin" on the control panel
    QPushButton* c_bet = nullptr;     // below the panel's edge, never seen
    BetMenu* bet_menu = nullptr;      // "&Bet  -  $50"
    QAction* M_Bet = nullptr;         // its menu item
    QAction* M_Spin = nullptr;        // "&Spin Wheel" (Ctrl+S)
    QAction* M_payoffs = nullptr;     // "Payoffs" (F11)
    QAction* M_hide = nullptr;        // "Hide" (F12)
    std::array<QPixmap, roulette::kWheelFrames> wheel; // frames of the turning wheel

    // State.
    int frame_index = 0;
    int last_spot = 1;
    roulette::DropPosition last_position = roulette::DropPosition::Center;
    const roulette::Layout& layout() const { return layout_; }
    const roulette::BetBoard& board() const { return board_; }
    int placed_count() const { return board_.placed_count(); }

    // Operations.
    void start_spin();
    void spin_wheel();
    int draw_winning_code();
    void settle_spin(int code);
    void reset_table();
    // A $50 bet of the Bet menu on the spot.
    void menu_bet(int spot);

  protected:
    void new_game() override;
    void chip_dropped(int k, QWidget* target, QPoint at) override;
    void chip_double_clicked(int k) override;
    void panel_dropped_on_felt(QPoint at) override;
    void stacks_built() override;
    OptionsSetup options_setup() const override;
    void table_closing() override;

  private:
    void build_layout();
    void clear_bets();
    void show_result(int code);
    // Draws the chip of an accepted bet at its place on the layout, and takes the bet from the
    // bankroll.
    void stake_bet(roulette::ChipPlace place, ChipColour colour, int height_twips, Money amount);
    void offer_spin();
    void paint_wheel_frame(roulette::PixelPoint at);
    void show_stakes();

    roulette::Layout layout_;
    roulette::BetBoard board_;
};

} // namespace jkv
