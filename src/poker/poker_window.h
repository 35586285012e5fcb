// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The draw poker machine `Form30`: the felt with the shoe and the five card places, one wager
// area, the Hold/Draw buttons, the payoff table, chips, bankroll and control panel. The hand is
// the PokerRound of poker/poker_round.h; the window renders its events. The deal runs as a step
// in which the cards slide out one by one, and the draw as one with its replacement cards, its
// announcement, its payment and the next hand's automatic deal.

#include "chips/table_window.h"
#include "history/round_record.h"
#include "poker/hold_hint.h"
#include "poker/machine_hand.h"
#include "poker/payoff_frame.h"
#include "poker/poker_round.h"
#include "shell/preferences.h"
#include "shell/task.h"

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace jkv {
class Picture;
}

namespace jkv::poker {

class PokerWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit PokerWindow(Player& player, QWidget* parent = nullptr);
    ~PokerWindow() override;

    // The Deal controls and the shoe: five cards as a step (refused without a wager, during a
    // hand or while another step runs).
    void deal_hand();
    // The Draw controls and the shoe during a hand: the draw, its announcement and payment as a
    // step, then the reset for the next hand.
    void draw_and_evaluate();
    // F2 to F6, a click on a card or on its button: place 0 to 4 between hold and draw.
    void toggle_hold(int place);

    const PokerRound& round() const { return round_; }
    const HoldHint& hold_hint() const { return *hold_hint_; }
    // The trainer of this table now (from the options); set_trainer is what the options' OK does.
    const Trainer& trainer() const { return trainer_; }
    void set_trainer(const Trainer& trainer);
    // The hold drawn to in the hand now, as the hand's record will keep it.
    std::vector<history::DecisionRecord> decisions_made(Money wager) const;
    WagerArea& wager() { return wager_area(0); }

  protected:
    WageringRound& wagering() override { return round_; }
    void render_round() override;
    void new_game() override;
    void wager_placed(WagerArea& area, WagerSource how) override;
    void chip_dropped(int k, QWidget* target, QPoint at) override;
    OptionsSetup options_setup() const override;
    void apply_options() override;
    void stacks_built() override;
    void table_closing() override;
    // After the wager area: the five cards.

  private:
    void build_felt();
    void build_control_panel();
    void build_menus();
    void shoe_clicked();
    // An arrow key on the card at place: the focus to the nearest card dealt beside it.
    bool move_between_cards(int place, int key);
    Task<> typed_wager();
    Task<> deal_step();
    Task<> draw_step();
    // The player's hold weighed against the best one: asked about first when the trainer finds
    // it costly (false when the player withdraws the draw), and kept for the hand's record.
    Task<bool> weigh_hold();
    std::vector<history::DecisionRecord> take_decisions(Money wager);
    // Renders the round's events other than a dealt card; the last HandRanked is kept for the
    // announcement.
    void render();
    void render_event(PokerEvent& event);
    // Renders the round's events in order after a deal or a draw: each card dealt slides out in
    // its time, the window's clicks and keys held until the last one has landed.
    Task<> deal_cards();
    // Bet, Deal and Draw controls and the shoe's caption as the round allows; none of them while
    // the dealt cards are still on their way.
    void show_allowed_commands(bool cards_sliding = false);
    // Clears the machine for the next hand, then the automatic wager and deal.
    Task<> new_hand();
    // A draw step ended by New or closing: a ranked hand paid once, the highlight gone.
    void abandon_draw();

    PokerRound round_;
    std::optional<HandRanked> last_ranked_;
    std::optional<int> lit_row_;

    Picture* felt_ = nullptr; // `table`
    std::unique_ptr<MachineHand> hand_;
    HoldHint* hold_hint_ = nullptr; // owned by the felt
    Trainer trainer_;
    // The hold drawn to, with the work on its figures, until the hand is recorded.
    struct HoldMade {
        std::shared_ptr<HoldJob> job;
        std::array<int, kPlaces> dealt;
        unsigned mask = 0;
    };
    std::optional<HoldMade> hold_made_;
    QLabel* wager_label_ = nullptr; // `bet`(1)
    QWidget* drop_marker_ = nullptr;
    QPushButton* bet_button_ = nullptr;
    QPushButton* deal_button_ = nullptr;
    QPushButton* draw_button_ = nullptr;
    PayoffFrame* payoffs_ = nullptr;
    QAction* bet_item_ = nullptr;
    QAction* deal_item_ = nullptr;
    QAction* draw_item_ = nullptr;
};

} // namespace jkv::poker
