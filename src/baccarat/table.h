#pragma once

// The baccarat table window `Form40`: the felt with the shoe, the PLAYER, BANKER and TIE wager
// areas, the two hands and their counts, and the menus. The coup's rules are in coup.h; this
// window deals the cards they ask for, shows them and settles the wagers.

#include "baccarat/rules_chart.h"
#include "cards/card_felt.h"
#include "cards/deck.h"
#include "chips/table_window.h"

#include <array>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;

namespace jkv {
class Picture;
}

namespace jkv::baccarat {

class Form40 : public TableWindow {
    Q_OBJECT
  public:
    Form40();
    ~Form40() override;

    // The coup: deals, draws by the rules and settles. Ignored while a coup is under way.
    void deal_coup();
    // Compares the hands, announces the result, pays the winning wager, then new_coup().
    void settle_coup();
    // Clears the table after a coup and places the automatic wagers.
    void new_coup();
    // The typed wager of the Bet items and buttons; area 1 PLAYER, 2 BANKER, 3 TIE.
    void wager_prompt(int area);
    // The baccarat total of hand 0 (banker) or 1 (player) from the cards on the felt; refreshes
    // and enables the hand's count label.
    int hand_total(int hand);

    void show_rules_chart(ChartMode mode);
    Form41* rules_chart() const { return static_cast<Form41*>(chart_window()); }

    // Wager area 1..3.
    WagerArea& area(int n) { return wager_area(n - 1); }
    CardFelt& cards() { return *felt_; }
    CardPicture* card(int element) const { return felt_->card(element); }

    // Controls.
    Picture* table = nullptr;
    QLabel* Shoe = nullptr;
    std::array<QLabel*, 4> bet{};         // 1..3
    std::array<QWidget*, 4> bet_circle{}; // 1..3
    std::array<QLabel*, 2> Player_count{};
    QPushButton* c_bet_player = nullptr;
    QPushButton* C_bet_banker = nullptr;
    QPushButton* C_bet_Tie = nullptr;
    QPushButton* C_deal = nullptr;

    // Menu items.
    QMenu* M_Bet = nullptr;
    QAction* Bet_Player = nullptr;
    QAction* Bet_Banker = nullptr;
    QAction* Bet_Tie = nullptr;
    QAction* M_Deal = nullptr;
    QAction* Play_Rules = nullptr;
    QAction* Play_stood = nullptr;
    QAction* Play_Drew = nullptr;
    QAction* Window_hide = nullptr;

    // State.
    Deck deck;
    std::array<int, 2> card_count{};
    int third_card_value = 0;
    bool coup_dealt = false;
    int last_area = 1;

  protected:
    void new_game() override;
    void chip_dropped(int k, QWidget* target, QPoint at) override;
    void chip_double_clicked(int k) override;
    WagerArea* double_click_area() override;
    TwipsPoint placed_chip_position(const WagerArea& area, QPoint at, WagerSource how) override;
    void wager_placed(WagerArea& area, WagerSource how) override;
    OptionsSetup options_setup() const override;
    void apply_options() override;

  private:
    void build_felt();
    void build_control_panel();
    void build_menus();
    void deal_to(int hand);
    std::vector<int> hand_codes(int hand) const;
    void lock_for_coup();
    void enable_dealing();
    void set_bet_menu_enabled(bool enabled);
    void set_bet_buttons_enabled(bool enabled);
    void show_counts(bool shown);
    void blank_count(int hand);
    void pay(Money amount);
    void deal_from_shoe();

    std::unique_ptr<CardFelt> felt_;
    // Counts the resets of the table, so that a coup whose table was reset while its message
    // was up (New Game) is not settled a second time.
    unsigned coup_serial_ = 0;
};

} // namespace jkv::baccarat
