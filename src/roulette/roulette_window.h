// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/table_window.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "roulette/bet_places.h"
#include "roulette/roulette_round.h"
#endif
#include "roulette/wheel.h"

#include <QPixmap>
#include <array>
#include <map>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace jkv {
class PictureBox;
}

namespace jkv::roulette {

class BetMenu;
class HistoryBoard;
class PayoffPanel;
class SpotLabel;

// How the chip of a bet looks on the layout.
struct ChipLook {
    ChipColour colour = ChipColour::Blue;
    int height_twips = kTemplateChipHeight;
};

// The roulette table: the layout with its spots over the table picture, the chip stacks, the
// wheel painted onto the table while it turns, and the window's menus. The round itself (stakes,
// spin, settlement) is the RouletteRound; the window renders its events. From the keyboard the
// layout takes the arrow keys over its bet places (BetPlaces), with the focus mark around the one
// it stands on and its accessible name saying that place and its stake; Enter or Space places the
// key chip there as a drop there would.
class RouletteWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit RouletteWindow(Player& player);
    ~RouletteWindow() override;

    const RouletteRound& round() const { return round_; }
    const HistoryBoard& history_board() const { return *history_board_; }
    // The bet place the arrow keys stand on.
    const BetPlace& key_place() const { return places_.place(walk_.place); }

  protected:
    void new_game() override;
    void chip_dropped(int k, QWidget* target, QPoint at) override;
    void chip_double_clicked(int k) override;
    void stacks_built() override;
    OptionsSetup options_setup() const override;
    WageringRound& wagering() override { return round_; }
    void render_round() override;
    void table_closing() override;
    // After the chips: the layout, then the spin icon while it shows.
    // The board of recent numbers is read from the history once the first frame is out.
    void history_opened() override;

  private:
    void start_spin();
    // The wheel turns for 14 s, stops, and the spin is settled and announced; the table is
    // cleared at its end.
    Task<> spin_step();
    void menu_bet(int spot);
    // Renders the events of the round since the last commands; the settlement, if one came.
    // Placed chips look as given, or by their amount (a repeated bet) when not.
    std::optional<RoundSettled> render_events(std::optional<ChipLook> look = std::nullopt);
    void render_bet(const BetPlaced& bet, std::optional<ChipLook> look);
    void show_result(int code);
    void clear_table();
    void offer_spin();
    void paint_wheel_frame(PixelPoint at);
    void show_stakes();
    // The layout as a control of keyboard play: the arrows walk over the bet places, Enter
    // places the key chip on the one it stands on, and its accessible name says that place.
    bool walk(int key);
    void bet_on_key_place();
    QRect key_place_rect() const;
    void show_key_place();

    RouletteRound round_;
    BetPlaces places_{round_.layout()};
    WalkPosition walk_ = places_.start();
    int frame_index_ = 0;

    PictureBox* layout_picture_ = nullptr;     // the table picture; the wheel is painted onto it
    std::map<int, SpotLabel*> spot_labels_;    // by spot index
    QLabel* result_label_ = nullptr;           // the last winning number
    HistoryBoard* history_board_ = nullptr;    // the numbers before it
    QToolButton* table_spin_button_ = nullptr; // on the table while bets wait
    PayoffPanel* payoff_panel_ = nullptr;
    QPushButton* panel_spin_button_ = nullptr;
    QPushButton* panel_bet_button_ = nullptr; // below the panel's edge, never seen
    BetMenu* bet_menu_ = nullptr;
    QAction* bet_menu_item_ = nullptr;
    QAction* spin_item_ = nullptr;
    QAction* show_payoffs_item_ = nullptr;
    QAction* hide_payoffs_item_ = nullptr;
    std::array<QPixmap, kWheelFrames> wheel_frames_;
};

} // namespace jkv::roulette
