// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_clip.h"
#include "cards/card_felt.h"
#include "cards/cardbacks.h"
#include "chips/picture.h"
#include "poker/poker_window.h"
#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/options_dialog.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "support/announcement_spy.h"
#include "support/cards.h"
#include "support/geometry.h"
#include "support/printing.h"
#include "support/step_ending.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace jkv::poker {
namespace {

using testing::TableFixture;

using jkv::testing::card;
using jkv::testing::cards;
using jkv::testing::same_pixels;

// Fixture that builds a real poker window for each test. A test feeds it through fx with scripted
// cards, prompt answers and virtual time, works it through the controls found here, then reads the
// outcome off the widgets, the round, the bankroll and the recorded announcements. The members
// initialise in declaration order, so fx and w have to stay ahead of the controls, which are
// looked up in w.
struct PokerTest : ::testing::Test {
    TableFixture<PokerWindow> fx;
    PokerWindow& w = *fx.window;
    // Declared after fx because it listens to fx.window, and so also destroyed before it.
    testing::AnnouncementSpy messages{fx.window};

    // A control of the window by its name.
    template <class T = QWidget> T* find(const QString& name) const {
        // findChild gives null when the name is unknown or belongs to a control of another type.
        // The expectation reports the name but does not stop the test, which goes on with the null
        // pointer.
        T* found = w.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // These look-ups run while the fixture is being constructed, so a renamed control shows up as
    // a failure before the test body starts.
    Picture* table = find<Picture>("table");
    QLabel* bet1 = find<QLabel>("bet_1");
    QWidget* bet_circle = find("bet_circle");
    QPushButton* c_bet = find<QPushButton>("c_bet");
    QPushButton* C_deal = find<QPushButton>("C_deal");
    QPushButton* c_draw = find<QPushButton>("c_draw");
    PayoffFrame* payoffs = find<PayoffFrame>("payoffs");
    QAction* M_Bet = find<QAction>("M_Bet");
    QAction* M_Deal = find<QAction>("M_Deal");
    QAction* M_Draw = find<QAction>("M_Draw");
    QAction* See_payoffs = find<QAction>("See_payoffs");
    QAction* Window_hide = find<QAction>("Window_hide");
    // card(0) is the shoe, card(1) to card(5) the hand from the left.
    CardPicture* card(int element) const {
        // As a member this hides the helper of the same name from jkv::testing inside the tests. A
        // test that wants the code of a named card has to spell out the namespace.
        return find<CardPicture>(QStringLiteral("card_%1").arg(element));
    }
    QPushButton* Draw_Hold(int i) const {
        return find<QPushButton>(QStringLiteral("Draw_Hold_%1").arg(i));
    }
    QLabel* target(int i) const { return find<QLabel>(QStringLiteral("target_%1").arg(i)); }
    QLabel* Shoe() const { return find<QLabel>("Shoe"); }
    bool hand_in_play() const { return w.round().hand_in_play(); }

    // The next cards the deck gives, in order.
    void script(const std::string& names) { fx.random.push_cards(cards(names)); }
    void type_wager(const QString& amount) {
        // The answer has to be waiting before the menu item is triggered, because the prompt takes
        // it during the trigger.
        fx.prompts.answer(amount);
        M_Bet->trigger();
    }
    // Runs the draw's announcement, payment and reset to their end in virtual time.
    void finish_step() {
        // A failing assertion returns from this helper alone, so the calling test still runs its
        // remaining checks.
        ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    }
    void draw() {
        // Starting the draw does not end the hand. Announcement, payment and reset follow as waits
        // on the clock, so a test that checks the bankroll or the cleared table has to let the
        // step finish first.
        w.draw_and_evaluate();
        finish_step();
    }
    // Places count from 1 to 5 here and in the control names, but from 0 to 4 in the round and in
    // toggle_hold. Place 3, for instance, is index 2 there.
    int code_at(int i) const { return w.round().code_at(i - 1); }
    // The hand on the felt, or once it has been cleared the one its announcement was about.
    std::string hand_cards() const {
        // The reset at the end of a draw clears the round, so the codes saved at the announcement
        // stand in for it. Under automatic dealing a new hand is already in play by then, and that
        // new hand is what comes back.
        const std::array<int, kPlaces> codes =
            w.round().hand_in_play() ? w.round().codes() : announced_codes;
        std::string text;
        for (int c : codes)
            text += std::to_string(c) + " ";
        return text;
    }
    std::array<int, kPlaces> announced_codes{};
    // Copies the codes while the signal is being delivered, when the replacements are already in
    // the hand and the reset has not yet run.
    QMetaObject::Connection keep_codes = QObject::connect(
        &w, &TableWindow::announced, &w, [this] { announced_codes = w.round().codes(); });
    // Writes the codes in the same form as hand_cards, each followed by a space, so that the two
    // strings compare directly and a failure prints both hands.
    std::string expected(const std::string& names) const {
        std::string text;
        for (int c : cards(names))
            text += std::to_string(c) + " ";
        return text;
    }
    QPixmap face(int code) const {
        // Loads its own copy of the card pictures, so the reference image does not come from the
        // widget under test.
        CardClip clip;
        clip.load();
        return clip.cell(code);
    }
    bool shows_face(int i) const { return same_pixels(card(i)->picture(), face(code_at(i))); }
    // Card i lies face up on its place.
    bool landed(int i) const {
        // The places start at 1600 and are 1500 apart, so place 3 lies at 1600 + 1500 * 2 = 4600.
        // Position alone is not enough: a card lying on its place with its back up does not count
        // as landed.
        return card(i)->isVisible() && card(i)->pos() == px_point(1600 + 1500 * (i - 1), 1750) &&
               shows_face(i);
    }
    Money bankroll() const { return fx.player.bankroll.balance(); }
    QStringList cues() const { return fx.sound.cue_names_in_lower_case(); }
};

// Before a wager just the betting commands are open. Deal and draw stay disabled, and the shoe
// caption, the cards and the payoff table stay hidden.
TEST_F(PokerTest, LoadsReadyForAWager) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Draw Poker"));
    EXPECT_EQ(w.table_id(), QStringLiteral("form30"));
    EXPECT_TRUE(M_Bet->isEnabled());
    EXPECT_TRUE(c_bet->isEnabled());
    EXPECT_FALSE(M_Deal->isEnabled());
    EXPECT_FALSE(C_deal->isEnabled());
    EXPECT_FALSE(M_Draw->isEnabled());
    EXPECT_FALSE(c_draw->isEnabled());
    EXPECT_FALSE(Shoe()->isVisible());
    EXPECT_FALSE(payoffs->isVisible());
    EXPECT_FALSE(hand_in_play());
    EXPECT_EQ(fx.random.reseeds, 1);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(card(i)->isVisible());
        EXPECT_FALSE(Draw_Hold(i)->isVisible());
        // The hidden buttons already carry the Hold caption, since a card counts as held until it
        // is marked.
        EXPECT_EQ(Draw_Hold(i)->text(), QStringLiteral("Hold"));
        EXPECT_TRUE(target(i)->isVisible());
        EXPECT_FALSE(target(i)->isEnabled());
        EXPECT_TRUE(testing::lies_in_part(target(i), w.background(), {0, 0.3, 1, 0.4}));
    }
    // The five card places side by side across the machine's middle, alike.
    EXPECT_TRUE(testing::left_to_right({target(1), target(2), target(3), target(4), target(5)}));
    EXPECT_TRUE(testing::same_size({target(1), target(2), target(3), target(4), target(5)}));
    // The thirty chips form three stacks. Coin 9 is the top white one at 10 dollars, coin 19 the
    // top red at 25 and coin 29 the top blue at 50; the other tests pick their chips by these
    // numbers.
    EXPECT_EQ(w.chips().stack_count(), 30);
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10000"));
    EXPECT_EQ(bet1->accessibleName(), QStringLiteral("Wager, no wager"));
    EXPECT_EQ(w.chips().coin(9)->accessibleName(), QStringLiteral("White chip, 10 dollars"));
}

// Checks the captions with their mnemonics together with the shortcuts, because the other tests
// drive the window with some of these keys.
TEST_F(PokerTest, MenusAndShortcuts) {
    struct Case {
        QAction* item;
        const char* text;
        QKeySequence key;
    } cases[] = {
        {M_Bet, "&Bet", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {M_Deal, "&Deal", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {M_Draw, "Dra&w", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {See_payoffs, "&Payoffs", QKeySequence(Qt::Key_F11)},
        {Window_hide, "Hide", QKeySequence(Qt::Key_F12)},
        {w.new_item(), "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {w.help_item(), "&Help", QKeySequence(Qt::Key_F1)},
        {w.card_backs_item(), "Card&backs", QKeySequence()},
    };
    for (const auto& c : cases) {
        // Stops at a missing item, since the next lines would dereference it.
        ASSERT_NE(c.item, nullptr) << c.text;
        EXPECT_EQ(c.item->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(c.item->shortcut(), c.key) << c.text;
    }
    // The list offers the other tables; poker itself is not in it.
    QStringList tables;
    for (QAction* a : w.table_items())
        tables << a->text();
    EXPECT_EQ(tables, (QStringList{"&Baccarat", "Black&Jack", "&Roulette", "&Slots"}));
}

TEST_F(PokerTest, PayoffTableShowsAndHides) {
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_TRUE(payoffs->isVisible());
    EXPECT_EQ(payoffs->title(), QStringLiteral("Payoffs of Winning Hands"));
    // The pay column is a multiple of the wager. Royal Flush at 4000 turns a 10 dollar wager into
    // 40000 dollars, and Jacks Or Better at 5 turns 25 into 125.
    EXPECT_EQ(payoffs->name_label(20)->text(), QStringLiteral("Royal Flush"));
    EXPECT_EQ(payoffs->pays_label(20)->text(), QStringLiteral("4000"));
    EXPECT_EQ(payoffs->name_label(28)->text(), QStringLiteral("Jacks Or Better"));
    EXPECT_EQ(payoffs->pays_label(28)->text(), QStringLiteral("5"));
    // Two columns of rows in the frame, 20 to 24 and 25 to 28, each hand's pay right of its name.
    for (int row = 20; row <= 28; ++row) {
        EXPECT_TRUE(testing::lies_inside(payoffs->name_label(row), payoffs)) << row;
        EXPECT_TRUE(testing::lies_inside(payoffs->pays_label(row), payoffs)) << row;
        // Rows 20 and 25 are the heads of the two columns, so they have no row above them to
        // compare with.
        if (row != 20 && row != 25) {
            EXPECT_TRUE(testing::above(payoffs->name_label(row - 1), payoffs->name_label(row)))
                << row;
        }
    }
    EXPECT_TRUE(testing::left_to_right({payoffs->name_label(20), payoffs->pays_label(20),
                                        payoffs->name_label(25), payoffs->pays_label(25)},
                                       1));
    // This machine pays five times the eight-five table: five times its published 97.2984 %.
    EXPECT_EQ(payoffs->return_label()->text(), "Best play returns 486.49 % of the wagers");
    // The figure comes from 5 * 97.2984 = 486.492, shown with two decimals. Its label also has to
    // fit inside the frame.
    EXPECT_TRUE(payoffs->rect().contains(payoffs->return_label()->geometry()));
    QTest::keyClick(&w, Qt::Key_F12);
    EXPECT_FALSE(payoffs->isVisible());
    // Opening the table a second time must give the same figure, so showing it may not add to or
    // rescale an earlier result.
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(payoffs->return_label()->text(), "Best play returns 486.49 % of the wagers");
}

// A typed wager leaves the bankroll at once, 10000 - 25 = 9975, and opens the deal in the menu, on
// the panel and on the shoe together.
TEST_F(PokerTest, TypedWagerEnablesTheDeal) {
    type_wager(QStringLiteral("25"));
    ASSERT_EQ(fx.prompts.inputs_asked.size(), 1u);
    EXPECT_EQ(fx.prompts.inputs_asked[0].title, QStringLiteral("Draw Poker"));
    EXPECT_EQ(fx.prompts.inputs_asked[0].default_text, QStringLiteral("25"));
    EXPECT_EQ(fx.prompts.inputs_asked[0].prompt,
              QStringLiteral("Enter your wager in dollars. You may also place a bet by 'DRAGGING' "
                             "a TOP CHIP into the WAGER AREA or 'DOUBLE CLICKING' a TOP CHIP.\r\n"
                             " White = 10; Red = 25; Blue = 50"));
    EXPECT_EQ(bankroll(), Money::dollars(9975));
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 25"));
    EXPECT_EQ(bet1->accessibleName(), QStringLiteral("Wager, 25 dollars"));
    EXPECT_TRUE(M_Deal->isEnabled());
    EXPECT_TRUE(C_deal->isEnabled());
    EXPECT_TRUE(card(0)->isEnabled());
    EXPECT_TRUE(Shoe()->isVisible());
    EXPECT_EQ(Shoe()->text(), QStringLiteral("Deal"));
    EXPECT_EQ(card(0)->accessibleName(), QStringLiteral("Shoe, Deal"));

    // Text that is no number brings a message and takes no money. The 25 dollars from the first
    // wager are not charged again.
    type_wager(QStringLiteral("abc"));
    EXPECT_EQ(messages.last_text(), QStringLiteral("No Wager Placed!"));
    EXPECT_EQ(bankroll(), Money::dollars(9975));
}

TEST_F(PokerTest, DraggedAndDoubleClickedChipsGoOnTheWager) {
    // The drop point is in pixels at 15 twips each, so 40 and 50 become 600 and 750 twips. With
    // the label at 1290, 180 the chip's corner belongs at 1290 + 600 - 250 = 1640 and 180 + 750 -
    // 300 = 630.
    fx.drag(w.chips().coin(19), bet1, QPoint(40, 50));
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 25"));
    // Chips on the wager get numbers from 100 up, apart from the stack chips. The first one placed
    // is 100 and the double-clicked one after it is 101.
    ASSERT_NE(w.chips().coin(100), nullptr);
    // The placed chip is a child of the table, not of the wager label, so its position below is in
    // the table's coordinates.
    EXPECT_EQ(w.chips().coin(100)->parentWidget(), table);
    // 250 left of and 300 above the drop point (600, 750 twips into the label).
    EXPECT_EQ(w.chips().coin(100)->pos(), px_point(1290 + 600 - 250, 180 + 750 - 300));
    EXPECT_FALSE(bet_circle->isVisible());
    EXPECT_TRUE(M_Deal->isEnabled());

    // A double click has no drop point, so the chip's place is drawn at random. Two draws of 0.5
    // put it 0.3 of the way along both directions: 1290 + 441 = 1731 across and 180 + 436.5 =
    // 616.5 down.
    fx.random.push(0.5);
    fx.random.push(0.5);
    fx.double_click(w.chips().coin(29));
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 75"));
    EXPECT_EQ(bankroll(), Money::dollars(9925));
    EXPECT_EQ(w.chips().coin(101)->pos(), px_point(1290 + 0.3 * 1470, 180 + 0.3 * 1455));

    // A chip dropped on a chip lying on the wager joins the wager.
    fx.drag(w.chips().coin(18), w.chips().coin(100));
    // Coin 19 has left the red stack, so coin 18 is its top now and can be dragged. The wager is
    // 25 + 50 + 25 = 100.
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 100"));
    EXPECT_EQ(w.chips().placed_count(), 3);

    // A chip dropped on the shoe goes back to its stack.
    fx.drag(w.chips().coin(9), card(0));
    // The refused chip is back in view and has cost nothing: the bankroll stands at 10000 - 100 =
    // 9900.
    EXPECT_TRUE(w.chips().coin(9)->isVisible());
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 100"));
    EXPECT_EQ(bankroll(), Money::dollars(9900));
}

// Betting closes and drawing opens with the deal. Each card has to lie exactly on its marked
// place, with its hold button directly below it.
TEST_F(PokerTest, DealSlidesFiveCardsAndLocksTheBetting) {
    shared().Poker_Buttons_Visible = true;
    type_wager(QStringLiteral("10"));
    // Cards have to be scripted before the deal asks for them; they fill the places from left to
    // right.
    script("Ah Kd 7c 7s 2h");
    // The clock is not holding waits here, so the slides are over when the call returns. Tests
    // that look at the cards on their way call hold_waits(true) first.
    w.deal_hand();
    EXPECT_EQ(hand_cards(), expected("Ah Kd 7c 7s 2h"));
    EXPECT_TRUE(hand_in_play());
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(card(i)->isVisible());
        EXPECT_TRUE(card(i)->isEnabled());
        EXPECT_TRUE(shows_face(i));
        // Compared in window coordinates, which holds whether or not the card and its target share
        // a parent.
        EXPECT_EQ(testing::rect_in_window(card(i)).topLeft(),
                  testing::rect_in_window(target(i)).topLeft());
        EXPECT_TRUE(Draw_Hold(i)->isVisible());
        EXPECT_EQ(Draw_Hold(i)->x(), card(i)->x());
        EXPECT_TRUE(testing::above(card(i), Draw_Hold(i)));
        // The button has to sit close under its card, with a gap of less than a quarter of the
        // card's height.
        EXPECT_LT(Draw_Hold(i)->y() - card(i)->geometry().bottom(), card(i)->height() / 4);
        EXPECT_EQ(Draw_Hold(i)->width(), card(i)->width());
    }
    EXPECT_EQ(card(1)->accessibleName(), QStringLiteral("Ace of Hearts, held"));
    EXPECT_EQ(Draw_Hold(1)->accessibleName(), QStringLiteral("Card 1: Hold"));
    EXPECT_FALSE(M_Deal->isEnabled());
    EXPECT_FALSE(C_deal->isEnabled());
    EXPECT_FALSE(M_Bet->isEnabled());
    EXPECT_FALSE(c_bet->isEnabled());
    EXPECT_TRUE(M_Draw->isEnabled());
    EXPECT_TRUE(c_draw->isEnabled());
    EXPECT_EQ(Shoe()->text(), QStringLiteral("Draw"));
    EXPECT_TRUE(Shoe()->isVisible());
    // The chips are locked one by one while the table stays enabled. Disabling a widget in Qt
    // disables its children too, which would reach everything lying on the table.
    EXPECT_TRUE(table->isEnabled());
    for (int k : {9, 19, 29})
        EXPECT_FALSE(w.chips().coin(k)->isEnabled()) << k;
}

TEST_F(PokerTest, WithoutTheSettingNoHoldButtonsShow) {
    shared().Poker_Buttons_Visible = false;
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    w.deal_hand();
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(Draw_Hold(i)->isVisible()) << i;
    // Marking works without the buttons. The hidden button still takes the Draw caption, so the
    // test can read the mark from it.
    fx.click(card(3));
    EXPECT_EQ(Draw_Hold(3)->text(), QStringLiteral("Draw"));
}

// A card is painted on the shoe and then at each of its six moves, each move at its share of
// the slide's time on the program clock.
TEST_F(PokerTest, ACardIsPaintedAtEachOfItsSixMoves) {
    // Notes the time and the card's position whenever the table is painted. Repaints with the card
    // in the same place are dropped, so the later cards' slides add no entries once the first card
    // has landed.
    struct PaintWatch : QObject {
        CardPicture* first;
        std::vector<std::pair<qint64, QPoint>> seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && first->isVisible())
                if (seen.empty() || seen.back().second != first->pos())
                    seen.emplace_back(game_clock().now_ms(), first->pos());
            // Returning false lets the paint go on to the table; the filter just watches.
            return false;
        }
    } watch;
    // Set before the filter is installed, because the filter reads this pointer at each paint.
    watch.first = card(1);
    type_wager(QStringLiteral("10"));
    script("Qh Kd 7c 7s 2h");
    table->installEventFilter(&watch);
    const double start_left = card(0)->left(), start_top = card(0)->top();
    const qint64 t0 = fx.clock.now_ms();
    w.deal_hand();
    // The watch is a local object, so it stops listening before the expectations and any later
    // repaint.
    table->removeEventFilter(&watch);

    // The first entry is the card on the shoe at the starting time. Move k then comes at k sixths
    // of the slide time and k sixths of the way: move 3 is halfway in both, and move 6 is exactly
    // at 1600, 1750.
    std::vector<std::pair<qint64, QPoint>> moves{{t0, px_point(start_left, start_top)}};
    for (int k = 1; k <= 6; ++k)
        moves.emplace_back(t0 + CardFelt::kSlideMs * k / 6,
                           px_point(start_left + k * (1600 - start_left) / 6,
                                    start_top + k * (1750 - start_top) / 6));
    EXPECT_EQ(watch.seen, moves);
    EXPECT_TRUE(card(1)->isEnabled());
    EXPECT_EQ(card(1)->accessibleName(), QStringLiteral("Queen of Hearts, held"));
}

// The deal takes its time on the program clock: one card after another out of the shoe, each in
// the felt's slide time, the commands and the window's input held until the last has landed.
TEST_F(PokerTest, TheDealLandsCardByCardOnTheProgramClock) {
    shared().Poker_Buttons_Visible = true;
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    // With waits held a slide stops at its first wait, and nothing moves until the test advances
    // the clock.
    fx.clock.hold_waits(true);
    const qint64 start = fx.clock.now_ms();
    M_Deal->trigger();
    ASSERT_TRUE(w.step_running());
    // Each round starts with card i just out of the shoe. Those before it have landed and show
    // their buttons, and those after it are still hidden. The slide is then run to its end, which
    // also starts the next one.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(card(i)->isVisible()); // out of the shoe, on its way
        EXPECT_FALSE(landed(i));
        EXPECT_FALSE(Draw_Hold(i)->isVisible());
        for (int later = i + 1; later <= 5; ++later)
            EXPECT_FALSE(card(later)->isVisible()) << later;
        for (int earlier = 1; earlier < i; ++earlier) {
            EXPECT_TRUE(landed(earlier)) << earlier;
            EXPECT_TRUE(Draw_Hold(earlier)->isVisible()) << earlier;
        }
        EXPECT_FALSE(M_Draw->isEnabled());
        EXPECT_FALSE(c_draw->isEnabled());
        EXPECT_FALSE(M_Deal->isEnabled());
        EXPECT_FALSE(M_Bet->isEnabled());
        EXPECT_FALSE(Shoe()->isVisible());
        EXPECT_TRUE(any_input_held());
        // Half a slide may not land the card. The second step is the full time minus the first
        // half, so the two add up to one slide even when the time is odd.
        fx.clock.advance(CardFelt::kSlideMs / 2);
        EXPECT_FALSE(landed(i));
        fx.clock.advance(CardFelt::kSlideMs - CardFelt::kSlideMs / 2);
        EXPECT_TRUE(landed(i));
    }
    // Five slides back to back, with no pause between the cards and none after the last.
    EXPECT_EQ(fx.clock.now_ms() - start, 5 * CardFelt::kSlideMs);
    EXPECT_FALSE(w.step_running());
    EXPECT_FALSE(any_input_held());
    EXPECT_TRUE(M_Draw->isEnabled());
    EXPECT_TRUE(c_draw->isEnabled());
    EXPECT_EQ(Shoe()->text(), QStringLiteral("Draw"));
    EXPECT_TRUE(Shoe()->isVisible());
}

// A click on a card while the hand is still coming out marks it once the last card is down.
TEST_F(PokerTest, AClickDuringTheDealWaitsForTheLastCard) {
    shared().Poker_Buttons_Visible = true;
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    fx.clock.hold_waits(true);
    w.deal_hand();
    // Advancing by whole slides leaves the clock at the moment when card 2 lands and card 3 sets
    // out.
    fx.clock.advance(2 * CardFelt::kSlideMs); // two cards down, the third on its way
    ASSERT_TRUE(landed(2));
    const int beeps = fx.beeper.beeps;
    fx.click(card(2));
    // Processing events gives the click every chance to arrive too early. No beep and an unchanged
    // caption show that it is being kept back.
    QApplication::processEvents();
    EXPECT_EQ(fx.beeper.beeps, beeps);
    EXPECT_EQ(Draw_Hold(2)->text(), QStringLiteral("Hold"));
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    // The kept click is delivered through the event loop, so the events have to run once more
    // after the deal has ended.
    QApplication::processEvents();
    EXPECT_EQ(fx.beeper.beeps, beeps + 1);
    EXPECT_EQ(Draw_Hold(2)->text(), QStringLiteral("Draw"));
    // Index 1 in the round is the second card, the one that was clicked.
    EXPECT_TRUE(w.round().marked_to_draw(1));
}

// At the draw the held cards stay where they lie; only the replacements slide out of the shoe,
// one after the other, and the hand is announced once the last has landed.
TEST_F(PokerTest, TheDrawSlidesOnlyTheReplacementsCardByCard) {
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    w.deal_hand();
    // toggle_hold counts from 0, so 2 marks the third card and 4 the fifth.
    w.toggle_hold(2); // 7c
    w.toggle_hold(4); // 2h
    struct MoveCount : QObject {
        int moves = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            // The comparison adds 1 for a move event and 0 for any other.
            moves += e->type() == QEvent::Move;
            return false;
        }
    } held_moves;
    // Installed after the deal, so the cards' own way out of the shoe is not counted.
    for (int i : {1, 2, 4})
        card(i)->installEventFilter(&held_moves);
    const QPixmap back = load_picture(QStringLiteral("cardback.bmp"));
    // Replacements are taken in the order of the places: 7d goes to place 3 and Ks to place 5.
    script("7d Ks");
    fx.clock.hold_waits(true);
    const qint64 start = fx.clock.now_ms();
    M_Draw->trigger();
    ASSERT_TRUE(w.step_running());
    // The places in the order their cards are expected to slide.
    const struct {
        int place;
        const char* code;
    } replaced[] = {{3, "7d"}, {5, "Ks"}};
    for (const auto& r : replaced) {
        SCOPED_TRACE(r.place);
        EXPECT_FALSE(landed(r.place));
        EXPECT_TRUE(any_input_held());
        // Nothing may be announced while a replacement is still to land, or the message would give
        // the result away.
        EXPECT_EQ(messages.size(), 0);
        if (r.place == 3) {
            EXPECT_TRUE(same_pixels(card(5)->picture(), back)); // still to come, face down
        }
        fx.clock.advance(CardFelt::kSlideMs);
        EXPECT_TRUE(landed(r.place));
        EXPECT_EQ(code_at(r.place), jkv::testing::card(r.code));
    }
    for (int i : {1, 2, 4}) {
        EXPECT_TRUE(landed(i)) << i;
        // The filters come off before the hand is cleared, so the reset cannot add to the count.
        card(i)->removeEventFilter(&held_moves);
    }
    EXPECT_EQ(held_moves.moves, 0);
    // Two replacements take two slides; the three held cards add no time.
    EXPECT_EQ(fx.clock.now_ms() - start, 2 * CardFelt::kSlideMs);
    EXPECT_FALSE(any_input_held());
    // The announcement is waited for by its effect rather than by a fixed time, so the test does
    // not depend on the pause before it.
    ASSERT_TRUE(fx.clock.run_until([&] { return messages.size() > 0; }));
    EXPECT_EQ(messages.last_text(), QStringLiteral("Two Pair. You Win 100 Dollars!"));
    // Payment and reset need no steps of their own here, so the waits run freely again.
    fx.clock.hold_waits(false);
    finish_step();
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 10 + 100));
}

// The three ways to mark a card have to do the same: one beep, the back showing, and both caption
// and spoken name changed. The same action again undoes it.
TEST_F(PokerTest, MarkingShowsTheBackAndUnmarkingTheFace) {
    shared().Poker_Buttons_Visible = true;
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    w.deal_hand();
    const QPixmap back = load_picture(QStringLiteral("cardback.bmp"));
    ASSERT_FALSE(back.isNull()); // the build's data directory holds the card back

    // The keys F2 to F6 stand for places 1 to 5, so F6 acts on the fifth card.
    struct Mark {
        const char* how;
        int position;
        std::function<void()> act;
    } marks[] = {
        {"click on the card", 2, [&] { fx.click(card(2)); }},
        {"click on the button", 4, [&] { fx.click(Draw_Hold(4)); }},
        {"function key", 5, [&] { QTest::keyClick(&w, Qt::Key_F6); }},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.how);
        // Taken anew for each way of marking, so each one is checked for exactly one beep per
        // action.
        const int beeps = fx.beeper.beeps;
        m.act();
        EXPECT_EQ(fx.beeper.beeps, beeps + 1);
        EXPECT_EQ(Draw_Hold(m.position)->text(), QStringLiteral("Draw"));
        EXPECT_FALSE(shows_face(m.position));
        EXPECT_TRUE(same_pixels(card(m.position)->picture(), back));
        EXPECT_TRUE(card(m.position)->accessibleName().endsWith(QStringLiteral(", to be drawn")));
        EXPECT_EQ(Draw_Hold(m.position)->accessibleName(),
                  QStringLiteral("Card %1: Draw").arg(m.position));

        m.act();
        EXPECT_EQ(fx.beeper.beeps, beeps + 2);
        EXPECT_EQ(Draw_Hold(m.position)->text(), QStringLiteral("Hold"));
        EXPECT_TRUE(shows_face(m.position));
        EXPECT_TRUE(card(m.position)->accessibleName().endsWith(QStringLiteral(", held")));
    }
    const int beeps = fx.beeper.beeps;
    // Valid indexes are 0 to 4. The ones just outside on either side are ignored without a beep.
    w.toggle_hold(-1);
    w.toggle_hold(5);
    EXPECT_EQ(fx.beeper.beeps, beeps);
}

TEST_F(PokerTest, TheDrawReplacesOnlyTheCardsStillMarked) {
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    w.deal_hand();
    QTest::keyClick(&w, Qt::Key_F4); // 7c
    QTest::keyClick(&w, Qt::Key_F6); // 2h
    // Marked and unmarked again, so Kd has to survive the draw and must not use up one of the two
    // scripted cards.
    QTest::keyClick(&w, Qt::Key_F3); // Kd, then held again
    QTest::keyClick(&w, Qt::Key_F3);
    script("7d Ks");
    draw();
    EXPECT_EQ(hand_cards(), expected("Ah Kd 7d 7s Ks"));
    EXPECT_EQ(messages.last_text(), QStringLiteral("Two Pair. You Win 100 Dollars!"));
}

TEST_F(PokerTest, DrawingWithNothingMarkedKeepsAndRanksTheFive) {
    type_wager(QStringLiteral("25"));
    script("Jc 3d Jh 8s 2h");
    w.deal_hand();
    // With no card marked the draw must take nothing from the random source, so the count has to
    // stay the same.
    const int draws = fx.random.draws;
    draw();
    EXPECT_EQ(fx.random.draws, draws);
    // A pair of jacks pays five times the wager: 25 * 5 = 125.
    EXPECT_EQ(messages.last_text(), QStringLiteral("Pair of Jacks. You Win 125 Dollars!"));
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 25 + 125));
}

TEST_F(PokerTest, AWinningTenOnTwoPairAddsAHundred) {
    shared().Poker_Buttons_Visible = true;
    QTest::keyClick(&w, Qt::Key_F11);
    type_wager(QStringLiteral("10"));
    EXPECT_EQ(bankroll(), Money::dollars(9990));
    script("Ac Kd Kh 7s 7d");
    w.deal_hand();

    // The row is lit just while the hand is being announced, so it is read inside the signal. By
    // the time draw returns it is dark again.
    bool lit_while_announced = false;
    QObject::connect(&w, &TableWindow::announced, &w,
                     [&] { lit_while_announced = payoffs->is_highlighted(27); });
    draw();

    EXPECT_EQ(messages.last_text(), QStringLiteral("Two Pair. You Win 100 Dollars!"));
    EXPECT_EQ(messages.back().at(1).toInt(), 48);
    EXPECT_TRUE(lit_while_announced);
    EXPECT_FALSE(payoffs->is_highlighted(27));
    // The wager was taken at the bet and is not returned separately: 10000 - 10 + 100 = 10090.
    EXPECT_EQ(bankroll(), Money::dollars(10090));
    EXPECT_EQ(cues(), (QStringList{"poke9", "ooh"}));
    // No sound may be left waiting when the hand is over, as it would play into the next one.
    EXPECT_TRUE(shared().Pending_Sound.isEmpty());
}

// One hand runs after another in the same window, so this also shows that the reset after each
// hand leaves nothing for the next.
TEST_F(PokerTest, AnnouncementsCuesAndPayments) {
    struct Case {
        const char* cards;
        const char* text;
        QStringList cues;
        // The payoff row expected to be lit during the announcement; 0 stands for no row, as with
        // the pair of tens, which is below jacks.
        int row;
        int bankroll;
    } cases[] = {
        {"Th Jh Qh Kh Ah",
         "Royal Straight Flush!!! You Win 40000 Dollars!",
         {"poke2", "bigcheer"},
         20,
         10000 - 10 + 40000},
        {"Kc Kd Kh Ks 3d",
         "Four Kings! You Win 1250 Dollars!",
         {"poke4", "bigcheer"},
         22,
         10000 - 10 + 1250},
        {"2h 9h Kh 5h Jh",
         "Flush of Hearts. You Win 250 Dollars!",
         {"poke6", "ooh"},
         24,
         10000 - 10 + 250},
        {"Tc Td 2h 7s 9d", "Not a Winning Hand", {"ahh"}, 0, 10000 - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        // Each case counts from 10000, so the bankroll is set back and the cues of the case before
        // are dropped.
        fx.player.bankroll.reset(Money::dollars(10000));
        fx.sound.started.clear();
        type_wager(QStringLiteral("10"));
        script(c.cards);
        w.deal_hand();
        int lit = 0;
        // The slot writes to a variable of this loop pass, so it is disconnected before the pass
        // ends. Otherwise the next announcement would write to a variable that is gone.
        auto seen = QObject::connect(&w, &TableWindow::announced, &w, [&] {
            for (int row = 20; row <= 28; ++row)
                if (payoffs->is_highlighted(row))
                    lit = row;
        });
        draw();
        QObject::disconnect(seen);
        EXPECT_EQ(messages.last_text(), QString::fromLatin1(c.text));
        EXPECT_EQ(cues(), c.cues);
        EXPECT_EQ(lit, c.row);
        EXPECT_EQ(bankroll(), Money::dollars(c.bankroll));
    }
}

// Marks a card and leaves a placed chip on the wager, so the reset has cards, captions, chip and
// deck to put back.
TEST_F(PokerTest, NewHandClearsTheMachine) {
    shared().Poker_Buttons_Visible = true;
    fx.drag(w.chips().coin(19), bet1, QPoint(40, 50));
    script("Tc Td 2h 7s 9d");
    w.deal_hand();
    QTest::keyClick(&w, Qt::Key_F2);
    // No card is scripted for the marked place, as the checks below do not depend on how the hand
    // ranks.
    draw();

    EXPECT_FALSE(hand_in_play());
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(card(i)->isVisible());
        EXPECT_FALSE(Draw_Hold(i)->isVisible());
        EXPECT_EQ(Draw_Hold(i)->text(), QStringLiteral("Hold"));
    }
    EXPECT_TRUE(M_Bet->isEnabled());
    EXPECT_FALSE(M_Deal->isEnabled());
    EXPECT_FALSE(card(0)->isEnabled());
    EXPECT_FALSE(M_Draw->isEnabled());
    EXPECT_FALSE(Shoe()->isVisible());
    EXPECT_EQ(bet1->text(), QString());
    EXPECT_TRUE(w.wager().tag().isEmpty());
    EXPECT_EQ(w.chips().placed_count(), 0);
    // The placed chip is gone from the table, not merely hidden.
    EXPECT_EQ(w.chips().coin(100), nullptr);
    // Coin 19 was spent on the wager, so coin 18 is the top red chip that has to be usable again.
    EXPECT_TRUE(w.chips().coin(18)->isEnabled());
    EXPECT_EQ(w.round().deck().cards_left(), 52);
}

// A mark set before the deal survives it. The card still comes out face up, but its button says
// Draw and the draw replaces it.
TEST_F(PokerTest, F3BetweenHandsMarksTheSecondCardOfTheNextHand) {
    QTest::keyClick(&w, Qt::Key_F3);
    EXPECT_EQ(Draw_Hold(2)->text(), QStringLiteral("Draw"));
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    w.deal_hand();
    // The face shows although the card is marked, so here the caption, not the picture, tells the
    // state.
    EXPECT_TRUE(shows_face(2));
    EXPECT_EQ(Draw_Hold(2)->text(), QStringLiteral("Draw"));
    script("Qs");
    draw();
    EXPECT_EQ(hand_cards(), expected("Ah Qs 7c 7s 2h"));
}

// Once settled, a hand leads straight into the next wager and deal, all within one call of draw.
TEST_F(PokerTest, AutomaticWagerAndDealStartEveryNextHand) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "10";
    shared().Auto_Deal_Use = true;
    type_wager(QStringLiteral("10"));
    script("Ac Kd Kh 7s 7d");
    w.deal_hand();
    // Each draw settles the hand before it (two pair first, then nothing) and deals the next.
    struct Next {
        // The change covers the payment for the hand being settled and the wager for the next: 100
        // - 10 after two pair, and -10 after a losing hand.
        const char* cards;
        int change;
    } next_hands[] = {
        {"2c 5d 9h Js Kd", 100 - 10}, {"3c 4d 8h 9s Qd", -10}, {"4c 6d Th Qs Kc", -10}};
    for (const auto& n : next_hands) {
        SCOPED_TRACE(n.cards);
        const Money before = bankroll();
        // Nothing is marked, so the draw takes no card and all five scripted ones go to the next
        // hand.
        script(n.cards);
        draw();
        EXPECT_TRUE(hand_in_play());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(M_Draw->isEnabled());
        EXPECT_FALSE(M_Bet->isEnabled());
        EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 10"));
        // A hand is in play again, so this reads the new cards and not the announced ones.
        EXPECT_EQ(hand_cards(), expected(n.cards));
        EXPECT_EQ(bankroll(), before + Money::dollars(n.change));
    }
    // The one prompt is from the typed first wager; the automatic ones must not ask.
    EXPECT_EQ(fx.prompts.inputs_asked.size(), 1u);
}

TEST_F(PokerTest, AutomaticWagerWithoutAutoDealWaitsForTheDeal) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "10";
    shared().Auto_Deal_Use = false;
    type_wager(QStringLiteral("10"));
    script("Tc Td 2h 7s 9d");
    w.deal_hand();
    draw();
    EXPECT_FALSE(hand_in_play());
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 10"));
    EXPECT_TRUE(M_Deal->isEnabled());
    EXPECT_TRUE(card(0)->isEnabled());
    EXPECT_EQ(Shoe()->text(), QStringLiteral("Deal"));
    EXPECT_TRUE(Shoe()->isVisible());
    // The tens lose the first 10 dollars, and the second 10 are already on the table as the next
    // wager.
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 10 - 10));
}

TEST_F(PokerTest, OptionsDialogHidesAndShowsTheHoldButtonsMidHand) {
    shared().Poker_Buttons_Visible = true;
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    w.deal_hand();
    // Off first and then on again, so the buttons are seen to follow the setting both ways during
    // one hand.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        w.options_item()->trigger();
        // The trigger returns while the dialog is still up, which lets the test find it and work
        // its controls.
        OptionsDialog* dialog = w.findChild<OptionsDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->poker_buttons->isVisible());
        EXPECT_TRUE(dialog->auto_deal->isVisible());
        // The dialog shows the options that matter at this table; the card scoring choice stays
        // hidden for poker.
        EXPECT_FALSE(dialog->card_scoring->isVisible());
        dialog->poker_buttons->setChecked(shown);
        QTest::mouseClick(dialog->ok_button, Qt::LeftButton);
        EXPECT_EQ(shared().Poker_Buttons_Visible, shown);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Draw_Hold(i)->isVisible(), shown) << i;
    }
}

TEST_F(PokerTest, ClickingTheShoeDealsThenDraws) {
    fx.click(card(0));
    EXPECT_FALSE(hand_in_play()); // no wager: the shoe does nothing
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    // The caption lies on the shoe, so a click on it has to act like one on the shoe itself.
    fx.click(Shoe());
    EXPECT_TRUE(hand_in_play());
    // The same shoe now draws, because a hand is in play.
    fx.click(card(0), QPoint(5, 5));
    finish_step();
    EXPECT_FALSE(hand_in_play());
    EXPECT_EQ(messages.last_text(), QStringLiteral("Not a Winning Hand"));
}

TEST_F(PokerTest, NewGameClearsTheWagerWithoutRefund) {
    type_wager(QStringLiteral("500"));
    EXPECT_EQ(bankroll(), Money::dollars(9500));
    w.new_item()->trigger();
    // The new game starts from 10000. A refund on top of that would show as 10500.
    EXPECT_EQ(bankroll(), Money::dollars(10000));
    EXPECT_EQ(bet1->text(), QString());
    EXPECT_FALSE(M_Deal->isEnabled());
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10000"));
    EXPECT_EQ(w.chips().stack_count(), 30);
}

TEST_F(PokerTest, CardbacksOpensTheChooser) {
    w.card_backs_item()->trigger();
    Cardbacks* chooser = nullptr;
    // The chooser is a window of its own, so it is searched for among the application's top-level
    // widgets. Hidden ones are skipped, since an earlier one may still exist.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Cardbacks*>(top); c && c->isVisible())
            chooser = c;
    ASSERT_NE(chooser, nullptr);
    QTest::mouseClick(chooser->Cancel, Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
}

// No chip can raise a wager once the cards are out, not even from stacks rebuilt meanwhile.
TEST_F(PokerTest, StacksRebuiltDuringAHandStayLocked) {
    type_wager(QStringLiteral("10"));
    script("Ah Kd 7c 7s 2h");
    w.deal_hand();
    // The double click on the bankroll figure rebuilds the chip stacks in the middle of the hand.
    fx.double_click(w.bankroll_figure());
    for (int top : {w.chips().top_white(), w.chips().top_red(), w.chips().top_blue()})
        EXPECT_FALSE(w.chips().coin(top)->isEnabled()) << top;
    // Tries both ways of betting, double click and drag, against the locked stacks. Wager and
    // bankroll have to stay as they were.
    fx.double_click(w.chips().coin(w.chips().top_white()));
    fx.drag(w.chips().coin(w.chips().top_blue()), bet1);
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 10"));
    EXPECT_FALSE(M_Deal->isEnabled());
    EXPECT_EQ(bankroll(), Money::dollars(9990));
}

// New under automatic dealing deals at once; the rebuilt stacks stay locked for that hand.
TEST_F(PokerTest, NewGameWithAutomaticDealingKeepsTheChipsLocked) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "10";
    shared().Auto_Deal_Use = true;
    // The trigger deals before it returns, so the cards have to be scripted ahead of it.
    script("Ah Kd 7c 7s 2h");
    w.new_item()->trigger();
    ASSERT_TRUE(hand_in_play());
    for (int top : {w.chips().top_white(), w.chips().top_red(), w.chips().top_blue()})
        EXPECT_FALSE(w.chips().coin(top)->isEnabled()) << top;
}

// The table a switch goes to.
class ElsewhereTable : public QWidget, public Table {
  public:
    // The name under which the test below registers this table, so that a switch has somewhere to
    // go.
    QString table_id() const override { return QStringLiteral("form40"); }
    void bring_to_front() override {}
};

// Closing, New and switching tables end the deal's or the draw's slide, the draw's announcement
// (or a typed wager) where it waits: the window goes at once, the input is no longer held, a
// ranked hand is paid once into the bankroll it was played with, never into the fresh one, and
// nothing of the hand happens afterwards.
TEST(PokerCancellation, CloseNewAndSwitchEndTheStepWhereItWaits) {
    // Registered before any window is ended, because the switch looks its destination up by this
    // name.
    register_table(QStringLiteral("form40"), [](Player&) { return new ElsewhereTable; });
    using Action = testing::StepEnding;
    using enum testing::StepEnding;
    // How far a case is taken before it is ended: the message after a refused wager, the deal, or
    // the draw that follows a finished deal.
    enum class Until { Wager, Deal, Draw };
    struct Step {
        const char* what;
        bool sound;
        Until until;
        const char* replacements; // drawn for places 3 to 5 when given; otherwise all five held
        // Tells when the step has come to the point where it is to be ended; the clock runs until
        // this holds.
        std::function<bool(PokerWindow&)> reached;
        int bankroll_after_close;
    };
    const auto phase_is = [](PokerRound::Phase p) {
        // The phase is captured by value, because the returned function is used long after this
        // call has ended.
        return [p](PokerWindow& w) { return w.round().phase() == p; };
    };
    const auto out_of_the_shoe = [](int element) {
        return [element](PokerWindow& w) {
            return w.findChild<CardPicture*>(QStringLiteral("card_%1").arg(element))->isVisible();
        };
    };
    // The hand is a pair of jacks, which pays 5 * 10 = 50, so a ranked hand leaves 10040 whether
    // it is ended before or after its payment. A deal ended halfway has lost its wager and leaves
    // 9990. The three replacements do not improve the pair.
    const Step steps[] = {
        {"third card of the deal on its way", false, Until::Deal, nullptr, out_of_the_shoe(3),
         10000 - 10},
        {"first replacement of the draw on its way", true, Until::Draw, "3c 5d 8h",
         phase_is(PokerRound::Phase::Ranked), 10000 - 10 + 50},
        {"announcement, sound off", false, Until::Draw, nullptr,
         phase_is(PokerRound::Phase::Ranked), 10000 - 10 + 50},
        {"cue after the announcement, sound on", true, Until::Draw, nullptr,
         phase_is(PokerRound::Phase::Ranked), 10000 - 10 + 50},
        {"message still up after the payment, sound on", true, Until::Draw, nullptr,
         phase_is(PokerRound::Phase::Paid), 10000 - 10 + 50},
        {"no wager placed, sound off", false, Until::Wager, nullptr,
         [](PokerWindow&) { return message_window_open(); }, 10000},
    };
    for (const Step& s : steps) {
        for (Action action : {Close, New, Switch}) {
            SCOPED_TRACE(std::string(s.what) + ", " + testing::name_of(action));
            // Each combination gets a window of its own, as closing or switching may destroy it.
            TableFixture<PokerWindow> fx;
            // Turns null when the window is deleted, so the checks after the ending can tell
            // whether it still exists.
            QPointer<PokerWindow> w(fx.window);
            testing::AnnouncementSpy messages{fx.window};
            shared().Sound_Active = s.sound;
            auto* M_Bet = w->findChild<QAction*>(QStringLiteral("M_Bet"));
            auto* payoffs = w->findChild<PayoffFrame*>(QStringLiteral("payoffs"));
            ASSERT_TRUE(M_Bet && payoffs);
            fx.prompts.answer(QString::fromLatin1(s.until == Until::Wager ? "" : "10"));
            // Held before the bet, since in the first kind of case the wager's own message is the
            // step that has to be caught waiting.
            fx.clock.hold_waits(true);
            M_Bet->trigger();
            if (s.until != Until::Wager) {
                fx.random.push_cards(cards("Jh Jd 7c 4s 2h"));
                w->deal_hand();
            }
            if (s.until == Until::Draw) {
                // The deal has to be over before cards can be marked and the draw begun.
                ASSERT_TRUE(fx.clock.run_until([&] { return !w->step_running(); }));
                if (s.replacements) {
                    for (int place : {2, 3, 4})
                        w->toggle_hold(place);
                    fx.random.push_cards(cards(s.replacements));
                }
                w->draw_and_evaluate();
            }
            ASSERT_TRUE(fx.clock.run_until([&] { return s.reached(*w); }));
            ASSERT_TRUE(w->step_running());
            // Counted before the ending, so that an announcement made by a step that should be
            // dead is noticed.
            const int announced = messages.size();

            testing::end_step(*w, action);
            // Widgets handed to deleteLater go when their deferred delete event is delivered.
            // Sending those events here makes the deletion happen now, not at some later turn of
            // the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // A wait left over would resume code belonging to the ended step.
            EXPECT_EQ(fx.clock.pending_waits(), 0);
            EXPECT_FALSE(any_input_held());
            if (action == New) {
                ASSERT_FALSE(w.isNull());
                EXPECT_FALSE(w->step_running());
                EXPECT_FALSE(w->round().hand_in_play());
                // The payment for a ranked hand belongs to the bankroll it was played with, so the
                // fresh one shows 10000 and not 10050.
                EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
                EXPECT_EQ(w->wager().amount(), Money());
                EXPECT_TRUE(M_Bet->isEnabled());
                // The step had locked the controls, so ending it has to open them again.
                EXPECT_TRUE(w->control_panel()->isEnabled());
                EXPECT_FALSE(payoffs->is_highlighted(28));
                for (int i = 1; i <= 5; ++i)
                    EXPECT_FALSE(
                        w->findChild<CardPicture*>(QStringLiteral("card_%1").arg(i))->isVisible())
                        << i;
            } else {
                // Either outcome will do, deleted or just hidden, since both take the window off
                // the screen at once.
                EXPECT_TRUE(w.isNull() || !w->isVisible());
                EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(s.bankroll_after_close));
            }
            const Money bankroll = fx.player.bankroll.balance();
            fx.clock.hold_waits(false);
            // Twenty seconds of virtual time with the waits released would bring out any payment
            // or announcement still scheduled.
            fx.clock.advance(20000);
            QCoreApplication::processEvents();
            EXPECT_EQ(fx.player.bankroll.balance(), bankroll);
            // The announcements are compared just for a window that still exists.
            if (w) {
                EXPECT_EQ(messages.size(), announced);
            }
        }
    }
}

// New under automatic dealing while the next hand slides out: that deal ends where it is and a
// fresh hand is dealt from the start, every card of it sliding out in its time.
TEST_F(PokerTest, NewDuringTheAutomaticDealDealsAFreshHand) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "10";
    shared().Auto_Deal_Use = true;
    type_wager(QStringLiteral("10"));
    script("Tc Td 2h 7s 9d");
    w.deal_hand();
    // These five are for the automatic deal; the draw before it has no marked card and takes none.
    script("Ac Kd Kh 7s 7d");
    fx.clock.hold_waits(true);
    w.draw_and_evaluate();
    // Both conditions are needed. Card 2 of the hand being settled is visible as well, and the
    // phase alone would already hold with the first card of the new hand.
    ASSERT_TRUE(fx.clock.run_until(
        [&] { return w.round().phase() == PokerRound::Phase::InPlay && card(2)->isVisible(); }));
    ASSERT_FALSE(landed(2)); // the next hand is on its way
    // The round knows all five cards as soon as the deal begins, although just two have left the
    // shoe.
    EXPECT_EQ(hand_cards(), expected("Ac Kd Kh 7s 7d"));

    script("2c 5d 9h Js Qd");
    w.new_item()->trigger();
    EXPECT_EQ(hand_cards(), expected("2c 5d 9h Js Qd"));
    // The slide starts over from the first card: it is on its way again, and cards 2 to 5 are back
    // out of sight.
    EXPECT_TRUE(card(1)->isVisible());
    EXPECT_FALSE(landed(1));
    for (int i = 2; i <= 5; ++i)
        EXPECT_FALSE(card(i)->isVisible()) << i;
    // Exactly five slides bring the fresh hand down. Time already spent on the ended deal does not
    // shorten it.
    fx.clock.advance(5 * CardFelt::kSlideMs);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(landed(i)) << i;
    EXPECT_FALSE(w.step_running());
    EXPECT_FALSE(any_input_held());
    EXPECT_TRUE(M_Draw->isEnabled());
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 10"));
    EXPECT_EQ(bankroll(), Money::dollars(10000));
    for (int top : {w.chips().top_white(), w.chips().top_red(), w.chips().top_blue()})
        EXPECT_FALSE(w.chips().coin(top)->isEnabled()) << top;
}

// A whole hand the way a player plays it: chip, shoe, a card, shoe again.
TEST_F(PokerTest, AWholeHandThroughTheWindow) {
    shared().Poker_Buttons_Visible = true;
    w.control_panel_item()->trigger(); // the panel starts hidden with the settings' defaults
    // The draw is made with the panel's button further down, which has to be visible to be
    // clicked.
    ASSERT_TRUE(c_draw->isVisible());
    fx.drag(w.chips().coin(29), bet1, QPoint(50, 60));
    EXPECT_EQ(bet1->text(), QStringLiteral("Bet = 50"));
    script("Qh Qd 4c 9s 2h");
    fx.click(card(0), QPoint(5, 5));
    ASSERT_TRUE(hand_in_play());
    // Marks one card by its button and two by clicking the cards, which must combine into one
    // draw.
    fx.click(Draw_Hold(3));
    fx.click(card(4));
    fx.click(card(5));
    // Qc, 9d and 9h fill places 3, 4 and 5 in that order and make queens full of nines.
    script("Qc 9d 9h");
    fx.click(c_draw);
    finish_step();
    EXPECT_EQ(hand_cards(), expected("Qh Qd Qc 9d 9h"));
    EXPECT_EQ(messages.last_text(), QStringLiteral("Full House! You Win 2000 Dollars!"));
    // A full house pays forty times the wager, 50 * 40 = 2000, which gives 10000 - 50 + 2000 =
    // 11950.
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 50 + 2000));
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("11950"));
    EXPECT_EQ(cues(), (QStringList{"poke5", "bigcheer"}));
    EXPECT_TRUE(M_Bet->isEnabled());
}

// The wager disc as it paints itself, in its own pixels: its centre (from the left, right and
// bottom of what it paints; the caption's tab rises over the top) as an offset from its ring's
// centre, its radius, and how much of its tab is wider than the caption it carries.
struct DiscShape {
    QPointF off_ring_centre;
    double radius = 0;
    int tab_room = 0;
};

// Builds a window at the given table scale, places a wager so that the disc carries a caption, and
// measures the disc from the pixels it paints.
DiscShape disc_at(double scale) {
    // The scale is shared by the whole program, so it is put back at the end for the tests that
    // follow. The inner block destroys the window before that happens.
    const double saved = table_scale();
    set_table_scale(scale);
    DiscShape shape;
    {
        TableFixture<PokerWindow> fx;
        auto* disc = fx.window->findChild<QLabel*>(QStringLiteral("bet_1"));
        auto* ring = fx.window->findChild<QWidget*>(QStringLiteral("bet_circle"));
        fx.prompts.answer(QStringLiteral("50"));
        fx.window->findChild<QAction*>(QStringLiteral("M_Bet"))->trigger();
        // The image starts fully transparent, so a pixel with some opacity afterwards was painted
        // by the disc.
        QImage painted(disc->size(), QImage::Format_ARGB32);
        painted.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the window's background out of the
        // image; with it the whole rectangle would count as painted.
        disc->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        // Counting from about half opacity puts the edge in the middle of its smoothed border.
        const auto opaque = [&](int x, int y) { return qAlpha(painted.pixel(x, y)) > 128; };
        // The limits start inside out, so the first opaque pixel sets all three.
        int left = painted.width(), right = -1, bottom = -1;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (opaque(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        // Both limits are painted columns, hence the + 1: from 2 to 99 makes 98 pixels and a
        // radius of 49. The centre is then measured up from the bottom, because the tab would
        // spoil a measurement from the top.
        shape.radius = (right + 1 - left) / 2.0;
        const QPointF centre((left + right + 1) / 2.0, bottom + 1 - shape.radius);
        // The ring's corner is taken into the coordinates of the disc's parent and from there into
        // the disc's own, so the two centres can be subtracted.
        const QPointF ring_centre =
            QPointF(ring->mapTo(disc->parentWidget(), QPoint()) - disc->pos()) +
            QPointF(ring->width(), ring->height()) / 2.0;
        shape.off_ring_centre = centre - ring_centre;
        // Near the tab's top, above the disc, where its rounded ends take little of it.
        const int row = static_cast<int>(std::lround(3 * scale));
        int tab = 0;
        for (int x = 0; x < painted.width(); ++x)
            tab += opaque(x, row) ? 1 : 0;
        // Opaque pixels across the tab less the width of the text: a positive result means that
        // the caption fits.
        shape.tab_room = tab - QFontMetrics(disc->font()).horizontalAdvance(disc->text());
    }
    set_table_scale(saved);
    return shape;
}

// At every table size the disc is its 100 % shape times the size, centred on its ring, and its
// caption fits on its tab.
TEST(PokerWagerDisc, IsTheSameShapeAtEverySizeCentredOnItsRing) {
    // The expected shape is measured, not written down, so the test holds whatever radius the disc
    // has at 100 %.
    const DiscShape base = disc_at(1.0);
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const DiscShape scaled = disc_at(scale);
        // A base radius of 40 would have to come out as 60 at scale 1.5; one pixel either way is
        // allowed for rounding.
        EXPECT_NEAR(scaled.radius, base.radius * scale, 1.0);
        EXPECT_NEAR(scaled.off_ring_centre.x(), 0, 1.0);
        EXPECT_NEAR(scaled.off_ring_centre.y(), 0, 1.0);
        EXPECT_GT(scaled.tab_room, 0);
    }
}

} // namespace
} // namespace jkv::poker
