// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The baccarat table window: the felt with the shoe, the PLAYER, BANKER and TIE wager areas, the
// two hands and their counts, and the menus. The coup itself is the BaccaratRound; this window
// forwards the player's commands to it, renders what it reports and settles into the bankroll.

#include "baccarat/baccarat_round.h"
#include "baccarat/baccarat_rules_chart.h"
#include "cards/card_felt.h"
#include "chips/table_window.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;

namespace jkv {
class Picture;
}

namespace jkv::baccarat {

class BaccaratWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit BaccaratWindow(Player& player);
    ~BaccaratWindow() override;

    // The Deal command: plays the coup as a step. Nothing while a coup or another step runs.
    void deal_coup();
    // The typed wager of the Bet items and buttons, as a step.
    void bet_on(Area area);

    void show_rules_chart(ChartMode mode);
    BaccaratRulesChart* rules_chart() const {
        return static_cast<BaccaratRulesChart*>(chart_window());
    }

    const BaccaratRound& round() const { return round_; }
    WagerArea& area(Area a) { return wager_area(static_cast<int>(area_index(a))); }
    const CardFelt& cards() const { return *felt_; }
    CardPicture* card(int element) const { return felt_->card(element); }
    // Where a double-clicked chip goes: the area of the last drop, PLAYER before any.
    Area last_area() const { return last_area_; }

  protected:
    void new_game() override;
    void chip_dropped(int k, QWidget* target, QPoint at) override;
    void chip_double_clicked(int k) override;
    WagerArea* double_click_area() override;
    // The area whose label the chip went to, while the round takes wagers.
    WagerArea* wager_area_at(QWidget* target) override;
    TwipsPoint placed_chip_position(const WagerArea& area, QPoint at, WagerSource how) override;
    WageringRound& wagering() override { return round_; }
    void render_round() override;
    void wager_placed(WagerArea& area, WagerSource how) override;
    OptionsSetup options_setup() const override;
    void apply_options() override;

  private:
    void build_felt();
    void build_control_panel();
    void build_menus();

    // The coup from the deal to the next coup's table; from_panel: the panel's Deal button.
    Task<> play_coup(bool from_panel);
    Task<> type_wager(Area area);
    // Once the result's message has gone (with sound on), the table cleared for the next coup.
    Task<> new_coup();
    Task<> restart();
    void clear_table();
    void place_automatic_wagers();
    // Pays into the bankroll by the round's settlement.
    void settle_round();
    // The deal's cards, one slide after another, and the counts between them.
    Task<> deal_events();
    // Renders the round's events; gives the announcement among them.
    std::optional<Announcement> render_events();
    void show_card(const CardDealt& dealt);
    void show_count(const CountShown& count);

    void lock_for_coup();
    void enable_dealing();
    void set_bet_menu_enabled(bool enabled);
    void set_bet_buttons_enabled(bool enabled);
    void show_counts(bool shown);
    void blank_count(Hand hand);
    // The hand's cards in the accessibility tree: its owner and, while the table shows it, its
    // count.
    void name_card_group(Hand hand);
    void deal_from_shoe();

    BaccaratRound round_;
    Area last_area_ = Area::Player;
    std::unique_ptr<CardFelt> felt_;

    // Controls, with their object names.
    Picture* felt_picture_ = nullptr;               // `table`
    QLabel* deal_label_ = nullptr;                  // `Shoe`
    std::array<QLabel*, 3> wager_labels_{};         // `bet`(1..3), by area
    std::array<QWidget*, 3> area_highlights_{};     // `bet_circle`(1..3), by area
    std::array<QLabel*, 2> count_labels_{};         // `Player_count`(0..1), by hand
    std::array<AccessibleGroup*, 2> card_groups_{}; // the same hands' cards
    std::array<std::optional<int>, 2> counts_{};    // what each count label shows
    std::array<QPushButton*, 3> bet_buttons_{};     // `c_bet_player`, `C_bet_banker`, `C_bet_Tie`
    QPushButton* deal_button_ = nullptr;            // `C_deal`
    QMenu* bet_menu_ = nullptr;                     // `M_Bet`
    std::array<QAction*, 3> bet_items_{};           // `Bet_Player`, `Bet_Banker`, `Bet_Tie`
    QAction* deal_item_ = nullptr;                  // `M_Deal`
};

} // namespace jkv::baccarat
