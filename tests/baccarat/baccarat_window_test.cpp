// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/baccarat_window.h"

#include "baccarat/coup.h"
#include "cards/card.h"
#include "chips/picture.h"
#include "find_by_name.h"
#include "odds/true_return.h"
#include "shell/advice_text.h"
#include "shell/message.h"
#include "shell/message_window.h"
#include "shell/services.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "support/announcement_spy.h"
#include "support/cards.h"
#include "support/geometry.h"
#include "support/menu_texts.h"
#include "support/printing.h"
#include "support/step_ending.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace jkv::baccarat {
namespace {

using jkv::testing::cards;
using jkv::testing::TableFixture;

// Runs a set-up step before the table window loads (settings read at load).
struct Before {
    // Runs the step at once and keeps nothing, so the callable need not outlive the constructor.
    explicit Before(const std::function<void()>& step) { step(); }
};
// Bases are constructed in the order they are listed here, whatever the initialiser list says.
// Putting BaccaratWindow first would load the window before the settings were made.
struct PreparedTable : Before, BaccaratWindow {
    PreparedTable(Player& player, const std::function<void()>& step)
        : Before(step), BaccaratWindow(player) {}
};

void no_changes() {}

// Object names of numbered controls: numbered("bet_", 2) gives "bet_2".
std::string numbered(const char* name, std::size_t n) {
    return name + std::to_string(n);
}

// The fixture behind the window tests. Controls are looked up by object name, cards come from
// script(), prompt answers from type_wager(), and time passes only through the fake clock.
// Fixtures that need other settings pass a step to the constructor.
struct BaccaratTable : ::testing::Test {
    explicit BaccaratTable(const std::function<void()>& settings = no_changes)
        : fx([&] {
              // The sound device is opened before the fixture's own step, so that step has the
              // last word on the settings.
              open_sound_device();
              settings();
          }) {}

    TableFixture<PreparedTable> fx;
    // Refers to the window inside fx, so fx has to stay declared before it; the same holds for the
    // spy below.
    BaccaratWindow& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};

    template <class T> T* find(const char* name) const { return testing::find<T>(w, name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QAction* item(const char* name) const { return find<QAction>(name); }
    QMenu* bet_menu() const { return find<QMenu>("M_Bet"); }
    Picture* felt() const { return find<Picture>("table"); }
    QLabel* shoe_label() const { return find<QLabel>("Shoe"); }
    // The labels and circles count from one while area_index() counts from zero, hence the added
    // 1.
    QLabel* bet(Area a) const { return find<QLabel>(numbered("bet_", area_index(a) + 1).c_str()); }
    QWidget* bet_circle(Area a) const {
        return find<QWidget>(numbered("bet_circle_", area_index(a) + 1).c_str());
    }
    // Here the hand's own value is the number in the name, with nothing added.
    QLabel* count(Hand h) const { return find<QLabel>(numbered("Player_count_", h).c_str()); }
    QDialog* options_dialog() const { return find<QDialog>("Wave"); }

    // Lower case on both sides of a comparison, so the spelling of a cue's name in the code does
    // not matter.
    QStringList cues() const { return fx.sound.cue_names_in_lower_case(); }
    // Queues the cards that the coming draws take, in dealing order.
    void script(std::string_view names) { fx.random.push_cards(cards(names)); }
    // The answer has to be queued before the click, since the prompt takes it while the click is
    // being handled.
    void type_wager(const char* button_name, const QString& answer) {
        fx.prompts.answer(answer);
        button(button_name)->click();
    }
    // Lets the running step end: the message window closes and the table is cleared.
    void finish_step() {
        // Fails the test if the step is still running when the clock gives up.
        EXPECT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    }
    void deal_by(QAction* action) {
        action->trigger();
        finish_step();
    }
    void deal_by(QPushButton* b) {
        b->click();
        finish_step();
    }
    using Place = std::pair<double, double>;
    // A missing card gives (-1, -1), so a comparison of places fails with readable values instead
    // of following a null pointer.
    Place card_place(int element) const {
        CardPicture* c = w.card(element);
        return c ? Place{c->left(), c->top()} : Place{-1, -1};
    }
    // Numbers below 30 are the chips in the stacks: 9, 19 and 29 serve as top chips worth 10, 25
    // and 50. Chips lying on a wager area count from 100.
    ChipWidget* coin(int k) { return w.chips().coin(k); }
};

TEST_F(BaccaratTable, LoadsReadyForBetting) {
    EXPECT_EQ(w.windowTitle(), "Baccarat");
    EXPECT_EQ(w.table_id(), "form40");
    EXPECT_TRUE(bet_menu()->menuAction()->isEnabled());
    for (const char* b : {"c_bet_player", "C_bet_banker", "C_bet_Tie"})
        EXPECT_TRUE(button(b)->isEnabled()) << b;
    EXPECT_FALSE(item("M_Deal")->isEnabled());
    EXPECT_FALSE(button("C_deal")->isEnabled());
    // Element 0 of the cards is the shoe. It stays disabled until there is a wager to deal on.
    EXPECT_FALSE(w.card(0)->isEnabled());
    EXPECT_FALSE(shoe_label()->isVisible());
    EXPECT_TRUE(felt()->isEnabled());
    EXPECT_FALSE(w.round().coup_dealt());
    EXPECT_EQ(w.last_area(), Area::Player);
    EXPECT_EQ(w.round().deck().cards_left(), 52);
    EXPECT_EQ(w.bankroll_figure()->text(), "10000");
    EXPECT_EQ(w.chips().stack_count(), 30);
    // Before the first wager a label holds a single blank; after a coup the tests below expect an
    // empty text instead.
    for (Area a : kAreas) {
        EXPECT_EQ(bet(a)->text(), " ");
        EXPECT_EQ(w.area(a).amount(), Money());
        EXPECT_EQ(w.round().stake(a), Money());
    }
    EXPECT_EQ(bet(Area::Player)->accessibleName(), "Player wager, no wager");
    // The three wagers side by side on the lower half of the felt, Player, Tie, Banker; the shoe
    // in the top right corner, above them.
    const std::vector<const QWidget*> wagers = {bet(Area::Player), bet(Area::Tie),
                                                bet(Area::Banker)};
    EXPECT_TRUE(testing::left_to_right(wagers));
    EXPECT_TRUE(testing::same_size(wagers));
    for (const QWidget* b : wagers)
        EXPECT_TRUE(testing::lies_in_part(b, w.background(), {0, 0.45, 1, 0.55}));
    // The rectangle is given in fractions of the background as left, top, width and height, so
    // this one is the top right corner.
    EXPECT_TRUE(testing::lies_in_part(w.card(0), w.background(), {0.75, 0, 0.25, 0.25}));
    EXPECT_TRUE(testing::above(w.card(0), bet(Area::Banker)));
    EXPECT_EQ(w.card(0)->accessibleName(), "Shoe");
    // Card Scoring is off after a reset: the counts are hidden.
    EXPECT_FALSE(count(kBanker)->isVisible());
    EXPECT_FALSE(count(kPlayer)->isVisible());
    // With a wave device the Sounds item is enabled and ticked.
    EXPECT_TRUE(w.sounds_item()->isEnabled());
    EXPECT_TRUE(w.sounds_item()->isChecked());
}

TEST_F(BaccaratTable, EachWagerAreaTellsWhatItsBetPaysAndReturns) {
    const odds::BaccaratOdds o = odds::baccarat_odds();
    const struct {
        Area area;
        const char* pays;
        double expected_return;
        const char* cents;
    } cases[] = {
        {Area::Player, "1 to 1", o.player_return, "89 cents"},
        {Area::Banker, "0.95 to 1", o.banker_return, "90 cents"},
        {Area::Tie, "9 to 1", o.tie_return, "94 cents"},
    };
    for (const auto& c : cases) {
        // This text is computed from the odds, so the written-out cents in the last check pin the
        // figures themselves: without them a wrong return would change both sides alike.
        const QString text =
            QStringLiteral("Pays %1; on average it returns %2 per dollar wagered.")
                .arg(QString::fromLatin1(c.pays), per_dollar_text(per_dollar(c.expected_return)));
        EXPECT_EQ(bet(c.area)->toolTip(), text);
        EXPECT_EQ(bet(c.area)->accessibleDescription(), text);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.cents))) << text.toStdString();
    }
}

TEST_F(BaccaratTable, MenusAndShortcuts) {
    struct Item {
        QAction* action;
        const char* text;
        QKeySequence keys;
    } items[] = {
        {item("Bet_Player"), "&Player", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {item("Bet_Banker"), "&Banker", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {item("Bet_Tie"), "&Tie", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {item("M_Deal"), "&Deal", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {item("Play_Rules"), "Player Rules", QKeySequence(Qt::Key_F7)},
        {item("Play_stood"), "Banker Rules (Player Stood)", QKeySequence(Qt::Key_F8)},
        {item("Play_Drew"), "Banker Rules(Player Drew)", QKeySequence(Qt::Key_F9)},
        {item("Window_hide"), "Hide", QKeySequence(Qt::SHIFT | Qt::Key_F12)},
        {w.new_item(), "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {w.help_item(), "&Help", QKeySequence(Qt::Key_F1)},
    };
    // Text and shortcut are checked together; the text is compared with its ampersand, which marks
    // the letter used with Alt.
    for (const Item& i : items) {
        EXPECT_EQ(i.action->text(), i.text);
        EXPECT_EQ(i.action->shortcut(), i.keys) << i.text;
    }
    EXPECT_EQ(bet_menu()->title(), "&Bet");
    // The menus are compared as whole lists, so an extra, missing or moved item fails as well. A
    // "-" stands for a separator.
    EXPECT_EQ(jkv::testing::item_texts(w.menuBar()),
              QStringList({"&Game", "&Play", "&Options", "&View", "&Window", "&Help"}));
    EXPECT_EQ(jkv::testing::item_texts(w.game_menu()),
              QStringList({"&New", "Black&jack", "&Poker", "&Roulette", "&Slots", "-", "E&xit"}));
    EXPECT_EQ(jkv::testing::item_texts(w.play_menu()),
              QStringList({"&Bet", "&Deal", "-", "C&lear Wager", "&Repeat Wager"}));
    EXPECT_EQ(jkv::testing::item_texts(bet_menu()), QStringList({"&Player", "&Banker", "&Tie"}));
    EXPECT_EQ(jkv::testing::item_texts(w.window_menu()),
              QStringList({"Player Rules", "Banker Rules (Player Stood)",
                           "Banker Rules(Player Drew)", "Hide", "-", "&Statistics"}));
    // Fatal, because the next line would follow the pointer.
    ASSERT_NE(w.card_backs_item(), nullptr);
    EXPECT_EQ(w.card_backs_item()->text(), "Card&backs");
    QStringList panel;
    for (const char* b : {"c_bet_player", "C_bet_banker", "C_bet_Tie", "C_deal"})
        panel << button(b)->text();
    EXPECT_EQ(panel, QStringList({"Bet &Player", "Bet &Banker", "Bet &Tie", "&Deal"}));
}

// One coup from the first four cards to the message; cards in dealing order (player, banker,
// player, banker, then any third cards).
struct CoupCase {
    const char* what;
    const char* cards;
    const char* message;
    // The numbers of cards held when the result is announced, third cards included.
    int banker_cards, player_cards;
};

TEST_F(BaccaratTable, CoupsDrawByTheRules) {
    // The cases walk the third-card rules. In "Ac 3c Ad Kc 8c" the player's two aces make 2 and
    // draw the 8 for a count of 0; the banker's 3 stands against an 8, hence "3 Over 0". Against a
    // king the same 3 draws.
    const CoupCase cases[] = {
        {"banker 9 against player 8", "3c 9c 5c Kc", "Banker Wins with a\nNatural 9!", 2, 2},
        {"banker 8 against player 9", "9c 3c Kc 5c", "Player Wins with a Natural 9!", 2, 2},
        {"player 6 stands, banker 5 draws", "6c 2c Kc 3c 4c", "Banker Wins\n 9 Over 6", 3, 2},
        {"player's third card an 8, banker 3 stands", "Ac 3c Ad Kc 8c", "Banker Wins\n 3 Over 0", 2,
         3},
        {"player's third card a king, banker 3 draws", "Ac 3c Ad Kc Kd 4c",
         "Banker Wins\n 7 Over 2", 3, 3},
        {"player's third card a king, banker 4 stands", "Ac 4c Ad Kc Kd", "Banker Wins\n 4 Over 2",
         2, 3},
        {"player's third card a king, banker 5 stands", "Ac 5c Ad Kc Kd", "Banker Wins\n 5 Over 2",
         2, 3},
        {"player's third card a king, banker 6 stands", "Ac 6c Ad Kc Kd", "Banker Wins\n 6 Over 2",
         2, 3},
        {"queen-nine is a natural", "Qc Kc 9c 5c", "Player Wins with a Natural 9!", 2, 2},
        {"king-five-four is no natural (banker)", "7c Kc Kd 5c 4c", "Banker Wins\n 9 Over 7", 3, 2},
        {"king-five-four is no natural (player)", "Kc 7c 5c Kd 4c", "Player Wins 9 Over 7", 2, 3},
    };
    for (const CoupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The spy collects for the whole test, so it is emptied to leave exactly one message per
        // coup.
        messages.clear();
        type_wager("c_bet_player", "10");
        script(c.cards);
        std::vector<Place> places;
        std::vector<std::string> faces; // what each card shows, by its spoken name
        int banker_cards = 0, player_cards = 0;
        // The table has to be read while the result is being announced: by the time deal_by()
        // returns, the cards have been cleared away.
        QObject::connect(&w, &TableWindow::announced, &w, [&] {
            banker_cards = w.round().card_count(kBanker);
            player_cards = w.round().card_count(kPlayer);
            for (int element : w.cards().elements()) {
                places.push_back(card_place(element));
                faces.push_back(w.cards().card(element)->accessibleName().toStdString());
            }
        });
        deal_by(item("M_Deal"));
        // The slot writes to variables of this pass through the loop, so it must be gone before
        // they are.
        QObject::disconnect(&w, &TableWindow::announced, &w, nullptr);

        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join("|").toStdString();
        EXPECT_EQ(messages.texts().last(), c.message);
        // Every scripted card was drawn; a hand that wrongly stood would leave one behind.
        EXPECT_EQ(fx.random.remaining(), 0u);
        EXPECT_EQ(banker_cards, c.banker_cards);
        EXPECT_EQ(player_cards, c.player_cards);
        // Banker cards are elements 1.., player cards 21..; each lands 200 right and down.
        std::vector<Place> expected_places;
        // The banker's places come first because the elements are listed in rising order, 1 before
        // 21. A third banker card lies at (5650, 1000).
        for (int i = 0; i < c.banker_cards; ++i)
            expected_places.push_back({5250.0 + 200 * i, 600.0 + 200 * i});
        for (int i = 0; i < c.player_cards; ++i)
            expected_places.push_back({2940.0 + 200 * i, 600.0 + 200 * i});
        EXPECT_EQ(places, expected_places);
        const std::vector<int> dealt = cards(c.cards);
        // The deal alternates, starting with the player: positions 0 and 2 are the player's cards,
        // 1 and 3 the banker's. This list holds the banker's cards until the player's are added
        // behind them.
        std::vector<int> expected_codes{dealt[1], dealt[3]};
        std::vector<int> player_codes{dealt[0], dealt[2]};
        // Only third cards are left. With "Ac 3c Ad Kc Kd 4c" the king goes to the player and the
        // four to the banker; with "6c 2c Kc 3c 4c" the player has two cards, so the four is the
        // banker's.
        for (std::size_t i = 4; i < dealt.size(); ++i)
            // The player's third card comes before the banker's.
            (c.player_cards == 3 && i == 4 ? player_codes : expected_codes).push_back(dealt[i]);
        expected_codes.insert(expected_codes.end(), player_codes.begin(), player_codes.end());
        std::vector<std::string> expected_faces;
        for (int code : expected_codes)
            expected_faces.push_back(card_name(code));
        EXPECT_EQ(faces, expected_faces);
        // new_coup has cleared the felt again.
        EXPECT_TRUE(w.cards().elements().empty());
        EXPECT_FALSE(w.round().coup_dealt());
    }
}

TEST_F(BaccaratTable, DealtCardsAreNamedAndCountsShown) {
    shared().Card_Scoring = true;
    w.options_item()->trigger(); // the dialog shows the setting; OK applies it
    testing::find<QPushButton>(*options_dialog(), "Command2")->click();
    type_wager("C_bet_banker", "10");
    // The player gets the queen and nine, the banker the king and five. The names below come out
    // banker first, in the order of the elements.
    script("Qc Kh 9c 5c");
    QStringList names;
    QString banker_count, player_count, count_name;
    bool counts_visible = false;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        for (int element : w.cards().elements())
            names << w.card(element)->accessibleName();
        banker_count = count(kBanker)->text();
        player_count = count(kPlayer)->text();
        count_name = count(kPlayer)->accessibleName();
        // Enabled by the count itself (the locked felt disables everything on it meanwhile).
        counts_visible = count(kBanker)->isVisible() && count(kPlayer)->isVisible() &&
                         !count(kBanker)->testAttribute(Qt::WA_ForceDisabled);
    });
    deal_by(item("M_Deal"));
    EXPECT_EQ(names, QStringList({"King of Hearts", "5 of Clubs", "Queen of Clubs", "9 of Clubs"}));
    // The count is shown with four blanks behind it, but the accessible name below carries the
    // bare number.
    EXPECT_EQ(banker_count, "5    ");
    EXPECT_EQ(player_count, "9    ");
    EXPECT_EQ(count_name, "Player count, 9");
    EXPECT_TRUE(counts_visible);
    // The values above were caught during the announcement; by now the table is ready for the next
    // coup.
    EXPECT_EQ(count(kBanker)->text(), ""); // blanked by new_coup
    EXPECT_EQ(count(kPlayer)->accessibleName(), "Player count");
}

TEST_F(BaccaratTable, CardScoringOffStillComputesTheCounts) {
    type_wager("C_bet_banker", "10");
    script("3c 9c 5c Kc");
    QString banker_count;
    // Starts as true, so the test also fails if the announcement does not arrive.
    bool visible = true;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        banker_count = count(kBanker)->text();
        visible = count(kBanker)->isVisible() || count(kPlayer)->isVisible();
    });
    deal_by(item("M_Deal"));
    EXPECT_EQ(banker_count, "9    ");
    EXPECT_FALSE(visible);
}

TEST_F(BaccaratTable, OptionsDialogHasTheBaccaratSetUp) {
    shared().Card_Scoring = true;
    w.options_item()->trigger();
    QDialog& dialog = *options_dialog();
    EXPECT_TRUE(testing::find<QCheckBox>(dialog, "Card_Scoring_Box")->isVisible());
    // The expected width is written in twips and converted to pixels, like the other places on the
    // table.
    EXPECT_EQ(testing::find<QGroupBox>(dialog, "Frame3")->width(), px(4935));
    EXPECT_TRUE(testing::find<QCheckBox>(dialog, "BP")->isVisible());
    EXPECT_FALSE(testing::find<QCheckBox>(dialog, "Auto_Deal")->isVisible());
    testing::find<QPushButton>(dialog, "Command2")->click();
    EXPECT_TRUE(count(kBanker)->isVisible());
    EXPECT_TRUE(count(kPlayer)->isVisible());

    // The reference taken above is used again, so the second opening has to bring back the same
    // dialog object.
    w.options_item()->trigger();
    testing::find<QCheckBox>(dialog, "Card_Scoring_Box")->setChecked(false);
    // The setting and the visible counts change with this click on OK, not with the check box
    // alone.
    testing::find<QPushButton>(dialog, "Command2")->click();
    EXPECT_FALSE(shared().Card_Scoring);
    EXPECT_FALSE(count(kBanker)->isVisible());
    EXPECT_FALSE(count(kPlayer)->isVisible());
}

TEST_F(BaccaratTable, SettlesTheWagers) {
    struct Case {
        const char* what;
        const char* player;
        const char* banker;
        const char* tie;
        const char* cards;
        // Each case starts from 10000, and what is paid includes the stake. The figure drops the
        // cents: 10000 - 25 + 48.75 = 10023.75 is shown as 10023.
        Money bankroll_after; // started from 10000
        const char* figure;
        const char* last_cue;
    } cases[] = {
        {"tie with wagers only on player and banker", "10", "25", nullptr, "6c 6d Kc Kd",
         Money::dollars(10000 - 35), "9965", "ahh"},
        {"banker 25 wins 48.75", nullptr, "25", nullptr, "3c 9c 5c Kc",
         Money::dollars(10000 - 25) + Money::cents(4875), "10023", "bigcheer"},
        {"banker wins with only a player wager", "10", nullptr, nullptr, "3c 9c 5c Kc",
         Money::dollars(10000 - 10), "9990", "ahh"},
        {"tie 10 wins 100", nullptr, nullptr, "10", "6c 6d Kc Kd", Money::dollars(10000 - 10 + 100),
         "10090", "bigcheer"},
        {"player 10 wins even money", "10", nullptr, nullptr, "Kc 7c 5c Kd 4c",
         Money::dollars(10000 + 10), "10010", "ooh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One window plays all the cases, so the money and the list of cues are put back before
        // each.
        fx.player.bankroll.reset(Money::dollars(10000));
        fx.sound.started.clear();
        // A null text means no wager on that area; its prompt is then not opened.
        if (c.player)
            type_wager("c_bet_player", c.player);
        if (c.banker)
            type_wager("C_bet_banker", c.banker);
        if (c.tie)
            type_wager("C_bet_Tie", c.tie);
        script(c.cards);
        deal_by(button("C_deal"));
        EXPECT_EQ(fx.player.bankroll.balance(), c.bankroll_after)
            << fx.player.bankroll.balance().to_text();
        EXPECT_EQ(w.bankroll_figure()->text(), c.figure);
        ASSERT_FALSE(cues().isEmpty());
        // The last cue is the reaction to the player's own result. A tie with money only on the
        // player and the banker loses both wagers, so it sounds the same as any loss.
        EXPECT_EQ(cues().last(), c.last_cue) << cues().join(",").toStdString();
        for (Area a : kAreas) {
            EXPECT_EQ(w.area(a).amount(), Money()) << area_index(a);
            EXPECT_EQ(w.round().stake(a), Money()) << area_index(a);
            // The stake, the wager area and the label are three separate places, and all of them
            // must be clear for the next coup.
            EXPECT_EQ(bet(a)->text(), "") << area_index(a);
        }
        EXPECT_FALSE(button("C_deal")->isEnabled());
        EXPECT_TRUE(w.control_panel()->isEnabled());
    }
}

TEST_F(BaccaratTable, AnnouncesWithTheCuesInOrder) {
    type_wager("C_bet_Tie", "10");
    script("6c 6d Kc Kd");
    // Starts as true so that a missing announcement fails too: the panel has to be seen locked
    // while the message is up and free again afterwards.
    bool panel_enabled = true;
    QObject::connect(&w, &TableWindow::announced, &w,
                     [&] { panel_enabled = w.control_panel()->isEnabled(); });
    deal_by(button("C_deal"));
    EXPECT_FALSE(panel_enabled);
    EXPECT_TRUE(w.control_panel()->isEnabled());
    EXPECT_EQ(messages.texts().last(), "A tie! 6 to 6!");
    EXPECT_EQ(messages.last().at(1).toInt(), 48);
    // First the cue that announces the result, then the reaction to it.
    EXPECT_EQ(cues(), QStringList({"bac1", "bigcheer"}));
}

TEST_F(BaccaratTable, WithSoundOnTheNextCoupWaitsForTheMessageToClose) {
    type_wager("C_bet_banker", "25");
    script("3c 9c 5c Kc");
    // Triggered directly instead of through deal_by(), because the test has to stop in the middle
    // of the step.
    item("M_Deal")->trigger();
    // Paid once the reaction's cue started; the table still shows the coup meanwhile.
    fx.clock.run_until([&] { return fx.sound.started.size() == 2; });
    ASSERT_TRUE(message_window_open());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 25) + Money::cents(4875));
    EXPECT_TRUE(w.step_running());
    // The whole window stays locked while the message is open, although the money has already been
    // paid.
    EXPECT_FALSE(w.isEnabled());
    EXPECT_EQ(w.cards().elements().size(), 4u);
    // Payment does not clear the area; the 25 stays visible until the next coup begins.
    EXPECT_EQ(w.area(Area::Banker).amount(), Money::dollars(25));
    finish_step();
    EXPECT_FALSE(message_window_open());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.cards().elements().empty());
    EXPECT_EQ(w.area(Area::Banker).amount(), Money());
}

TEST_F(BaccaratTable, WithSoundOffTheMessageClosesBeforeThePayment) {
    // Without sound there is no cue to wait for, so the payment hangs on the closing of the
    // message.
    shared().Sound_Active = false;
    type_wager("C_bet_banker", "25");
    script("3c 9c 5c Kc");
    item("M_Deal")->trigger();
    ASSERT_TRUE(message_window_open());
    // Two seconds later the message is still up and nothing has been paid.
    fx.clock.advance(2000);
    ASSERT_TRUE(message_window_open());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 25));
    EXPECT_EQ(w.cards().elements().size(), 4u);
    finish_step();
    EXPECT_FALSE(message_window_open());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 25) + Money::cents(4875));
    EXPECT_TRUE(fx.sound.started.empty());
    EXPECT_TRUE(w.cards().elements().empty());
}

TEST_F(BaccaratTable, SecondDealRequestDoesNothing) {
    type_wager("C_bet_banker", "25");
    script("3c 9c 5c Kc");
    // An impossible number of draws, so the test fails if the slot below does not run.
    int draws_during_message = -1;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        // Counted from here because the coup itself has already drawn its cards. Then a second
        // deal is tried in four ways: the command, the menu, the button and the shoe.
        const int before = fx.random.draws;
        w.deal_coup();
        item("M_Deal")->trigger();
        button("C_deal")->click();
        fx.click(w.card(0));
        draws_during_message = fx.random.draws - before;
    });
    fx.click(w.card(0));
    finish_step();
    EXPECT_EQ(draws_during_message, 0);
    EXPECT_EQ(messages.texts().size(), 1);
    // Exactly one payment: 9975 + 48.75 = 10023.75.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 25) + Money::cents(4875));
}

TEST_F(BaccaratTable, ShoeBeforeAnyWagerDoesNothing) {
    fx.click(w.card(0));
    // Calls the command past its disabled controls, so the refusal has to come from the logic
    // beneath them.
    w.deal_coup(); // the round itself refuses a deal without a wager
    EXPECT_EQ(fx.random.draws, 0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(w.step_running());
    EXPECT_TRUE(felt()->isEnabled());
}

TEST_F(BaccaratTable, TypedWagerOnTheTieArea) {
    fx.prompts.answer("12.5");
    item("Bet_Tie")->trigger();
    // Fatal, because the next line takes the first element.
    ASSERT_EQ(fx.prompts.inputs_asked.size(), 1u);
    const auto& asked = fx.prompts.inputs_asked[0];
    EXPECT_EQ(asked.title, "Baccarat");
    EXPECT_EQ(asked.default_text, "25");
    EXPECT_EQ(asked.prompt, "Enter your wager on a TIE in dollars. You may also place a bet by "
                            "'DRAGGING' a TOP CHIP into the WAGER AREA or 'DOUBLE CLICKING' a TOP "
                            "CHIP.\r\n White = 10; Red = 25; Blue = 50");
    EXPECT_EQ(bet(Area::Tie)->text(), "Bet = 12.5");
    EXPECT_EQ(bet(Area::Tie)->accessibleName(), "Tie wager, 12.5 dollars");
    // 12.50 leaves 9987.50, which the bankroll figure below shows as 9987.
    EXPECT_EQ(w.round().stake(Area::Tie), Money::cents(1250));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::cents(998750));
    EXPECT_EQ(w.bankroll_figure()->text(), "9987");
    EXPECT_TRUE(item("M_Deal")->isEnabled());
    EXPECT_TRUE(button("C_deal")->isEnabled());
    // The first wager switches on every way to deal: menu item, button and the shoe with its
    // label. The bet menu stays open for further wagers.
    EXPECT_TRUE(w.card(0)->isEnabled());
    EXPECT_TRUE(shoe_label()->isVisible());
    EXPECT_TRUE(bet_menu()->menuAction()->isEnabled());
}

TEST_F(BaccaratTable, PromptsNameTheirArea) {
    struct Case {
        const char* control;
        bool is_button;
        const char* opening;
    } cases[] = {{"c_bet_player", true, "Enter your wager on the PLAYER in dollars. "},
                 {"C_bet_banker", true, "Enter your wager on the BANKER in dollars. "},
                 {"Bet_Player", false, "Enter your wager on the PLAYER in dollars. "},
                 {"Bet_Banker", false, "Enter your wager on the BANKER in dollars. "}};
    for (const Case& c : cases) {
        // One cancelled answer for each prompt: the question's text is recorded even though no
        // wager follows.
        fx.prompts.cancel();
        if (c.is_button)
            button(c.control)->click();
        else
            item(c.control)->trigger();
        EXPECT_TRUE(fx.prompts.inputs_asked.back().prompt.startsWith(c.opening)) << c.control;
    }
}

TEST_F(BaccaratTable, NoWagerLeavesTheDealControlsAlone) {
    // Text that is no number, an empty answer and zero are all refused; with the cancelled prompt
    // below that makes four messages.
    for (const char* answer : {"abc", "", "0"})
        type_wager("C_bet_banker", answer);
    fx.prompts.cancel();
    button("C_bet_banker")->click();
    EXPECT_EQ(messages.texts(), QStringList(4, "No Wager Placed!"));
    EXPECT_EQ(messages.last().at(1).toInt(), 64);
    EXPECT_FALSE(item("M_Deal")->isEnabled());
    EXPECT_FALSE(shoe_label()->isVisible());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(w.round().stake(Area::Banker), Money());
}

// The settings are made before the window loads, so it starts with the automatic banker wager
// switched on.
struct AutoBankerTable : BaccaratTable {
    AutoBankerTable()
        : BaccaratTable([] {
              shared().Use_Auto_Bet = true;
              shared().Auto_Bet_Dollar = "25";
              shared().Bet_On_Banker = true;
          }) {}
};

TEST_F(AutoBankerTable, EveryCoupStartsWithTheBankerWager) {
    // Coming to the table places none; the first comes with the first new_coup.
    EXPECT_EQ(w.area(Area::Banker).amount(), Money());
    // A wager is needed to deal the first coup, because the automatic one is placed only when a
    // coup ends.
    type_wager("c_bet_player", "10");
    for (int coup = 0; coup < 2; ++coup) {
        SCOPED_TRACE(coup);
        // Read after the wagers for this coup were charged, so the check below sees just the
        // payment and the next automatic wager.
        const Money before = fx.player.bankroll.balance();
        script("Kc 2c Kd 3c 4c 5c"); // player 4, banker 5 + 5 = 0
        deal_by(item("M_Deal"));
        EXPECT_EQ(w.area(Area::Banker).amount(), Money::dollars(25));
        EXPECT_EQ(w.round().stake(Area::Banker), Money::dollars(25));
        EXPECT_EQ(bet(Area::Banker)->text(), "Bet = 25");
        EXPECT_EQ(w.area(Area::Player).amount(), Money());
        EXPECT_EQ(w.area(Area::Tie).amount(), Money());
        // The player's 4 beats the banker's 0. In the first coup the 10 on the player returns 20
        // and the next 25 is charged: 9990 + 20 - 25 = 9985. In the second the banker's 25 is lost
        // and another 25 is charged, leaving 9960.
        EXPECT_EQ(fx.player.bankroll.balance(),
                  before + Money::dollars(coup == 0 ? 20 : 0) - Money::dollars(25))
            << fx.player.bankroll.balance().to_text();
        // The automatic wager closes the bet menu, but the button for the player's wager stays
        // enabled.
        EXPECT_FALSE(bet_menu()->menuAction()->isEnabled());
        EXPECT_FALSE(item("Bet_Banker")->isEnabled());
        EXPECT_TRUE(button("c_bet_player")->isEnabled());
        EXPECT_TRUE(item("M_Deal")->isEnabled());
        EXPECT_TRUE(button("C_deal")->isEnabled());
        EXPECT_TRUE(w.card(0)->isEnabled());
        EXPECT_TRUE(shoe_label()->isVisible());
        EXPECT_TRUE(w.isEnabled());
    }
}

TEST_F(AutoBankerTable, NewGameKeepsTheAutomaticWager) {
    type_wager("C_bet_Tie", "10");
    // Set to zero here so that draws set up earlier do not count; New must reseed exactly once.
    fx.random.reseeds = 0;
    w.new_item()->trigger();
    // New puts the balance at the full 10000 while the automatic 25 lies on the banker; the wager
    // typed on the tie is gone.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(w.area(Area::Banker).amount(), Money::dollars(25));
    EXPECT_EQ(w.round().stake(Area::Banker), Money::dollars(25));
    EXPECT_EQ(w.area(Area::Tie).amount(), Money());
    EXPECT_EQ(w.round().stake(Area::Tie), Money());
    EXPECT_EQ(fx.random.reseeds, 1);
    EXPECT_EQ(w.chips().stack_count(), 30);
}

// An automatic wager of "0" is switched on in the settings but must not open the deal.
struct AutoZeroTable : BaccaratTable {
    AutoZeroTable()
        : BaccaratTable([] {
              shared().Use_Auto_Bet = true;
              shared().Auto_Bet_Dollar = "0";
              shared().Bet_On_Player = true;
          }) {}
};

TEST_F(AutoZeroTable, NoAutomaticWagerOfZero) {
    w.new_item()->trigger();
    EXPECT_EQ(w.area(Area::Player).amount(), Money());
    EXPECT_FALSE(item("M_Deal")->isEnabled());
    // As no automatic wager was placed, the bet menu stays open, unlike in the banker case above.
    EXPECT_TRUE(bet_menu()->menuAction()->isEnabled());
}

TEST_F(BaccaratTable, NewGameClearsWagersWithoutRefund) {
    fx.drag(coin(29), bet(Area::Player));
    type_wager("C_bet_Tie", "10");
    // Lowers the bankroll and rebuilds the stacks to fit it, so New has both the money and the
    // chips to restore.
    fx.player.bankroll.reset(Money::dollars(300));
    w.build_chip_stacks();
    w.new_item()->trigger();
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(w.bankroll_figure()->text(), "10000");
    EXPECT_EQ(w.chips().stack_count(), 30);
    EXPECT_EQ(w.chips().placed_count(), 0);
    for (Area a : kAreas) {
        EXPECT_EQ(w.area(a).amount(), Money());
        // The window's amounts and the round's stakes are held separately, so both are checked.
        EXPECT_EQ(w.round().stake(a), Money());
    }
    EXPECT_FALSE(item("M_Deal")->isEnabled());
    // The shoe no longer deals, and its "Deal" prompt goes with it.
    EXPECT_FALSE(w.card(0)->isEnabled());
    EXPECT_FALSE(shoe_label()->isVisible());
}

TEST_F(BaccaratTable, DoubleClickedChipsGoWhereTheLastChipWasDropped) {
    // Before any drop: the PLAYER area.
    fx.random.push(0.9);
    fx.random.push(0.9);
    fx.double_click(coin(9));
    EXPECT_EQ(w.area(Area::Player).amount(), Money::dollars(10));
    EXPECT_EQ(w.round().stake(Area::Player), Money::dollars(10));
    ASSERT_NE(coin(100), nullptr);
    // The offset always comes from the PLAYER area's size: 0.6 of its width and height.
    EXPECT_EQ(coin(100)->pos(), px_point(1650 + 0.6 * 0.9 * 2490, 3390 + 0.6 * 0.9 * 2190));

    // Dropping a chip changes the last area, which decides where later double-clicks go.
    fx.drag(coin(19), bet(Area::Tie));
    EXPECT_EQ(w.last_area(), Area::Tie);
    EXPECT_EQ(w.area(Area::Tie).amount(), Money::dollars(25));

    // Down, 0.6 * 0.1 * 2190 is about 131, less than the least offset of 300, so 300 is used.
    // Across, 0.6 * 0.9 * 2490 is about 1345 from the tie area's left edge at 4305.
    fx.random.push(0.9);
    fx.random.push(0.1); // y raised to 300
    fx.double_click(coin(8));
    EXPECT_EQ(w.area(Area::Tie).amount(), Money::dollars(35));
    EXPECT_EQ(w.round().stake(Area::Tie), Money::dollars(35));
    ASSERT_NE(coin(102), nullptr);
    EXPECT_EQ(coin(102)->pos(), px_point(4305 + 0.6 * 0.9 * 2490, 3390 + 300));
    // The amount is written in front of the chips lying on the area.
    EXPECT_GT(felt()->children().indexOf(bet(Area::Tie)), felt()->children().indexOf(coin(102)));

    // Also in later coups, until a chip is dropped elsewhere.
    script("3c 9c 5c Kc");
    deal_by(item("M_Deal"));
    fx.random.push(0.5);
    fx.random.push(0.5);
    fx.double_click(coin(7));
    // Only this coup's 10: the 35 from the coup before is gone, but the choice of area has
    // outlasted it.
    EXPECT_EQ(w.area(Area::Tie).amount(), Money::dollars(10));
    EXPECT_EQ(w.area(Area::Player).amount(), Money());
    // Still offset by a fraction of the PLAYER area's size.
    ASSERT_NE(coin(100), nullptr);
    EXPECT_EQ(coin(100)->pos(), px_point(4305 + 0.6 * 0.5 * 2490, 3390 + 0.6 * 0.5 * 2190));
}

TEST_F(BaccaratTable, NoChipGoesOnDuringTheCoup) {
    type_wager("C_bet_banker", "25");
    script("3c 9c 5c Kc");
    // Keeps the step from running to its end by itself, so the double-click falls in the middle of
    // the coup.
    fx.clock.hold_waits(true);
    item("M_Deal")->trigger();
    ASSERT_TRUE(w.step_running());
    ASSERT_EQ(w.chips().placed_count(), 1); // the typed 25's red chip
    fx.double_click(coin(9));
    EXPECT_EQ(w.chips().placed_count(), 1);
    EXPECT_EQ(w.round().stake(Area::Player), Money());
    EXPECT_EQ(w.area(Area::Player).amount(), Money());
    // Lets the waits run again; otherwise finish_step() could not reach the end of the coup.
    fx.clock.hold_waits(false);
    finish_step();
}

TEST_F(BaccaratTable, DroppedChipLiesWhereReleasedAndLightsTheAreas) {
    // Pressing a chip lights all the circles as possible targets, and releasing it puts them out.
    fx.press(coin(19));
    for (Area a : kAreas)
        EXPECT_TRUE(bet_circle(a)->isVisible()) << area_index(a);
    fx.move(bet(Area::Banker), {100, 5});
    fx.release(bet(Area::Banker), {100, 5});
    for (Area a : kAreas)
        EXPECT_FALSE(bet_circle(a)->isVisible()) << area_index(a);
    EXPECT_EQ(w.last_area(), Area::Banker);
    EXPECT_EQ(bet(Area::Banker)->text(), "Bet = 25");
    EXPECT_EQ(bet(Area::Banker)->accessibleName(), "Banker wager, 25 dollars");
    EXPECT_EQ(w.round().stake(Area::Banker), Money::dollars(25));
    ASSERT_NE(coin(100), nullptr);
    // y below 600 is raised to 600; the chip lies 250 left and 300 up of the point.
    EXPECT_EQ(coin(100)->pos(), px_point(6960 + twips(100) - 250, 3390 + 600 - 300));
    EXPECT_TRUE(shoe_label()->isVisible());

    // A drop on the shoe only returns the chip.
    fx.drag(coin(18), w.card(0));
    EXPECT_TRUE(coin(18)->isVisible());
    // Still the one chip from the first drop: the shoe is no wager area, so neither the count nor
    // the last area changes.
    EXPECT_EQ(w.chips().placed_count(), 1);
    EXPECT_EQ(w.last_area(), Area::Banker);
}

TEST_F(BaccaratTable, WholeCoupThroughTheMouse) {
    fx.drag(coin(29), bet(Area::Player));
    fx.drag(coin(19), bet(Area::Banker));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 75));
    EXPECT_TRUE(shoe_label()->isVisible());
    // Banker K-5 draws a 4 against the player's standing 7.
    script("7c Kc Kd 5c 4c");
    // Starts as false and is set only while the announcement is made, when the felt, the betting
    // controls and the shoe's label must all be locked or hidden.
    bool locked = false;
    QObject::connect(&w, &TableWindow::announced, &w, [&] {
        locked = !felt()->isEnabled() && !bet_menu()->menuAction()->isEnabled() &&
                 !button("c_bet_player")->isEnabled() && !shoe_label()->isVisible() &&
                 w.round().coup_dealt();
    });
    // A click on the shoe's label deals just as a click on the shoe does.
    fx.click(shoe_label());
    finish_step();
    EXPECT_TRUE(locked);
    EXPECT_EQ(messages.texts(), QStringList({"Banker Wins\n 9 Over 7"}));
    EXPECT_EQ(cues(), QStringList({"bac3", "ooh"}));
    // The 50 on the player is lost and the 25 on the banker returns 48.75: 9925 + 48.75 = 9973.75,
    // shown as 9973.
    EXPECT_EQ(fx.player.bankroll.balance(),
              Money::dollars(10000 - 75) + Money::dollars(25) + Money::cents(2375));
    EXPECT_EQ(w.bankroll_figure()->text(), "9973");
    EXPECT_EQ(w.chips().placed_count(), 0);
    // Chips on the felt count from 100, so an empty place 100 means that the felt was cleared.
    EXPECT_EQ(coin(100), nullptr);
    EXPECT_TRUE(w.cards().elements().empty());
    EXPECT_EQ(w.round().deck().cards_left(), 52);
    EXPECT_TRUE(button("c_bet_player")->isEnabled());
    EXPECT_TRUE(coin(28)->isEnabled());
    EXPECT_FALSE(w.card(0)->isEnabled());
}

// The pictures are removed in the set-up step, before the window would load them.
struct TableWithoutPictures : BaccaratTable {
    TableWithoutPictures()
        : BaccaratTable([] {
              for (const char* name : {"baccarat_felt.bmp", "Cards.bmp", "shoe.bmp", "moneybag.png",
                                       "wht_Coin.ico", "baccarat.ico"})
                  QFile::remove(shared().Data_Dir + QString::fromLatin1(name));
          }) {}
};

TEST_F(TableWithoutPictures, ComesUpAndDeals) {
    // The felt simply stays without a picture, while the shoe and the card faces are painted in
    // code.
    EXPECT_TRUE(felt()->picture().isNull());
    EXPECT_FALSE(w.card(0)->picture().isNull()); // a painted shoe
    type_wager("C_bet_banker", "25");
    script("3c 9c 5c Kc");
    bool faces_drawn = false;
    // Element 1 is the banker's first card; it has to be looked at during the announcement, before
    // the felt is cleared.
    QObject::connect(&w, &TableWindow::announced, &w,
                     [&] { faces_drawn = !w.card(1)->picture().isNull(); });
    deal_by(button("C_deal"));
    EXPECT_TRUE(faces_drawn);
    EXPECT_EQ(messages.texts().last(), "Banker Wins with a\nNatural 9!");
}

TEST_F(BaccaratTable, EachCardSlidesFromTheShoeInItsOwnTimeBeforeTheResult) {
    type_wager("c_bet_player", "10");
    script("3c 9c 5c Kc"); // player 3, banker 9, player 5, banker K: banker natural 9
    // With the waits held, only advance() moves the time, so every card can be looked at half-way.
    fx.clock.hold_waits(true);
    const qint64 start = fx.clock.now_ms();
    item("M_Deal")->trigger();
    // Elements in dealing order: player 21, banker 1, player 22, banker 2.
    const struct {
        int element;
        TwipsPoint place;
    } order[] = {{21, {2940, 600}}, {1, {5250, 600}}, {22, {3140, 800}}, {2, {5450, 800}}};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        // Fatal, because the card is followed below. It must exist as soon as the card before it
        // has landed.
        ASSERT_NE(w.card(order[i].element), nullptr);
        // Half-way: the card on its way, none after it out of the shoe, no message yet.
        fx.clock.advance(CardFelt::kSlideMs / 2);
        const CardPicture* c = w.card(order[i].element);
        EXPECT_FALSE(c->left() == order[i].place.x && c->top() == order[i].place.y);
        if (i + 1 < std::size(order)) {
            // The next card is not created until this one has arrived.
            EXPECT_EQ(w.card(order[i + 1].element), nullptr);
        }
        EXPECT_FALSE(message_window_open());
        // The rest of the slide: half plus this remainder is exactly kSlideMs, even if that number
        // is odd.
        fx.clock.advance(CardFelt::kSlideMs - CardFelt::kSlideMs / 2);
        EXPECT_EQ(c->left(), order[i].place.x);
        EXPECT_EQ(c->top(), order[i].place.y);
    }
    EXPECT_TRUE(message_window_open());
    // Four slides back to back, with no gap between them or before the message.
    EXPECT_EQ(fx.clock.now_ms() - start, 4 * CardFelt::kSlideMs);
}

TEST_F(BaccaratTable, RulesChartFromTheWindowMenu) {
    QTest::keyClick(&w, Qt::Key_F7);
    BaccaratRulesChart* chart = w.rules_chart();
    ASSERT_NE(chart, nullptr);
    const auto grid = [&](const char* name) { return testing::find<QTableWidget>(*chart, name); };
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(grid("Player_Rules")->isVisible());
    // Over or beside the table, and no wider than it.
    EXPECT_LE(chart->width(), w.width());
    // Lets pending activation events arrive first, so the check shows where the focus finally
    // rests.
    QApplication::processEvents();
    EXPECT_TRUE(w.isActiveWindow());

    // The mode is changed while the chart is already open; the same window must switch grids.
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_TRUE(grid("player_drew")->isVisible());
    EXPECT_LE(chart->width(), w.width());
    QTest::keyClick(&w, Qt::Key_F8);
    EXPECT_TRUE(grid("Player_stood")->isVisible());
    EXPECT_EQ(testing::find<QLabel>(*chart, "label")->text(),
              "Banker Rules for Baccarat, Player Stood");

    QTest::keyClick(&w, Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_FALSE(chart->isVisible());
    QTest::keyClick(&w, Qt::Key_F7);
    // Compares the pointers: hiding the chart keeps the object, and the next F7 shows it again
    // instead of building another.
    EXPECT_EQ(w.rules_chart(), chart); // loaded once, kept while hidden
    EXPECT_TRUE(chart->isVisible());

    w.bring_to_front();
    EXPECT_TRUE(chart->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(chart->isVisible());
}

TEST_F(BaccaratTable, ClosingWritesTheSettingsAndUnloadsTheChart) {
    item("Play_Drew")->trigger();
    // A QPointer turns null by itself when its object is deleted, which is what the check after
    // closing relies on.
    const QPointer<BaccaratRulesChart> chart = w.rules_chart();
    ASSERT_TRUE(chart);
    w.close();
    // Carries out the deletions that were put off to the event loop, so the test need not return
    // to it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chart.isNull());
    EXPECT_TRUE(fx.read_file(kSettingsFileName).startsWith("form40"));
}

TEST_F(BaccaratTable, SpaceBarMinimises) {
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_TRUE(w.isMinimized());
}

// --- ending a coup half-way ---------------------------------------------------------------------

// Where the coup's step waits when the table is closed, renewed or left.
enum class Moment {
    ResultCue,      // sound on: the reaction's cue waits for the result's; not paid yet
    MessageClosing, // sound on: paid, the next coup waits for the message to close
    SilentMessage,  // sound off: the message waits to be closed; not paid yet
};

using Ending = testing::StepEnding;

struct CoupEnding {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    Moment moment;
    Ending ending;
};

// A window of another table to switch to.
class OtherTable final : public QWidget, public Table {
  public:
    // The registered factory creates this window with a bare new, so it has to delete itself when
    // closed.
    OtherTable() { setAttribute(Qt::WA_DeleteOnClose); }
    QString table_id() const override { return QStringLiteral("form1"); }
    void bring_to_front() override { raise(); }
};

struct CoupEndedHalfWay : BaccaratTable, ::testing::WithParamInterface<CoupEnding> {
    // Brings a banker natural won by a wager of 25 to the moment; gives the bankroll expected
    // from then on.
    Money bring_to(Moment moment) {
        // Switched off before the deal, because the coup takes a different path without sound.
        if (moment == Moment::SilentMessage)
            shared().Sound_Active = false;
        type_wager("C_bet_banker", "25");
        script("3c 9c 5c Kc");
        // From here on the coup moves only as far as advance() lets it.
        fx.clock.hold_waits(true);
        item("M_Deal")->trigger();
        // The four cards slide from the shoe one after another.
        EXPECT_TRUE(cues().isEmpty());
        // Exactly the time of the four slides, so the coup stops with the result just announced.
        fx.clock.advance(4 * CardFelt::kSlideMs);
        // 10000 - 25 = 9975 before the payment and 10023.75 after it.
        const Money unpaid = Money::dollars(10000 - 25);
        const Money paid = unpaid + Money::cents(4875);
        switch (moment) {
        case Moment::ResultCue:
            EXPECT_EQ(cues(), QStringList({"bac2"}));
            EXPECT_EQ(fx.player.bankroll.balance(), unpaid);
            return unpaid;
        case Moment::MessageClosing:
            // Plays the first cue to its end; then the reaction starts and the winnings are paid.
            fx.clock.advance(fx.sound.cue_ms);
            EXPECT_EQ(cues(), QStringList({"bac2", "bigcheer"}));
            EXPECT_EQ(fx.player.bankroll.balance(), paid);
            return paid;
        case Moment::SilentMessage:
            EXPECT_TRUE(cues().isEmpty());
            EXPECT_EQ(fx.player.bankroll.balance(), unpaid);
            return unpaid;
        }
        return unpaid;
    }
};

TEST_P(CoupEndedHalfWay, EndsAtOnceAndNeverSettlesAgain) {
    const CoupEnding& c = GetParam();
    // A static local registers the other table only once, although the test body runs for every
    // parameter.
    static const bool other_registered = [] {
        register_table(QStringLiteral("form1"), [](Player&) { return new OtherTable; });
        return true;
    }();
    ASSERT_TRUE(other_registered);
    const Money bankroll = bring_to(c.moment);
    ASSERT_TRUE(w.step_running());
    ASSERT_TRUE(message_window_open());
    // Tells later whether the window has been deleted without touching it.
    const QPointer<BaccaratWindow> window(&w);

    testing::end_step(w, c.ending); // a switch goes to "Black&jack"
    ASSERT_TRUE(window);
    // No wait of the coup may be left, since one that still fired could pay or clear a table that
    // has moved on.
    EXPECT_EQ(fx.clock.pending_waits(), 0);
    // With sound on, New clears the table once the message has gone.
    if (c.ending != Ending::New) {
        EXPECT_EQ(fx.player.bankroll.balance(), bankroll) << fx.player.bankroll.balance().to_text();
    }
    // New ends with a fresh 10000. Closing and switching keep whatever the coup had left: 9975 if
    // it was unpaid, 10023.75 if it was paid.
    const Money after = c.ending == Ending::New ? Money::dollars(10000) : bankroll;

    // Whatever was still to come of the coup never comes.
    fx.clock.hold_waits(false);
    fx.clock.run_until([] { return !message_window_open(); });
    fx.clock.advance(20000);
    QApplication::processEvents();
    EXPECT_EQ(fx.player.bankroll.balance(), after) << fx.player.bankroll.balance().to_text();
    EXPECT_EQ(messages.texts().size(), 1);
    // After closing or switching, the window is deleted here, so the test must return before it
    // uses w again.
    if (c.ending != Ending::New) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        return;
    }
    // Only New gets this far: the same window has to be unlocked, empty and ready for wagers.
    EXPECT_FALSE(w.step_running());
    EXPECT_FALSE(w.round().coup_dealt());
    EXPECT_TRUE(w.cards().elements().empty());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.control_panel()->isEnabled());
    EXPECT_TRUE(felt()->isEnabled());
    EXPECT_TRUE(bet_menu()->menuAction()->isEnabled());
    EXPECT_EQ(w.area(Area::Banker).amount(), Money());
    EXPECT_EQ(w.round().stake(Area::Banker), Money());
    EXPECT_EQ(w.bankroll_figure()->text(), "10000");

    // The table plays on.
    fx.clock.hold_waits(false);
    // A complete coup afterwards shows that nothing of the ended one interferes: 10 on the player
    // wins 10.
    type_wager("c_bet_player", "10");
    script("Kc 7c 5c Kd 4c");
    deal_by(button("C_deal"));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 + 10));
    EXPECT_EQ(messages.texts().last(), "Player Wins 9 Over 7");
}

// Each of the three moments is paired with each of the three ways to end the coup.
const CoupEnding kCoupEndings[] = {
    {"CloseDuringTheResultCue", Moment::ResultCue, Ending::Close},
    {"NewDuringTheResultCue", Moment::ResultCue, Ending::New},
    {"SwitchDuringTheResultCue", Moment::ResultCue, Ending::Switch},
    {"CloseWhileTheMessageCloses", Moment::MessageClosing, Ending::Close},
    {"NewWhileTheMessageCloses", Moment::MessageClosing, Ending::New},
    {"SwitchWhileTheMessageCloses", Moment::MessageClosing, Ending::Switch},
    {"CloseDuringASilentMessage", Moment::SilentMessage, Ending::Close},
    {"NewDuringASilentMessage", Moment::SilentMessage, Ending::New},
    {"SwitchDuringASilentMessage", Moment::SilentMessage, Ending::Switch},
};

// The name function hands the row's text to GoogleTest, so a failure reads as words and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Baccarat, CoupEndedHalfWay, ::testing::ValuesIn(kCoupEndings),
                         [](const auto& info) { return std::string(info.param.what); });

// An input box that stays open until the test answers it.
class HeldPrompts final : public Prompts {
  public:
    // Answers "no" at once and returns null, as nothing is left waiting. The next two prompts work
    // the same way; only ask_input() holds its question open.
    std::unique_ptr<PendingWait> ask_yes_no(QWidget*, const QString&, const QString&,
                                            std::function<void(bool)> answered) override {
        answered(false);
        return nullptr;
    }
    std::unique_ptr<PendingWait> show_error(const QString&, const QString&,
                                            std::function<void()> acknowledged) override {
        acknowledged();
        return nullptr;
    }
    std::unique_ptr<PendingWait>
    ask_choice(QWidget*, const QString&, const QString&, const QStringList&,
               std::function<void(std::optional<int>)> answered) override {
        answered(std::nullopt);
        return nullptr;
    }
    std::unique_ptr<PendingWait>
    ask_input(QWidget*, const QString&, const QString&, const QString&,
              std::function<void(std::optional<QString>)> answered) override {
        // The callback is kept instead of called, so the test can answer at a moment of its
        // choosing, even after the question was withdrawn.
        answer = std::move(answered);
        struct Question final : PendingWait {
            // A plain pointer, so the prompts must outlive each question they hand out.
            HeldPrompts* prompts;
            explicit Question(HeldPrompts* p) : prompts(p) {}
            // The caller owns the question; destroying it is how the question is withdrawn, and
            // the destructor counts that.
            ~Question() override { ++prompts->withdrawn; }
        };
        return std::make_unique<Question>(this);
    }
    std::function<void(std::optional<QString>)> answer;
    int withdrawn = 0;
};

struct WagerPromptEnded : BaccaratTable, ::testing::WithParamInterface<Ending> {};

TEST_P(WagerPromptEnded, WithdrawsTheQuestionAndTakesNoLateAnswer) {
    static const bool other_registered = [] {
        register_table(QStringLiteral("form1"), [](Player&) { return new OtherTable; });
        return true;
    }();
    ASSERT_TRUE(other_registered);
    // The plain pointer stays for the test's own use while services() takes ownership in the next
    // statement.
    auto* held = new HeldPrompts;
    // Puts the held prompts in place and keeps the fixture's own for later.
    std::unique_ptr<Prompts> fakes =
        std::exchange(services().prompts, std::unique_ptr<Prompts>(held));
    // Puts the fixture's prompts back on every way out, failed assertions included. It refers to
    // fakes and so must be declared after it, to be destroyed first.
    struct Restore {
        std::unique_ptr<Prompts>& fakes;
        ~Restore() { services().prompts = std::move(fakes); }
    } restore{fakes};

    button("C_bet_Tie")->click();
    // A stored callback means that the question is open and the wager step is waiting for it.
    ASSERT_TRUE(held->answer);
    ASSERT_TRUE(w.step_running());
    const QPointer<BaccaratWindow> window(&w);
    switch (GetParam()) {
    case Ending::Close:
        w.close();
        break;
    case Ending::New:
        w.new_item()->trigger();
        break;
    case Ending::Switch:
        w.table_items().at(0)->trigger();
        break;
    }
    // Whichever way the step ended, the question must be withdrawn exactly once.
    EXPECT_EQ(held->withdrawn, 1);
    // The callback still exists in the test's hands and is called late: it must place no wager,
    // charge nothing and show no message.
    held->answer(QStringLiteral("25"));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_TRUE(messages.isEmpty());
    // The window can still be read after closing or switching, because deletions put off to the
    // event loop have not been carried out yet.
    ASSERT_TRUE(window);
    EXPECT_EQ(w.round().stake(Area::Tie), Money());
    EXPECT_EQ(w.area(Area::Tie).amount(), Money());
    EXPECT_FALSE(w.step_running());
}

std::string ending_name(const ::testing::TestParamInfo<Ending>& info) {
    switch (info.param) {
    case Ending::Close:
        return "Close";
    case Ending::New:
        return "New";
    // Leaves the switch for the return below, so the function gives a name on every path.
    case Ending::Switch:
        break;
    }
    return "Switch";
}

INSTANTIATE_TEST_SUITE_P(Baccarat, WagerPromptEnded,
                         ::testing::Values(Ending::Close, Ending::New, Ending::Switch),
                         ending_name);

TEST_F(BaccaratTable, ClosedWhileNewWaitsForTheMessageTheBankrollStays) {
    type_wager("C_bet_banker", "abc"); // "No Wager Placed!" stays up a while
    ASSERT_TRUE(message_window_open());
    // The "No Wager Placed!" message does not block the table, so a wager can still be made while
    // it is up.
    type_wager("C_bet_Tie", "10");
    w.new_item()->trigger();
    // New has only been asked for: it waits for the message, with the window locked and the 10
    // still on the tie.
    ASSERT_TRUE(w.step_running());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_EQ(w.area(Area::Tie).amount(), Money::dollars(10));
    const QPointer<BaccaratWindow> window(&w);
    w.close();
    fx.clock.run_until([] { return !message_window_open(); });
    // Closing cancels the waiting New, so the balance stays at 9990 and does not go back to 10000
    // once the message has gone.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 10));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(BaccaratTable, NewWaitsForTheMessageThenStartsAfresh) {
    type_wager("C_bet_banker", "abc");
    type_wager("C_bet_Tie", "10");
    w.new_item()->trigger();
    // Nothing is reset yet while the message is up; the 10 still counts as wagered.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 10));
    // Lets the message close, and with it the waiting New goes through.
    finish_step();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(w.area(Area::Tie).amount(), Money());
    EXPECT_EQ(w.round().stake(Area::Tie), Money());
}

} // namespace
} // namespace jkv::baccarat
