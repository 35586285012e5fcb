// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The blackjack table window: felt, shoe and cards, two wager areas, score labels, the control
// panel and the menus, on the shared table-window base. The round itself is BlackjackRound: the
// window forwards the player's commands to it and renders what it reports.

#include "blackjack/action_hint.h"
#include "blackjack/blackjack_round.h"
#include "blackjack/strategy_chart.h"
#include "chips/table_window.h"
#include "history/round_record.h"
#include "shell/preferences.h"
#include "shell/task.h"

#include <array>
#include <deque>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace jkv {
class CardFelt;
class CardPicture;
} // namespace jkv

namespace jkv::blackjack {

class DiscardHolder;

class BlackjackWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit BlackjackWindow(Player& player);
    ~BlackjackWindow() override;

    // The round on the table: its hands, the dealer's up card, the cards dealt so far and what
    // the player may do now.
    const BlackjackRound& round() const { return round_; }
    ActionHint& hint() { return *hint_; }
    // The trainer of this table now (from the options); set_trainer is what the options' OK does.
    const Trainer& trainer() const { return trainer_; }
    void set_trainer(const Trainer& trainer);
    // The plays of the deal so far, as the deal's record will keep them.
    std::vector<history::DecisionRecord> decisions_made() const;
    // The strategy chart, while it is loaded.
    StrategyChart* chart() const { return static_cast<StrategyChart*>(chart_window()); }

  protected:
    void new_game() override;
    OptionsSetup options_setup() const override;
    void apply_options() override;
    WagerArea* double_click_area() override;
    WageringRound& wagering() override { return round_; }
    void render_round() override { render_instant(); }
    void wager_placed(WagerArea& area, WagerSource how) override;
    void stacks_built() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Command = bool (BlackjackRound::*)();

    void build_felt();
    void build_control_panel();
    void build_play_menu();
    void build_window_menu();

    // A player's command: forwarded to the round as a step of play; what it reports is rendered.
    void play(Command command);
    void play_from_panel(Command command);
    void bet_command(bool from_the_panel);
    Task<> command_step(Command command);
    // The play weighed against the best one: asked about first when the trainer finds it costly
    // (nothing when the player withdraws it), and kept for the deal's record.
    Task<std::optional<Command>> weigh_play(Command command);
    std::vector<history::DecisionRecord> take_decisions();
    Task<> bet_step();
    Task<> from_panel(Task<> command);
    Task<> new_game_step();
    void show_chart(const QString& name);
    void card_pressed(int element, Qt::MouseButton button);

    // Rendering the round's events in order: at once, or waiting for a message, a cue or an
    // answer.
    Task<> render();
    void render_instant();
    void take_round_events();
    static bool is_instant(const RoundEvent& e);
    Task<> render_waiting(RoundEvent e);
    void render_now(const RoundEvent& e);
    Task<> announce(Announcement a);
    Task<> finish_deal();
    void wager_if_automatic();

    // What the felt shows.
    static int element_of(CardPlace place);
    static std::pair<double, double> position_of(CardPlace place);
    CardPicture* make_card(int element);
    void show_card(const CardDealt& dealt);
    void move_card_to_hand_two(int code);
    void turn_hole_card_over(int code);
    void clear_hand(int h);
    void show_score(int h, const std::optional<Totals>& t);
    void set_score_caption(int h, const QString& caption);
    void clear_score_labels();
    // The hand's cards in the accessibility tree: its owner and, while the table shows it, its
    // score.
    void name_card_group(int h);
    std::vector<QWidget*> hand_cards(int h) const;
    void show_insurance(const std::optional<Money>& amount);
    void apply_controls(const ControlsChanged& c);
    // After a deal, the focus goes to the first play control enabled, once the panel takes it.
    void focus_play_control();
    void set_deal_enabled(bool on);
    void set_bet_enabled(bool on);
    void start_hand_two();
    WagerArea& area_of(int h);

    BlackjackRound round_;
    ActionHint* hint_ = nullptr; // owned by the felt
    Trainer trainer_;
    // The deal's plays, each with the work on its figures, until the deal is recorded.
    struct PlayMade {
        std::shared_ptr<AdviceJob> job;
        Allowed allowed;
        Action chosen;
        Money first_wager;
    };
    std::vector<PlayMade> plays_;
    // Reported by the round and not rendered yet.
    std::deque<RoundEvent> pending_;
    // A deal has started and its first play control has not had the focus yet.
    bool deal_focus_pending_ = false;

    Picture* felt_table_ = nullptr;           // `table`
    CardFelt* felt_ = nullptr;                // card(k), shadow(k), card_clip inside the felt
    QLabel* shoe_label_ = nullptr;            // "Deal" over the shoe
    DiscardHolder* discard_holder_ = nullptr; // the played cards on the rail
    QWidget* bet_circle_ = nullptr;
    std::array<QLabel*, 2> wager_labels_{};         // hand one, hand two
    std::array<QLabel*, 3> score_labels_{};         // dealer, hand one, hand two
    std::array<AccessibleGroup*, 3> card_groups_{}; // the same hands' cards
    QLabel* insurance_label_ = nullptr;

    QPushButton* bet_button_ = nullptr;
    QPushButton* deal_button_ = nullptr;
    QPushButton* hit_button_ = nullptr;
    QPushButton* stand_button_ = nullptr;
    QPushButton* split_button_ = nullptr;
    QPushButton* double_button_ = nullptr;
    QAction* bet_item_ = nullptr;
    QAction* deal_item_ = nullptr;
    QAction* hit_item_ = nullptr;
    QAction* stand_item_ = nullptr;
    QAction* split_item_ = nullptr;
    QAction* double_item_ = nullptr;

    // The control panel's left (pixels) from when it moved beside hand two until the deal is over.
    std::optional<int> saved_panel_left_;
};

} // namespace jkv::blackjack
