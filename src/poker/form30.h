#pragma once

// The draw poker machine `Form30`: the felt with the shoe and the five card places, one wager
// area, the Hold/Draw buttons, the payoff table, chips, bankroll and control panel. The hand's
// rules are in poker/hand.h; the cards on the felt in poker/machine_hand.h.

#include "chips/table_window.h"
#include "poker/machine_hand.h"
#include "poker/payoff_frame.h"

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace jkv {
class Picture;
}

namespace jkv::poker {

class Form30 : public TableWindow {
    Q_OBJECT
  public:
    explicit Form30(QWidget* parent = nullptr);
    ~Form30() override;

    // The hand: deal, marking, draw with ranking and payment.
    void deal_hand();
    void toggle_hold(int position);
    void draw_and_evaluate();
    // Clears the machine for the next hand; then the automatic wager and deal.
    void new_hand();
    // The Bet command.
    void typed_wager();
    // A click on the shoe or its label: deals, or draws during a hand.
    void shoe_clicked();
    bool hand_in_play() const { return hand_in_play_; }

    // Controls, named as the machine names them.
    Picture* table = nullptr; // the felt
    std::unique_ptr<MachineHand> hand;
    QLabel* bet1 = nullptr; // `bet`(1), the wager area
    QWidget* bet_circle = nullptr;
    QPushButton* c_bet = nullptr;
    QPushButton* C_deal = nullptr;
    QPushButton* c_draw = nullptr;
    PayoffFrame* payoffs = nullptr;

    QAction* M_Bet = nullptr;
    QAction* M_Deal = nullptr;
    QAction* M_Draw = nullptr;
    QAction* See_payoffs = nullptr;
    QAction* Window_hide = nullptr;
    // F2 to F6: marking positions 1 to 5.
    std::array<QAction*, MachineHand::kPlaces> hold_keys{};

    // Shorthands for the felt's pieces.
    CardPicture* card(int element) const { return hand->card(element); }
    QPushButton* Draw_Hold(int i) const { return hand->Draw_Hold.at(static_cast<std::size_t>(i)); }
    QLabel* target(int i) const { return hand->target.at(static_cast<std::size_t>(i)); }
    QLabel* Shoe() const { return hand->Shoe; }
    WagerArea& wager() { return wager_area(0); }

  protected:
    void new_game() override;
    void wager_placed(WagerArea& area, WagerSource how) override;
    void chip_dropped(int k, QWidget* target, QPoint at) override;
    OptionsSetup options_setup() const override;
    void apply_options() override;
    void stacks_built() override;

  private:
    // A control-panel button: the panel is disabled while its step runs.
    void panel_step(const std::function<void()>& step);
    void deal_step();
    void draw_step();
    void new_game_step();
    void build_felt();
    void build_control_panel();
    void build_menus();
    void pay(const Ranking& ranking);
    void show_deal_ready();

    bool hand_in_play_ = false;
};

} // namespace jkv::poker
