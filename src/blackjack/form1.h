#pragma once

// The blackjack table window: felt, shoe and cards, two wager areas, score labels, the control
// panel and the menus, on the shared table-window base. It orchestrates a deal; the rules it
// plays by are in rules.h and controls.h.

#include "blackjack/controls.h"
#include "blackjack/strategy_chart.h"
#include "cards/deck.h"
#include "chips/table_window.h"

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace jkv {
class CardFelt;
class CardPicture;
} // namespace jkv

namespace jkv::blackjack {

struct Announcement;
struct Totals;

enum class InsuranceState { None, Taken, Paid };

class Form1 : public TableWindow {
    Q_OBJECT
  public:
    Form1();

    // --- the deal, the dealer and settlement
    // ------------------------------------------------------
    void deal();
    Totals score_hand(int h);
    void dealer_play();
    void settle_deal();
    void pay_hand();
    void lose_hand();
    void push_hand();
    void pay_all_hands();
    void new_deal();

    // --- the player's actions on current_hand
    // --------------------------------------------------------
    void hit();
    void stand();
    void double_down();
    void split_hand();

    // --- window commands ----------------------------------------------------------------------
    void ask_wager();
    void new_game() override;
    // The Window menu: F5 to F9 show a chart, F12 hides it.
    void show_chart(const QString& name);

    // Controls, named as the table names them.
    Picture* table = nullptr; // the felt
    CardFelt* felt = nullptr; // card(k), shadow(k), card_clip inside the felt
    QLabel* Shoe = nullptr;   // "Deal" over the shoe
    QWidget* bet_circle = nullptr;
    std::array<QLabel*, 3> bet{};          // 1 and 2
    std::array<QLabel*, 3> Player_count{}; // 0 dealer, 1 hand one, 2 hand two
    QLabel* insurance_label = nullptr;
    QPushButton* c_bet = nullptr;
    QPushButton* C_deal = nullptr;
    QPushButton* C_hit = nullptr;
    QPushButton* c_stand = nullptr;
    QPushButton* c_split = nullptr;
    QPushButton* C_double = nullptr;
    QAction* M_Bet = nullptr;
    QAction* M_Deal = nullptr;
    QAction* M_Hit = nullptr;
    QAction* M_Stand = nullptr;
    QAction* m_split = nullptr;
    QAction* Double_Down = nullptr;
    QAction* baccarat = nullptr;
    QAction* Poker = nullptr;
    QAction* Roulete = nullptr;
    QAction* Slots = nullptr;
    QAction* HS_Hard = nullptr;
    QAction* HS_Soft = nullptr;
    QAction* Splitting_Pairs = nullptr;
    QAction* DD_Hard = nullptr;
    QAction* DD_Soft = nullptr;
    QAction* Window_hide = nullptr;

    // The strategy chart, while it is loaded.
    Form2* chart() const { return static_cast<Form2*>(chart_window()); }

    // --- state of the deal
    // ------------------------------------------------------------------------
    Deck deck;
    std::array<int, 3> card_count{};
    int current_hand = 1;
    InsuranceState insurance_state = InsuranceState::None;
    bool doubled = false;
    bool deal_active = false;
    double saved_panel_left = 0;
    std::array<int, 3> chips_on_bet{};

    // The amount of insurance bought (the tag of insurance_label).
    Money insurance_amount() const;
    Money wager(int h) const;

  protected:
    OptionsSetup options_setup() const override;
    void apply_options() override;
    WagerArea* double_click_area() override;
    void wager_placed(WagerArea& area, WagerSource how) override;
    void stacks_built() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_felt();
    void build_control_panel();
    void build_play_menu();
    void build_window_menu();

    // What a user command runs through: a step of play, ignored while another is still running.
    void user_command(const std::function<void()>& command);
    void card_pressed(int element, Qt::MouseButton button);

    void apply_controls(Moment m, bool pair = false, bool auto_bet = false);
    int clickable_element(Clickable c) const;
    void set_deal_enabled(bool on);
    void set_bet_enabled(bool on);

    void announce(const Announcement& a);
    void offer_insurance();
    void settle_insurance(int dealer_starting_total);
    void clear_insurance();
    void turn_hole_card_over();
    void start_hand_two();
    // New's steps: both hands and their wagers gone, the next deal prepared, bankroll 10000.
    void start_afresh();
    std::vector<int> hand_values(int h) const;
    void clear_hand(int h);
    void clear_score_labels();
    void set_score_caption(int h, const QString& caption);
    CardPicture* make_card(int element);
    void deal_to(int element, int code, double left, double top, int moves = 10);
    static int base_of(int h);
    WagerArea& area_of(int h);

    // Counts the deals begun, so that a deal knows when a deal begun inside it took over.
    int deal_serial_ = 0;
};

} // namespace jkv::blackjack
