/*
 * Drives the baccarat table window as a user would, by buttons, menus, keys and mouse, with cards,
 * random numbers and prompt answers queued beforehand. A wager has to be placed before the deal
 * controls work, and one deal request runs the whole coup before it returns: cards, message,
 * payment, and a new_coup that clears the felt. What lies on the table during a coup is therefore
 * read in handlers of the announced signal. Bankroll and options live in shared(), which the
 * window and the tests both change.
 */
#include "baccarat/table.h"

#include "baccarat/coup.h"
#include "chips/picture.h"
#include "shell/options_dialog.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/twips.h"
#include "support/announcement_spy.h"
#include "support/menu_texts.h"
#include "support/table_fixture.h"

#include "support/printing.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include <gtest/gtest.h>

namespace jkv::baccarat {
namespace {

using jkv::testing::TableFixture;

// Codes of the club suit by rank; the suit plays no part, but a deck holds each code once.
constexpr int kAce = 0, k2 = 1, k3 = 2, k4 = 3, k5 = 4, k6 = 5, k7 = 6, k8 = 7, k9 = 8, kQueen = 11,
              kKing = 12;
// A suit is a block of thirteen codes, so this gives the same rank in the next suit. It lets a
// script hold two cards of one rank, such as aces 0 and 13, without repeating a code.
constexpr int of_diamonds(int club) {
    return club + 13;
}

// Runs a set-up step before the table window loads (settings read at load).
struct Before {
    explicit Before(const std::function<void()>& step) { step(); }
};
// Base classes are constructed in the order listed, so Before has to stand ahead of Form40: the
// step is then finished before the window's constructor runs.
struct PreparedTable : Before, Form40 {
    explicit PreparedTable(const std::function<void()>& step) : Before(step) {}
};

void no_changes() {}

// Gives each test its own table window. Derived fixtures pass a function that changes the shared
// settings; it is run while fx is built, after the sound device is opened and before the window
// exists.
struct BaccaratTable : ::testing::Test {
    explicit BaccaratTable(const std::function<void()>& settings = no_changes)
        : fx([&] {
              open_sound_device();
              settings();
          }) {}

    // Declared first because w and messages are initialised from it. Members are destroyed in
    // reverse order, so the spy goes before the window it listens to.
    TableFixture<PreparedTable> fx;
    Form40& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};

    // In lower case because the spelling of a cue varies between outcomes, as in bigCheer and
    // bigcheer.
    QStringList cues() const { return fx.sound.cue_names_in_lower_case(); }
    // Queues the codes that the coming draws take, in dealing order.
    void script(std::initializer_list<int> codes) { fx.random.push_cards(codes); }
    void type_wager(QPushButton* button, const QString& answer) {
        fx.prompts.answer(answer);
        button->click();
    }
    using Place = std::pair<double, double>;
    // A missing card gives -1, -1, which fails the comparison with the expected places instead of
    // dereferencing null.
    Place card_place(int element) {
        CardPicture* c = w.card(element);
        return c ? Place{c->left(), c->top()} : Place{-1, -1};
    }
    // Chips in the stacks go up to number 30, and chips placed on the table count from 101. The
    // result is null for a placed chip that has been cleared away.
    ChipWidget* coin(int k) { return w.chips().coin(k); }
};

// Before any wager, betting is open while the Deal item, the Deal button and the shoe are off.
TEST_F(BaccaratTable, LoadsReadyForBetting) {
    EXPECT_EQ(w.windowTitle(), "Baccarat");
    EXPECT_EQ(w.table_id(), "form40");
    EXPECT_TRUE(w.M_Bet->menuAction()->isEnabled());
    for (QPushButton* b : {w.c_bet_player, w.C_bet_banker, w.C_bet_Tie})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(w.M_Deal->isEnabled());
    EXPECT_FALSE(w.C_deal->isEnabled());
    EXPECT_FALSE(w.card(0)->isEnabled());
    EXPECT_FALSE(w.Shoe->isVisible());
    EXPECT_TRUE(w.table->isEnabled());
    EXPECT_FALSE(w.coup_dealt);
    EXPECT_EQ(w.last_area, 1);
    EXPECT_EQ(w.deck.cards_left(), 52);
    EXPECT_EQ(w.stake_label->text(), "10000");
    EXPECT_EQ(w.chips().stack_count(), 30);
    // Areas are indexed from 1: player, banker, tie. The amount label starts as a single blank,
    // whereas after a coup it is empty.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(w.bet[n]->text(), " ");
        EXPECT_EQ(w.area(n).amount(), Money());
    }
    EXPECT_EQ(w.bet[1]->accessibleName(), "Player wager, no wager");
    EXPECT_EQ(w.bet[1]->geometry(), px_rect(3480, 2880, 2475, 1155));
    EXPECT_EQ(w.bet[2]->geometry(), px_rect(3525, 1335, 2475, 1410));
    EXPECT_EQ(w.bet[3]->geometry(), px_rect(3840, 135, 1935, 975));
    EXPECT_EQ(w.card(0)->pos(), px_point(6795, 330));
    EXPECT_EQ(w.card(0)->accessibleName(), "Shoe");
    // Card Scoring is off after a reset: the counts are hidden.
    EXPECT_FALSE(w.Player_count[0]->isVisible());
    EXPECT_FALSE(w.Player_count[1]->isVisible());
    // With a wave device the Sounds item is enabled and ticked.
    EXPECT_TRUE(w.Sound->isEnabled());
    EXPECT_TRUE(w.Sound->isChecked());
}

TEST_F(BaccaratTable, MenusAndShortcuts) {
    struct Item {
        QAction* action;
        const char* text;
        QKeySequence keys;
    } items[] = {
        {w.Bet_Player, "&Player", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {w.Bet_Banker, "&Banker", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {w.Bet_Tie, "&Tie", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {w.M_Deal, "&Deal", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {w.Play_Rules, "Player Rules", QKeySequence(Qt::Key_F7)},
        {w.Play_stood, "Banker Rules (Player Stood)", QKeySequence(Qt::Key_F8)},
        {w.Play_Drew, "Banker Rules(Player Drew)", QKeySequence(Qt::Key_F9)},
        {w.Window_hide, "Hide", QKeySequence(Qt::SHIFT | Qt::Key_F12)},
        {w.New_Game, "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {w.Help_Game, "&Help", QKeySequence(Qt::Key_F1)},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.action->text(), i.text);
        EXPECT_EQ(i.action->shortcut(), i.keys) << i.text;
    }
    EXPECT_EQ(w.M_Bet->title(), "&Bet");
    EXPECT_EQ(jkv::testing::item_texts(w.menuBar()),
              QStringList({"&Game", "&Play", "&Options", "&Window", "&Help"}));
    EXPECT_EQ(jkv::testing::item_texts(w.game_menu()),
              QStringList({"&New", "&Blackjack", "&Poker", "&Roulette", "&Slots", "-", "E&xit"}));
    ASSERT_NE(w.card_select, nullptr);
    EXPECT_EQ(w.card_select->text(), "&Cardbacks");
    QStringList panel;
    for (QPushButton* b : {w.c_bet_player, w.C_bet_banker, w.C_bet_Tie, w.C_deal})
        panel << b->text();
    EXPECT_EQ(panel, QStringList({"Bet &Player", "Bet &Banker", "Bet &Tie", "&Deal"}));
}

// One coup from the first four cards to the message; codes in dealing order (player, banker,
// player, banker, then any third cards).
struct CoupCase {
    const char* what;
    std::initializer_list<int> codes;
    const char* message;
    int banker_cards, player_cards;
};

// The cases share one window, so each coup also needs the previous one to have cleared the felt
// and reopened betting. In the third case 6, 2, K, 3, 4 gives the player 6 + 0 = 6, who stands,
// and the banker 2 + 3 = 5, who draws the 4 and wins with 9.
TEST_F(BaccaratTable, CoupsDrawByTheRules) {
    const CoupCase cases[] = {
        {"banker 9 against player 8", {k3, k9, k5, kKing}, "Banker Wins with a\nNatural 9!", 2, 2},
        {"banker 8 against player 9", {k9, k3, kKing, k5}, "Player Wins with a Natural 9!", 2, 2},
        {"player 6 stands, banker 5 draws",
         {k6, k2, kKing, k3, k4},
         "Banker Wins\n 9 Over 6",
         3,
         2},
        {"player's third card an 8, banker 3 stands",
         {kAce, k3, of_diamonds(kAce), kKing, k8},
         "Banker Wins\n 3 Over 0",
         2,
         3},
        {"player's third card a king, banker 3 draws",
         {kAce, k3, of_diamonds(kAce), kKing, of_diamonds(kKing), k4},
         "Banker Wins\n 7 Over 2",
         3,
         3},
        {"player's third card a king, banker 4 stands",
         {kAce, k4, of_diamonds(kAce), kKing, of_diamonds(kKing)},
         "Banker Wins\n 4 Over 2",
         2,
         3},
        {"player's third card a king, banker 5 stands",
         {kAce, k5, of_diamonds(kAce), kKing, of_diamonds(kKing)},
         "Banker Wins\n 5 Over 2",
         2,
         3},
        {"player's third card a king, banker 6 stands",
         {kAce, k6, of_diamonds(kAce), kKing, of_diamonds(kKing)},
         "Banker Wins\n 6 Over 2",
         2,
         3},
        {"queen-nine is a natural", {kQueen, kKing, k9, k5}, "Player Wins with a Natural 9!", 2, 2},
        {"king-five-four is no natural (banker)",
         {k7, kKing, of_diamonds(kKing), k5, k4},
         "Banker Wins\n 9 Over 7",
         3,
         2},
        {"king-five-four is no natural (player)",
         {kKing, k7, k5, of_diamonds(kKing), k4},
         "Player Wins 9 Over 7",
         2,
         3},
    };
    for (const CoupCase& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        type_wager(w.c_bet_player, "10");
        script(c.codes);
        std::vector<Place> places;
        std::vector<int> codes;
        int banker_cards = 0, player_cards = 0;
        // Runs inside the deal, while the cards still lie on the felt. They are gone once
        // trigger() returns, so counts, places and codes are copied here.
        QObject::connect(&w, &TableWindow::announced, &w, [&] {
            banker_cards = w.card_count[kBanker];
            player_cards = w.card_count[kPlayer];
            for (int element : w.cards().elements()) {
                places.push_back(card_place(element));
                codes.push_back(w.cards().card_code(element));
            }
        });
        w.M_Deal->trigger();
        // The handler refers to variables of this pass of the loop. Left connected, it would write
        // to them after their end when the next coup is announced.
        QObject::disconnect(&w, &TableWindow::announced, &w, nullptr);

        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join("|").toStdString();
        EXPECT_EQ(messages.texts().last(), c.message);
        // A card left in the script would mean that a hand drew fewer cards than the case expects.
        EXPECT_EQ(fx.random.remaining(), 0u);
        EXPECT_EQ(banker_cards, c.banker_cards);
        EXPECT_EQ(player_cards, c.player_cards);
        // Banker cards are elements 1.., player cards 21..; each lands 200 right and down.
        std::vector<Place> expected_places;
        for (int i = 0; i < c.banker_cards; ++i)
            expected_places.push_back({3800.0 + 200 * i, 1000.0 + 200 * i});
        for (int i = 0; i < c.player_cards; ++i)
            expected_places.push_back({600.0 + 200 * i, 400.0 + 200 * i});
        EXPECT_EQ(places, expected_places);
        const std::vector<int> dealt(c.codes);
        // The deal alternates and starts with the player, so positions 1 and 3 are the banker's
        // and 0 and 2 the player's.
        std::vector<int> expected_codes{dealt[1], dealt[3]};
        std::vector<int> player_codes{dealt[0], dealt[2]};
        // Position 4 is the player's only if the player drew at all. With A, 3, A, K, K, 4 the
        // fifth card, a king, goes to the player and the 4 to the banker; with 6, 2, K, 3, 4 the
        // fifth goes to the banker.
        for (std::size_t i = 4; i < dealt.size(); ++i)
            // The player's third card comes before the banker's.
            (c.player_cards == 3 && i == 4 ? player_codes : expected_codes).push_back(dealt[i]);
        expected_codes.insert(expected_codes.end(), player_codes.begin(), player_codes.end());
        EXPECT_EQ(codes, expected_codes);
        // new_coup has cleared the felt again.
        EXPECT_TRUE(w.cards().elements().empty());
        EXPECT_FALSE(w.coup_dealt);
    }
}

TEST_F(BaccaratTable, DealtCardsAreNamedAndCountsShown) {
    shared().Card_Scoring = 1;
    w.Game_Options->trigger(); // the dialog shows the setting; OK applies it
    auto* dialog = w.findChild<Wave*>();
    ASSERT_NE(dialog, nullptr);
    dialog->Command2->click();
    type_wager(w.C_bet_banker, "10");
    // The king of hearts is 12 + 26, two suits on from clubs. The player gets queen and 9 for a
    // count of 9, the banker king and 5 for a count of 5.
    script({kQueen, kKing + 26, k9, k5});
    QStringList names;
    QString banker_count, player_count, count_name;
    bool counts_visible = false;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        for (int element : w.cards().elements())
            names << w.card(element)->accessibleName();
        banker_count = w.Player_count[kBanker]->text();
        player_count = w.Player_count[kPlayer]->text();
        count_name = w.Player_count[kPlayer]->accessibleName();
        // Enabled by the count itself (the locked felt disables everything on it meanwhile).
        counts_visible = w.Player_count[0]->isVisible() && w.Player_count[1]->isVisible() &&
                         !w.Player_count[0]->testAttribute(Qt::WA_ForceDisabled);
    });
    w.M_Deal->trigger();
    EXPECT_EQ(names, QStringList({"King of Hearts", "5 of Clubs", "Queen of Clubs", "9 of Clubs"}));
    EXPECT_EQ(banker_count, "5    ");
    EXPECT_EQ(player_count, "9    ");
    EXPECT_EQ(count_name, "Player count, 9");
    EXPECT_TRUE(counts_visible);
    EXPECT_EQ(w.Player_count[0]->text(), ""); // blanked by new_coup
}

// The count labels are filled in whether or not they are shown: the banker's 9 + 0 is written to a
// label that stays hidden.
TEST_F(BaccaratTable, CardScoringOffStillComputesTheCounts) {
    type_wager(w.C_bet_banker, "10");
    script({k3, k9, k5, kKing});
    QString banker_count;
    // Starts as true so that the test fails if the handler does not run.
    bool visible = true;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        banker_count = w.Player_count[kBanker]->text();
        visible = w.Player_count[kBanker]->isVisible() || w.Player_count[kPlayer]->isVisible();
    });
    w.M_Deal->trigger();
    EXPECT_EQ(banker_count, "9    ");
    EXPECT_FALSE(visible);
}

TEST_F(BaccaratTable, OptionsDialogHasTheBaccaratSetUp) {
    shared().Card_Scoring = 1;
    w.Game_Options->trigger();
    auto* dialog = w.findChild<Wave*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Card_Scoring_Box->isVisible());
    EXPECT_EQ(dialog->Frame3->width(), px(4935));
    EXPECT_TRUE(dialog->BP->isVisible());
    EXPECT_FALSE(dialog->Auto_Deal->isVisible());
    dialog->Command2->click();
    EXPECT_TRUE(w.Player_count[0]->isVisible());
    EXPECT_TRUE(w.Player_count[1]->isVisible());

    // Opening the options again has to bring up the same dialog object, since the pointer found
    // the first time is used for this round too.
    w.Game_Options->trigger();
    dialog->Card_Scoring_Box->setChecked(false);
    dialog->Command2->click();
    EXPECT_EQ(shared().Card_Scoring, 0);
    EXPECT_FALSE(w.Player_count[0]->isVisible());
    EXPECT_FALSE(w.Player_count[1]->isVisible());
}

// Follows the money through the window: a wager leaves the bankroll when placed, and the payment,
// stake included, comes with the settlement. A player wager of 10 goes 10000, 9990, 10010; a
// banker wager of 25 goes 10000, 9975, 10023.75.
TEST_F(BaccaratTable, SettlesTheWagers) {
    struct Case {
        const char* what;
        const char* player;
        const char* banker;
        const char* tie;
        std::initializer_list<int> codes;
        Money bankroll_after; // started from 10000
        // The stake label shows whole dollars and drops the cents, so 10023.75 appears as 10023.
        const char* figure;
        const char* last_cue;
    } cases[] = {
        {"tie with wagers only on player and banker",
         "10",
         "25",
         nullptr,
         {k6, of_diamonds(k6), kKing, of_diamonds(kKing)},
         Money::dollars(10000 - 35),
         "9965",
         "ahh"},
        {"banker 25 wins 48.75",
         nullptr,
         "25",
         nullptr,
         {k3, k9, k5, kKing},
         Money::dollars(10000 - 25) + Money::cents(4875),
         "10023",
         "bigcheer"},
        {"banker wins with only a player wager",
         "10",
         nullptr,
         nullptr,
         {k3, k9, k5, kKing},
         Money::dollars(10000 - 10),
         "9990",
         "ahh"},
        {"tie 10 wins 100",
         nullptr,
         nullptr,
         "10",
         {k6, of_diamonds(k6), kKing, of_diamonds(kKing)},
         Money::dollars(10000 - 10 + 100),
         "10090",
         "bigcheer"},
        {"player 10 wins even money",
         "10",
         nullptr,
         nullptr,
         {kKing, k7, k5, of_diamonds(kKing), k4},
         Money::dollars(10000 + 10),
         "10010",
         "ooh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case has changed the bankroll and left its cues behind, so both are reset
        // to keep the cases independent.
        shared().Bankroll = Money::dollars(10000);
        fx.sound.started.clear();
        if (c.player)
            type_wager(w.c_bet_player, c.player);
        if (c.banker)
            type_wager(w.C_bet_banker, c.banker);
        if (c.tie)
            type_wager(w.C_bet_Tie, c.tie);
        script(c.codes);
        w.C_deal->click();
        EXPECT_EQ(shared().Bankroll, c.bankroll_after) << shared().Bankroll.to_text();
        EXPECT_EQ(w.stake_label->text(), c.figure);
        ASSERT_FALSE(cues().isEmpty());
        EXPECT_EQ(cues().last(), c.last_cue) << cues().join(",").toStdString();
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(w.area(n).amount(), Money()) << n;
            EXPECT_EQ(w.bet[n]->text(), "") << n;
        }
        EXPECT_TRUE(w.C_deal->isEnabled() == false);
        EXPECT_TRUE(w.Control_Panel->isEnabled());
    }
}

// The panel is locked while the message is up and open again once the deal returns. The cue for
// the result comes before the one that depends on the wagers.
TEST_F(BaccaratTable, AnnouncesWithTheCuesInOrder) {
    type_wager(w.C_bet_Tie, "10");
    script({k6, of_diamonds(k6), kKing, of_diamonds(kKing)});
    bool panel_enabled = true;
    QObject::connect(&w, &TableWindow::announced, &w,
                     [&] { panel_enabled = w.Control_Panel->isEnabled(); });
    w.C_deal->click();
    EXPECT_FALSE(panel_enabled);
    EXPECT_TRUE(w.Control_Panel->isEnabled());
    EXPECT_EQ(messages.texts().last(), "A tie! 6 to 6!");
    EXPECT_EQ(messages.last().at(1).toInt(), 48);
    EXPECT_EQ(cues(), QStringList({"bac1", "bigcheer"}));
}

// A deal request made while the message is shown must not draw cards or start another coup. The
// handler tries the direct call, the menu item and a click on the shoe, all from within the
// running deal.
TEST_F(BaccaratTable, SecondDealRequestDoesNothing) {
    type_wager(w.C_bet_banker, "25");
    script({k3, k9, k5, kKing});
    // Not a possible number of draws, so a handler that does not run cannot pass for one that drew
    // nothing.
    int draws_during_message = -1;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        const int before = fx.random.draws;
        w.deal_coup();
        w.M_Deal->trigger();
        fx.click(w.card(0));
        draws_during_message = fx.random.draws - before;
    });
    fx.click(w.card(0));
    EXPECT_EQ(draws_during_message, 0);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 25) + Money::cents(4875));
}

TEST_F(BaccaratTable, ShoeBeforeAnyWagerDoesNothing) {
    fx.click(w.card(0));
    EXPECT_EQ(fx.random.draws, 0);
    EXPECT_TRUE(messages.isEmpty());
}

// A typed wager may include a fraction of a dollar. After 12.5 the bankroll is 9987.50 and the
// label shows 9987. The wager switches on the Deal item, the button and the shoe with its prompt,
// and the betting menu stays open for more.
TEST_F(BaccaratTable, TypedWagerOnTheTieArea) {
    fx.prompts.answer("12.5");
    w.Bet_Tie->trigger();
    ASSERT_EQ(fx.prompts.inputs_asked.size(), 1u);
    const auto& asked = fx.prompts.inputs_asked[0];
    EXPECT_EQ(asked.title, "Baccarat");
    EXPECT_EQ(asked.default_text, "25");
    EXPECT_EQ(asked.prompt, "Enter your wager on a TIE in dollars. You may also place a bet by "
                            "'DRAGGING' a TOP CHIP into the WAGER AREA or 'DOUBLE CLICKING' a TOP "
                            "CHIP.\r\n White = 10; Red = 25; Blue = 50");
    EXPECT_EQ(w.bet[3]->text(), "Bet = 12.5");
    EXPECT_EQ(w.bet[3]->accessibleName(), "Tie wager, 12.5 dollars");
    EXPECT_EQ(shared().Bankroll, Money::cents(998750));
    EXPECT_EQ(w.stake_label->text(), "9987");
    EXPECT_TRUE(w.M_Deal->isEnabled());
    EXPECT_TRUE(w.C_deal->isEnabled());
    EXPECT_TRUE(w.card(0)->isEnabled());
    EXPECT_TRUE(w.Shoe->isVisible());
    EXPECT_TRUE(w.M_Bet->menuAction()->isEnabled());
}

TEST_F(BaccaratTable, PromptsNameTheirArea) {
    struct Case {
        QPushButton* button;
        const char* opening;
    } cases[] = {{w.c_bet_player, "Enter your wager on the PLAYER in dollars. "},
                 {w.C_bet_banker, "Enter your wager on the BANKER in dollars. "}};
    for (const Case& c : cases) {
        // Cancelling is enough, because the prompt text is recorded all the same and no wager is
        // needed here.
        fx.prompts.cancel();
        c.button->click();
        EXPECT_TRUE(fx.prompts.inputs_asked.back().prompt.startsWith(c.opening));
    }
}

// Text that is no number, an empty answer, a zero and a cancelled prompt end alike: a message, no
// wager, an unchanged bankroll and Deal still off. Four attempts give four messages.
TEST_F(BaccaratTable, NoWagerLeavesTheDealControlsAlone) {
    for (const char* answer : {"abc", "", "0"}) {
        fx.prompts.answer(answer);
        w.C_bet_banker->click();
    }
    fx.prompts.cancel();
    w.C_bet_banker->click();
    EXPECT_EQ(messages.texts(), QStringList(4, "No Wager Placed!"));
    EXPECT_EQ(messages.last().at(1).toInt(), 64);
    EXPECT_FALSE(w.M_Deal->isEnabled());
    EXPECT_FALSE(w.Shoe->isVisible());
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000));
}

// Switches on an automatic wager of 25 on the banker. It goes in through the settings step so that
// it is in place when the window loads. The amount is held as text.
struct AutoBankerTable : BaccaratTable {
    AutoBankerTable()
        : BaccaratTable([] {
              shared().Use_Auto_Bet = -1;
              shared().Auto_Bet_Dollar = "25";
              shared().Bet_On_Banker = 1;
          }) {}
};

TEST_F(AutoBankerTable, EveryCoupStartsWithTheBankerWager) {
    // Coming to the table places none; the first comes with the first new_coup.
    EXPECT_EQ(w.area(kBankerArea).amount(), Money());
    type_wager(w.c_bet_player, "10");
    for (int coup = 0; coup < 2; ++coup) {
        SCOPED_TRACE(coup);
        // Read after the wagers for the coming coup have left the bankroll, so only the payment
        // and the next automatic wager are still to come.
        const Money before = shared().Bankroll;
        script({kKing, k2, of_diamonds(kKing), k3, k4, k5}); // player 4, banker 5 + 5 = 0
        // The player wins 4 to 0 in both passes. The first pays 20 for the player's 10 and then
        // takes 25 for the next coup, so the bankroll falls by 5. The second loses the banker
        // wager already taken, pays nothing and takes another 25.
        w.M_Deal->trigger();
        EXPECT_EQ(w.area(kBankerArea).amount(), Money::dollars(25));
        EXPECT_EQ(w.bet[kBankerArea]->text(), "Bet = 25");
        EXPECT_EQ(w.area(kPlayerArea).amount(), Money());
        EXPECT_EQ(w.area(kTieArea).amount(), Money());
        EXPECT_EQ(shared().Bankroll,
                  before + Money::dollars(coup == 0 ? 20 : 0) - Money::dollars(25))
            << shared().Bankroll.to_text();
        EXPECT_FALSE(w.M_Bet->menuAction()->isEnabled());
        EXPECT_FALSE(w.Bet_Banker->isEnabled());
        EXPECT_TRUE(w.c_bet_player->isEnabled());
        EXPECT_TRUE(w.M_Deal->isEnabled());
        EXPECT_TRUE(w.C_deal->isEnabled());
        EXPECT_TRUE(w.card(0)->isEnabled());
        EXPECT_TRUE(w.Shoe->isVisible());
        EXPECT_TRUE(w.isEnabled());
    }
}

// New Game removes the wager typed on the tie, but the table starts again with the automatic one
// on the banker.
TEST_F(AutoBankerTable, NewGameKeepsTheAutomaticWager) {
    type_wager(w.C_bet_Tie, "10");
    // Set to 0 so that the count below is New Game's own, whatever loading the table added.
    fx.random.reseeds = 0;
    w.New_Game->trigger();
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000));
    EXPECT_EQ(w.area(kBankerArea).amount(), Money::dollars(25));
    EXPECT_EQ(w.area(kTieArea).amount(), Money());
    EXPECT_EQ(fx.random.reseeds, 1);
    EXPECT_EQ(w.chips().stack_count(), 30);
}

struct AutoZeroTable : BaccaratTable {
    AutoZeroTable()
        : BaccaratTable([] {
              shared().Use_Auto_Bet = -1;
              shared().Auto_Bet_Dollar = "0";
              shared().Bet_On_Player = 1;
          }) {}
};

// New Game is a moment when an automatic wager is placed, so it shows that an amount of 0 counts
// as none: Deal stays off and the betting menu open.
TEST_F(AutoZeroTable, NoAutomaticWagerOfZero) {
    w.New_Game->trigger();
    EXPECT_EQ(w.area(kPlayerArea).amount(), Money());
    EXPECT_FALSE(w.M_Deal->isEnabled());
    EXPECT_TRUE(w.M_Bet->menuAction()->isEnabled());
}

TEST_F(BaccaratTable, NewGameClearsWagersWithoutRefund) {
    // Coin 30 is a 50 chip, so with the typed 10 there is 60 on the table. The bankroll must come
    // out as exactly 10000, with none of that added.
    fx.drag(coin(30), w.bet[kPlayerArea]);
    type_wager(w.C_bet_Tie, "10");
    // The bankroll is lowered and the stacks are rebuilt from it, so the later checks of 10000 and
    // 30 chips test what New Game sets up.
    shared().Bankroll = Money::dollars(300);
    w.build_chip_stacks();
    w.New_Game->trigger();
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000));
    EXPECT_EQ(w.stake_label->text(), "10000");
    EXPECT_EQ(w.chips().stack_count(), 30);
    EXPECT_EQ(w.chips().placed_count(), 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(w.area(n).amount(), Money());
    EXPECT_FALSE(w.M_Deal->isEnabled());
    // The shoe no longer deals, and its "Deal" prompt goes with it.
    EXPECT_FALSE(w.card(0)->isEnabled());
    EXPECT_FALSE(w.Shoe->isVisible());
}

// A double click sends a chip to last_area, at an offset made from two random numbers, first x and
// then y. Dropping a chip sets last_area; a double click only uses it.
TEST_F(BaccaratTable, DoubleClickedChipsGoWhereTheLastChipWasDropped) {
    // Before any drop: the PLAYER area.
    fx.random.push(0.9);
    fx.random.push(0.9);
    // The two numbers give 0.6 * 0.9 * 2475 = 1336.5 across and 0.6 * 0.9 * 1155 = 623.7 down from
    // the corner of the area, in twips.
    fx.double_click(coin(10));
    EXPECT_EQ(w.area(kPlayerArea).amount(), Money::dollars(10));
    ASSERT_NE(coin(101), nullptr);
    // The offset always comes from the PLAYER area's size: 0.6 of its width and height.
    EXPECT_EQ(coin(101)->pos(), px_point(3480 + 0.6 * 0.9 * 2475, 2880 + 0.6 * 0.9 * 1155));

    // Coin 20 is a 25 chip. Dropping it makes the tie area the target of later double clicks and
    // uses up number 102, so the next chip placed is 103.
    fx.drag(coin(20), w.bet[kTieArea]);
    EXPECT_EQ(w.last_area, kTieArea);
    EXPECT_EQ(w.area(kTieArea).amount(), Money::dollars(25));

    fx.random.push(0.9);
    fx.random.push(0.1); // y raised to 300
    // 0.6 * 0.1 * 1155 is only 69.3, below the least offset of 300, so y becomes 135 + 300. The
    // wager grows from 25 to 35.
    fx.double_click(coin(9));
    EXPECT_EQ(w.area(kTieArea).amount(), Money::dollars(35));
    ASSERT_NE(coin(103), nullptr);
    EXPECT_EQ(coin(103)->pos(), px_point(3840 + 0.6 * 0.9 * 2475, 135 + 300));
    // The amount is written in front of the chips lying on the area.
    EXPECT_GT(w.table->children().indexOf(w.bet[kTieArea]), w.table->children().indexOf(coin(103)));

    // Also in later coups, until a chip is dropped elsewhere.
    script({k3, k9, k5, kKing});
    // The banker wins and the tie wager is lost. The placed chips are cleared and their numbers
    // begin again at 101, but last_area is kept.
    w.M_Deal->trigger();
    fx.random.push(0.5);
    fx.random.push(0.5);
    fx.double_click(coin(8));
    EXPECT_EQ(w.area(kTieArea).amount(), Money::dollars(10));
    EXPECT_EQ(w.area(kPlayerArea).amount(), Money());
    // Still offset by a fraction of the PLAYER area's size.
    ASSERT_NE(coin(101), nullptr);
    EXPECT_EQ(coin(101)->pos(), px_point(3840 + 0.6 * 0.5 * 2475, 135 + 0.6 * 0.5 * 1155));
}

TEST_F(BaccaratTable, DroppedChipLiesWhereReleasedAndLightsTheAreas) {
    fx.press(coin(20));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(w.bet_circle[n]->isVisible()) << n;
    // The point is in pixels relative to the label. Five pixels down is less than 600 twips, which
    // is why the check below uses 600 for y while x counts in full.
    fx.move(w.bet[kBankerArea], {100, 5});
    fx.release(w.bet[kBankerArea], {100, 5});
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(w.bet_circle[n]->isVisible()) << n;
    EXPECT_EQ(w.last_area, kBankerArea);
    EXPECT_EQ(w.bet[kBankerArea]->text(), "Bet = 25");
    EXPECT_EQ(w.bet[kBankerArea]->accessibleName(), "Banker wager, 25 dollars");
    ASSERT_NE(coin(101), nullptr);
    // y below 600 is raised to 600; the chip lies 250 left and 300 up of the point.
    EXPECT_EQ(coin(101)->pos(), px_point(3525 + twips(100) - 250, 1335 + 600 - 300));
    EXPECT_TRUE(w.Shoe->isVisible());

    // A drop on the shoe only returns the chip.
    fx.drag(coin(19), w.card(0));
    EXPECT_TRUE(coin(19)->isVisible());
    EXPECT_EQ(w.chips().placed_count(), 1);
    EXPECT_EQ(w.last_area, kBankerArea);
}

// Wagers on both hands at once: 50 on the player and 25 on the banker leave 9925. The banker's win
// returns 25 + 23.75 and the 50 is lost, which gives 9973.75. A 9 from three cards is no natural,
// so the cue is "ooh" and not the big cheer.
TEST_F(BaccaratTable, WholeCoupThroughTheMouse) {
    fx.drag(coin(30), w.bet[kPlayerArea]);
    fx.drag(coin(20), w.bet[kBankerArea]);
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 75));
    EXPECT_TRUE(w.Shoe->isVisible());
    // Banker K-5 draws a 4 against the player's standing 7.
    script({k7, kKing, of_diamonds(kKing), k5, k4});
    // One flag for the whole lock, read while the message is up: felt, betting menu, panel button
    // and Deal prompt are off, and coup_dealt is set.
    bool locked = false;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        locked = !w.table->isEnabled() && !w.M_Bet->menuAction()->isEnabled() &&
                 !w.c_bet_player->isEnabled() && !w.Shoe->isVisible() && w.coup_dealt;
    });
    fx.click(w.Shoe);
    EXPECT_TRUE(locked);
    EXPECT_EQ(messages.texts(), QStringList({"Banker Wins\n 9 Over 7"}));
    EXPECT_EQ(cues(), QStringList({"bac3", "ooh"}));
    EXPECT_EQ(shared().Bankroll,
              Money::dollars(10000 - 75) + Money::dollars(25) + Money::cents(2375));
    EXPECT_EQ(w.stake_label->text(), "9973");
    EXPECT_EQ(w.chips().placed_count(), 0);
    EXPECT_EQ(coin(101), nullptr);
    EXPECT_TRUE(w.cards().elements().empty());
    EXPECT_EQ(w.deck.cards_left(), 52);
    EXPECT_TRUE(w.c_bet_player->isEnabled());
    EXPECT_TRUE(coin(29)->isEnabled());
    EXPECT_FALSE(w.card(0)->isEnabled());
}

struct TableWithoutPictures : BaccaratTable {
    TableWithoutPictures()
        : BaccaratTable([] {
              for (const char* name : {"baccarat_felt.bmp", "Cards.bmp", "shoe.bmp", "moneybag.png",
                                       "wht_Coin.ico", "baccarat.ico"})
                  QFile::remove(shared().Data_Dir + QString::fromLatin1(name));
          }) {}
};

TEST_F(TableWithoutPictures, ComesUpAndDeals) {
    EXPECT_TRUE(w.table->picture().isNull());
    EXPECT_FALSE(w.card(0)->picture().isNull()); // a painted shoe
    type_wager(w.C_bet_banker, "25");
    script({k3, k9, k5, kKing});
    bool faces_drawn = false;
    // The card is examined during the message, because it is gone once the felt is cleared.
    QObject::connect(&w, &TableWindow::announced, &w,
                     [&] { faces_drawn = !w.card(1)->picture().isNull(); });
    w.C_deal->click();
    EXPECT_TRUE(faces_drawn);
    EXPECT_EQ(messages.texts().last(), "Banker Wins with a\nNatural 9!");
}

// The keys switch one chart window between its pages, and its width goes with the page, from 3000
// twips for the player rules to 8100 for the banker rules after a player draw.
TEST_F(BaccaratTable, RulesChartFromTheWindowMenu) {
    QTest::keyClick(&w, Qt::Key_F7);
    Form41* chart = w.rules_chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->Player_Rules->isVisible());
    EXPECT_EQ(chart->width(), px(3000));
    // Lets pending activation events arrive first. The table has to remain the active window, so
    // that the keys go on reaching it while the chart is open.
    QApplication::processEvents();
    EXPECT_TRUE(w.isActiveWindow());

    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_TRUE(chart->player_drew->isVisible());
    EXPECT_EQ(chart->width(), px(8100));
    QTest::keyClick(&w, Qt::Key_F8);
    EXPECT_TRUE(chart->Player_stood->isVisible());
    EXPECT_EQ(chart->label->text(), "Banker Rules for Baccarat, Player Stood");

    QTest::keyClick(&w, Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_FALSE(chart->isVisible());
    QTest::keyClick(&w, Qt::Key_F7);
    EXPECT_EQ(w.rules_chart(), chart); // loaded once, kept while hidden
    EXPECT_TRUE(chart->isVisible());

    // In Qt, changing the window flags of a widget hides it, so besides the flag itself the test
    // checks that the chart is still visible.
    w.bring_to_front();
    EXPECT_TRUE(chart->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(chart->isVisible());
}

TEST_F(BaccaratTable, ClosingWritesTheSettingsAndUnloadsTheChart) {
    w.Play_Drew->trigger();
    // QPointer turns null when the chart is destroyed; a plain pointer would give no sign of it.
    const QPointer<Form41> chart = w.rules_chart();
    ASSERT_TRUE(chart);
    w.close();
    // Objects given to deleteLater() are destroyed when an event loop handles their deferred
    // delete event. The test runs no loop of its own, so these events are delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chart.isNull());
    // The settings file begins with the id of the table that was closed, the same text as
    // table_id().
    EXPECT_TRUE(fx.read_file(kSettingsFileName).startsWith("form40"));
}

TEST_F(BaccaratTable, SpaceBarMinimises) {
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_TRUE(w.isMinimized());
}

} // namespace
} // namespace jkv::baccarat
