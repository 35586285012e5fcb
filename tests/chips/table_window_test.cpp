// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/fonts.h"
#include "chips/picture.h"
#include "chips/table_window.h"
#include "chips/typed_wager.h"
#include "shell/message.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/twips.h"
#include "support/accessibility_spy.h"
#include "support/announcement_spy.h"
#include "support/geometry.h"
#include "support/language.h"
#include "support/menu_texts.h"
#include "support/run_step.h"
#include "support/table_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <utility>
#include <variant>

#include <functional>
#include <string>
#include <vector>

namespace jkv {
namespace {

using testing::TableFixture;

// Builds a small card table on TableWindow and drives it by mouse, keyboard, menus and
// accessibility actions, then checks money, chips, messages and windows. A wager goes from the
// window to TestRound, which books it on the bankroll at once and queues events; render_round()
// empties that queue onto the wager area and the bankroll figure. The fixture supplies the player,
// scripted prompts and random numbers, a clock moved by hand and fake sound and help, so answers
// must be queued before the action that uses them. Tests that close a table watch it through a
// QPointer where it may be deleted, and flush deferred deletions themselves.
TableDescription test_description(const QString& id = QStringLiteral("formT")) {
    TableDescription d;
    d.id = id;
    d.caption = QStringLiteral("Test Table");
    d.other_tables = {
        {QStringLiteral("&Baccarat"), QStringLiteral("form40"), QStringLiteral("baccarat table")},
        {QStringLiteral("&Elsewhere"), QStringLiteral("formZ"), QStringLiteral("other table")}};
    d.cardbacks_item = true;
    d.placement = ChipPlacement::CardTable;
    return d;
}

// The round of the test table: wagers on its one area until play(), a win paid by win(). Each
// wager is reported as what it added, so that a test may clear the area between wagers.
class TestRound : public WageringRound {
  public:
    struct Added {
        Money amount;
    };
    using Event = std::variant<Added, Charged, Paid>;

    using WageringRound::WageringRound;
    bool takes_wagers() const override { return open_; }
    Money staked() const override { return staked_; }
    // The round's wagers are played; the next wager opens a new round.
    void play() {
        round_played();
        staked_ = Money();
    }
    // The payment is booked here, but the window shows nothing of it until render_round() takes
    // the event from the queue.
    void win(Money amount) { events.push_back(pay(amount)); }
    void close_wagers() { open_ = false; }
    std::vector<Event> events;

  protected:
    // A refusal comes before anything is changed: with wagers closed, a place other than 0 or an
    // amount of zero or less, neither the stake, the queue nor the bankroll is touched.
    bool place(PlacedWager wager, bool) override {
        if (!open_ || wager.place != 0 || wager.amount <= Money())
            return false;
        // The stake is raised and the wager queued ahead of its charge, so rendering adds the
        // amount to the area first and then shows the reduced bankroll.
        staked_ += wager.amount;
        events.push_back(Added{wager.amount});
        events.push_back(charge(wager));
        return true;
    }
    // The refund arrives already worked out. What is left is to forget the stake and to queue the
    // payment for display.
    void return_stakes(const Paid& refund) override {
        staked_ = Money();
        events.push_back(refund);
    }

  private:
    bool open_ = true;
    Money staked_;
};

// A small card table: a felt holding one wager label, a disabled label and a shoe; the stacks and
// the bankroll below the felt; a control panel with one button.
class TestTable : public TableWindow {
  public:
    // The base class is built first, so wager_record() can be handed to the round here. The round
    // works on the owner's bankroll itself, which is why tests that reset the player's bankroll
    // affect later wagers.
    explicit TestTable(Player& owner, const QString& id = QStringLiteral("formT"))
        : TableWindow(test_description(id), owner), round(owner.bankroll, wager_record()) {
        table = new Picture(background());
        table->setGeometry(px_rect(0, 0, 9600, 4500));
        // The painted felt stands in where there is no picture, so the table can be built without
        // an image for it.
        table->set_fallback([](QPainter& p, const QRect& r) { p.fillRect(r, Qt::darkGreen); });
        set_felt(table);
        bet = new QLabel(table);
        bet->setGeometry(px_rect(3480, 1500, 2475, 1155));
        // The marker has the same rectangle as the wager label and is made after it, so it lies
        // above the label. Drops on that spot must still count as drops on the label.
        bet_circle = new QLabel(table);
        bet_circle->setGeometry(px_rect(3480, 1500, 2475, 1155));
        shoe = new QLabel(QStringLiteral("Deal"), table);
        shoe->setGeometry(px_rect(6795, 330, 1245, 885));
        // A disabled label gives the drop tests a target on the felt that must not take a chip.
        shoe->setEnabled(false);
        make_control_panel({1200, 360, 1695, 615}, QStringLiteral("Control Panel"));
        c_bet = new QPushButton(QStringLiteral("&Bet"), control_panel());
        c_bet->setGeometry(px_rect(0, 240, 855, 375));
        make_bankroll({1380, 6200}, {1200, 5990, 1095, 660},
                      table_font(QStringLiteral("Times New Roman"), 18, true));
        make_chip_stacks(background(), {60, 6300, 480, 480});
        player =
            &add_wager_area(bet, bet, QStringLiteral("Bet = "), QStringLiteral("Player wager"));
        set_drop_markers({bet_circle});
        // Stays last because the controls are made in this constructor, so the base constructor
        // could not have finished a window that holds them.
        finish_load();
    }

    WageringRound& wagering() override { return round; }
    void render_round() override {
        // The queue is swapped for an empty one before the first event is shown. Events added
        // while rendering therefore neither disturb the loop nor get lost, and a second call does
        // not show the old ones again.
        for (const TestRound::Event& e : std::exchange(round.events, {}))
            std::visit(
                [this](const auto& ev) {
                    using E = std::decay_t<decltype(ev)>;
                    // Added goes to the wager area; the other two alternatives, Charged and Paid,
                    // go to the show_money() overload of their type.
                    if constexpr (std::is_same_v<E, TestRound::Added>)
                        player->add(ev.amount);
                    else
                        show_money(ev);
                },
                e);
    }
    // A win of the round, rendered.
    void win(Money amount) {
        round.win(amount);
        render_round();
    }
    void new_game() override {
        ++new_games;
        // The tests expect this call to restore the starting bankroll, rebuild the stacks and
        // reseed the random numbers once.
        restart_bankroll(true);
    }
    void wager_placed(WagerArea& area, WagerSource how) override {
        // Keeping the source beside the area's index lets a test tell a drag, a double-click and a
        // typed wager apart when the money moved is the same.
        placed.push_back({area.index(), how});
    }
    void apply_options() override { ++options_applied; }
    OptionsSetup options_setup() const override {
        OptionsSetup s;
        s.card_scoring = true;
        return s;
    }

    TestRound round;
    // The widgets belong to their Qt parents, so these pointers are for reaching them and must not
    // be deleted here or used after the window has gone.
    Picture* table;
    QLabel* bet;
    QLabel* bet_circle;
    QLabel* shoe;
    QPushButton* c_bet;
    WagerArea* player;
    int new_games = 0;
    int options_applied = 0;
    std::vector<std::pair<int, WagerSource>> placed;
};

// The order of the members matters: the fixture must exist before the reference and the message
// spy that are made from its window, and it is destroyed after them. A test in which the window is
// deleted must not use w from then on.
struct TableWindowTest : ::testing::Test {
    TableFixture<TestTable> fx;
    TestTable& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};

    ChipWidget* coin(int k) { return w.chips().coin(k); }
    ChipStack* stack(ChipColour c) { return w.chips().stack(c); }
    // The Bet command, answered by the prompts' script.
    bool typed_wager() {
        // The wager is a task, run here to its end. An answer or a cancel must already be waiting
        // in the prompts' script.
        return testing::run_to_end(w.ask_wager(*w.player, QStringLiteral("Enter")));
    }
    QPoint twips_pos(QWidget* c) { return {int(twips(c->x())), int(twips(c->y()))}; }
};

TEST_F(TableWindowTest, StartsWithFullStacksAndOnlyTopChipsEnabled) {
    EXPECT_EQ(w.chips().stack_count(), 30);
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(coin(k), nullptr);
        EXPECT_TRUE(coin(k)->isVisible());
        // The tops of three full stacks are 9, 19 and 29; a chip lower down must not react to the
        // mouse.
        EXPECT_EQ(coin(k)->isEnabled(), k == 9 || k == 19 || k == 29);
        EXPECT_EQ(coin(k)->size(), coin(0)->size());
        EXPECT_TRUE(testing::lies_in_part(coin(k), w.background(), {0, 0.5, 0.5, 0.5}));
    }
    EXPECT_EQ(coin(0)->accessibleName(), QStringLiteral("White chip, 10 dollars"));
    EXPECT_EQ(coin(10)->accessibleName(), QStringLiteral("Red chip, 25 dollars"));
    EXPECT_EQ(coin(20)->accessibleName(), QStringLiteral("Blue chip, 50 dollars"));
    // The white stack's top chip over its bottom one.
    EXPECT_EQ(coin(9)->x(), coin(0)->x());
    EXPECT_LT(coin(9)->y(), coin(0)->y());
    // The template that the stack chips are modelled on exists as a widget but is neither seen nor
    // usable. Asking for kNoChip gives null, so a stack's missing top can be looked up without a
    // check beforehand.
    ASSERT_NE(w.chips().template_chip(), nullptr);
    EXPECT_FALSE(w.chips().template_chip()->isVisible());
    EXPECT_FALSE(w.chips().template_chip()->isEnabled());
    EXPECT_EQ(w.chips().coin(kNoChip), nullptr);
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10000"));
}

TEST_F(TableWindowTest, RebuildsStacksFromTheBankroll) {
    struct Case {
        int dollars, count, top_white, top_red, top_blue;
        int left[3]; // white, red, blue: what each stack's control says is left
    };
    // 115 fills the white stack but is short of the first red; 120 reaches it and makes eleven
    // chips. In the first case the red and blue tops repeat 9, so a top alone does not tell
    // whether a stack has chips, which is what left[] is for.
    for (const Case c : {Case{115, 10, 9, 9, 9, {10, 0, 0}}, Case{120, 11, 9, 10, 10, {10, 1, 0}},
                         Case{1000, 30, 9, 19, 29, {10, 10, 10}},
                         Case{5, 0, kNoChip, kNoChip, kNoChip, {0, 0, 0}}}) {
        SCOPED_TRACE(c.dollars);
        // Resetting the bankroll does not touch the window, so the stacks must be rebuilt by hand
        // before they are looked at.
        fx.player.bankroll.reset(Money::dollars(c.dollars));
        w.build_chip_stacks();
        EXPECT_EQ(w.chips().stack_count(), c.count);
        EXPECT_EQ(w.chips().top_white(), c.top_white);
        EXPECT_EQ(w.chips().top_red(), c.top_red);
        EXPECT_EQ(w.chips().top_blue(), c.top_blue);
        // Chips are numbered without gaps, because a stack starts only after the one before it is
        // full. Everything from the count upwards must therefore be null.
        for (int k = 0; k < 30; ++k)
            EXPECT_EQ(coin(k) != nullptr, k < c.count) << k;
        const int tops[3] = {c.top_white, c.top_red, c.top_blue};
        for (const ChipColour colour : {ChipColour::White, ChipColour::Red, ChipColour::Blue}) {
            const int i = static_cast<int>(colour);
            SCOPED_TRACE(i);
            ChipStack* s = stack(colour);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(w.chips().count(colour), c.left[i]);
            EXPECT_EQ(s->isVisible(), c.left[i] > 0) << "a stack without chips is no control";
            EXPECT_EQ(s->accessibleName(), chip_stack_accessible_name(colour, c.left[i]));
            if (c.left[i] > 0) {
                // Keyboard and screen-reader users act on the stack's control, so it has to move
                // along with the chip that is on top.
                EXPECT_EQ(s->geometry(), coin(tops[i])->geometry()) << "over its top chip";
                EXPECT_TRUE(s->isEnabled());
            }
        }
    }
    EXPECT_EQ(chip_stack_accessible_name(ChipColour::Red, 12),
              QStringLiteral("Red chips, 25 dollars, 12 left"));
    EXPECT_EQ(chip_stack_accessible_name(ChipColour::Blue, 1),
              QStringLiteral("Blue chips, 50 dollars, 1 left"));
}

TEST_F(TableWindowTest, DraggedChipGoesOntoTheWagerArea) {
    fx.press(coin(9));
    EXPECT_FALSE(coin(9)->isVisible());
    EXPECT_TRUE(w.bet_circle->isVisible());
    // The chip itself is hidden during the drag, so the background holds the mouse until the
    // release.
    EXPECT_EQ(QWidget::mouseGrabber(), w.background());
    // At 15 twips to the pixel, the point (40, 10) is (600, 150) in twips. The y is below the
    // limit and becomes 600, so the chip lands at 3480 + 600 - 250 = 3830 and 1500 + 600 - 300 =
    // 1800.
    fx.move(w.bet, {40, 10});
    fx.release(w.bet, {40, 10});

    EXPECT_EQ(w.player->tag(), QStringLiteral("10"));
    EXPECT_EQ(w.bet->text(), QStringLiteral("Bet = 10"));
    EXPECT_EQ(w.bet->accessibleName(), QStringLiteral("Player wager, 10 dollars"));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("9990"));
    EXPECT_FALSE(w.bet_circle->isVisible());
    // The grab and the drag cursor must both be gone after the drop, or the program would go on
    // taking the mouse for a drag.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.chips().placed_count(), 1);
    EXPECT_EQ(w.chips().top_white(), 8);
    EXPECT_TRUE(coin(8)->isEnabled());
    EXPECT_FALSE(coin(9)->isEnabled());
    // Placed chips are looked up from 100 upwards, clear of the stack chips at 0 to 29, so coin()
    // serves both kinds.
    ChipWidget* placed = coin(100);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->isVisible());
    // The placed chip is a child of the felt and not of the background that held the stack, so its
    // position is counted from the felt's corner.
    EXPECT_EQ(placed->parentWidget(), w.table);
    // The release point's y is raised to 600; the chip lies 250 left and 300 up of the point.
    EXPECT_EQ(placed->pos(), px_point(3480 + 600 - 250, 1500 + 600 - 300));
    ASSERT_EQ(w.placed.size(), 1u);
    EXPECT_EQ(w.placed[0].second, WagerSource::Drag);
}

TEST_F(TableWindowTest, ChipDroppedElsewhereReturnsToItsStack) {
    struct Target {
        const char* name;
        QWidget* widget;
        QPoint at;
    };
    // The targets cover what a release can meet besides a wager area: controls, bare surfaces, a
    // disabled label, another chip and the place the chip came from.
    const Target targets[] = {
        {"bankroll figure", w.bankroll_figure(),
         TableFixture<TestTable>::centre(w.bankroll_figure())},
        {"button", w.c_bet, {10, 10}},
        {"felt", w.table, {20, 20}},
        {"disabled label", w.shoe, {10, 10}},
        {"background", w.background(), {400, 420}},
        {"another chip", coin(19), {10, 10}},
        {"its own place", coin(9), {10, 10}},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        // Chip 9 is used in every round, which works only because a failed drop puts it back as
        // the enabled top of its stack.
        fx.press(coin(9));
        fx.move(t.widget, t.at);
        fx.release(t.widget, t.at);
        EXPECT_TRUE(coin(9)->isVisible());
        EXPECT_TRUE(coin(9)->isEnabled());
        EXPECT_FALSE(w.bet_circle->isVisible());
        EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
        EXPECT_EQ(w.chips().placed_count(), 0);
        EXPECT_EQ(w.player->amount(), Money());
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    EXPECT_TRUE(w.placed.empty());
}

TEST_F(TableWindowTest, DoubleClickedChipAddsLikeADrag) {
    // The two numbers are used in this order, x and then y. They give 0.6 * 0.5 * 2475 = 742.5
    // across and 0.6 * 0.1 * 1155 = 69.3 down, which is raised to 300.
    fx.random.push(0.5);
    fx.random.push(0.1);
    fx.double_click(coin(19));
    EXPECT_EQ(w.player->amount(), Money::dollars(25));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9975));
    EXPECT_EQ(w.chips().top_red(), 18);
    EXPECT_TRUE(coin(18)->isEnabled());
    EXPECT_FALSE(coin(19)->isVisible());
    ASSERT_NE(coin(100), nullptr);
    EXPECT_EQ(w.chips().placed_count(), 1);
    EXPECT_EQ(coin(100)->colour(), ChipColour::Red);
    EXPECT_EQ(coin(100)->pos(), px_point(3480 + 0.6 * 0.5 * 2475, 1500 + 300));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(w.bet_circle->isVisible());
    ASSERT_EQ(w.placed.size(), 1u);
    EXPECT_EQ(w.placed[0].second, WagerSource::DoubleClick);
}

TEST_F(TableWindowTest, LastChipOfAStackRebuildsAllThreeFromTheReducedBankroll) {
    // 120 dollars gives ten whites and a single red at index 10. Placing that red leaves 95 and
    // empties the stack, so the rebuild has to start from 95 and gives nine whites, not the ten
    // there were.
    fx.player.bankroll.reset(Money::dollars(120));
    w.build_chip_stacks();
    ASSERT_EQ(w.chips().top_red(), 10);
    fx.drag(coin(10), w.bet, {40, 40});
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(95));
    EXPECT_EQ(w.chips().stack_count(), 9);
    EXPECT_EQ(w.chips().top_white(), 8);
    EXPECT_EQ(coin(9), nullptr);
    EXPECT_EQ(coin(10), nullptr);
    EXPECT_TRUE(coin(8)->isEnabled());
    // The rebuild replaces the stacks and leaves the chips on the felt alone, so the placed red is
    // still counted.
    EXPECT_EQ(w.chips().placed_count(), 1);

    // With one chip left, its use ends at a bankroll of zero: the rebuild makes no chip at all,
    // while the second placed chip joins the first.
    fx.player.bankroll.reset(Money::dollars(10));
    w.build_chip_stacks();
    ASSERT_EQ(w.chips().top_white(), 0);
    fx.double_click(coin(0));
    EXPECT_EQ(fx.player.bankroll.balance(), Money());
    EXPECT_EQ(w.chips().stack_count(), 0);
    EXPECT_EQ(w.chips().placed_count(), 2);
}

// Without an event loop running (a test, a long automatic session) removed chips are gone at once
// and do not pile up; a chip removed by its own double-click goes once that is over.
TEST_F(TableWindowTest, RemovedChipsAreFreedAtOnce) {
    // Fifty wagers of 10 take the bankroll to 9500, still far above the 700 that fills the stacks.
    // The number of chips must therefore be the same after the loop as after one round.
    for (int i = 0; i < 50; ++i) {
        w.build_chip_stacks();
        w.add_wager(*w.player, Money::dollars(10), WagerSource::Typed);
        w.chips().add_placed(w.bet->parentWidget(), ChipColour::White);
        w.clear_placed_chips();
    }
    EXPECT_EQ(w.findChildren<ChipWidget*>().size(), 31); // the template and 30 stack chips

    fx.player.bankroll.reset(Money::dollars(10));
    w.build_chip_stacks();
    // A QPointer turns null when its object is deleted, which makes the moment of deletion visible
    // without touching a freed chip.
    QPointer<ChipWidget> last = coin(0);
    ASSERT_TRUE(last);
    fx.double_click(last);
    EXPECT_FALSE(last); // placed, the stacks rebuilt from nothing: gone without an event loop
    EXPECT_EQ(w.chips().stack_count(), 0);

    // A chip whose own press rebuilds the stacks outlives that press, and only it.
    fx.player.bankroll.reset(Money::dollars(10000));
    w.build_chip_stacks();
    QPointer<ChipWidget> pressed = coin(29);
    QPointer<ChipWidget> other = coin(19);
    // Assigning the handler replaces the one that was there, so the press rebuilds the stacks
    // while chip 29 is still handling its own mouse event. Deleting that chip at once would pull
    // it from under the running handler; chip 19 has no such reason to wait.
    w.chips().on_press = [this](int) { w.build_chip_stacks(); };
    QTest::mousePress(pressed.data(), Qt::LeftButton);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(other);
    // No event loop runs here, so the deferred deletion has to be carried out by hand before the
    // pressed chip can be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pressed);
    w.clear_placed_chips(); // the chip the double-click put on the table
    EXPECT_EQ(w.findChildren<ChipWidget*>().size(), 31);
}

TEST_F(TableWindowTest, DoubleClickOnTheBankrollRebuildsTheStacks) {
    // The bankroll is changed behind the window's back. The double-click alone brings the stacks
    // into line: 115 gives ten whites.
    fx.player.bankroll.reset(Money::dollars(115));
    fx.double_click(w.bankroll_figure());
    EXPECT_EQ(w.chips().stack_count(), 10);
    EXPECT_TRUE(w.bankroll_figure()->isEnabled());
}

TEST_F(TableWindowTest, TypedWagers) {
    // A wager of zero cents marks a refused answer, and the checks on the amount, the bankroll and
    // the placed list all follow from that one field.
    struct Case {
        const char* answer; // nullptr: Cancel
        int bankroll_before;
        std::int64_t wager_cents; // 0: refused
        const char* message;
        int style;
        int chips; // that the wager shows on the area
    };
    // The chip counts follow the largest-first rule: 85 shows blue, red and white, 30 a red with 5
    // over, and 12.5 a white with 2.50 over. The wager of 30 from a bankroll of 20 goes through
    // and leaves -10.
    const Case cases[] = {
        {"abc", 10000, 0, "No Wager Placed!", 64, 0},
        {nullptr, 10000, 0, "No Wager Placed!", 64, 0},
        {"", 10000, 0, "No Wager Placed!", 64, 0},
        {"0", 10000, 0, "No Wager Placed!", 64, 0},
        {"30", 20, 3000, nullptr, 0, 1}, // the bankroll does not limit the wager
        {"12.5", 10000, 1250, nullptr, 0, 1},
        {"85", 10000, 8500, nullptr, 0, 3},
        {"-5", 10000, 0, "A wager cannot be negative.", 48, 0},
        {"99999999999999999999", 10000, 0,
         "That wager is too large. The largest wager is 100000000000 dollars.", 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "<cancel>");
        // The cases share one window, so the area, the record, the placed chips and the messages
        // are emptied first; otherwise a wager would be added to the one before.
        w.player->clear();
        w.placed.clear();
        w.clear_placed_chips();
        messages.clear();
        fx.player.bankroll.reset(Money::dollars(c.bankroll_before));
        if (c.answer)
            fx.prompts.answer(QString::fromLatin1(c.answer));
        else
            fx.prompts.cancel();
        const bool placed = typed_wager();
        // The prompt is looked at after the fact, as the last one asked. Its title comes from the
        // table's caption, and 25 is offered as the default.
        const auto& asked = fx.prompts.inputs_asked.back();
        EXPECT_EQ(asked.title, QStringLiteral("Test Table"));
        EXPECT_EQ(asked.default_text, QStringLiteral("25"));
        EXPECT_EQ(placed, c.wager_cents != 0);
        EXPECT_EQ(w.player->amount(), Money::cents(c.wager_cents));
        EXPECT_EQ(fx.player.bankroll.balance(),
                  Money::dollars(c.bankroll_before) - Money::cents(c.wager_cents));
        EXPECT_EQ(w.placed.size(), c.wager_cents != 0 ? 1u : 0u);
        EXPECT_EQ(w.chips().placed_count(), c.chips);
        if (c.message) {
            // The size is asserted before the first message is read, since indexing an empty spy
            // would be an error of its own.
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0][0].toString(), QString::fromLatin1(c.message));
            EXPECT_EQ(messages[0][1].toInt(), c.style);
        } else {
            EXPECT_EQ(messages.size(), 0);
        }
    }
    // The chips a typed wager shows are not taken from the stacks.
    EXPECT_EQ(w.chips().stack_count(), 30);
}

TEST_F(TableWindowTest, TypedWagerStopsAtTheLargestTotal) {
    // The largest amount is accepted although the bankroll is 10000. One more dollar on the same
    // area would pass the limit for the total, so it is refused with a message and the area keeps
    // what it had.
    fx.prompts.answer(QStringLiteral("100000000000"));
    EXPECT_TRUE(typed_wager());
    fx.prompts.answer(QStringLiteral("1"));
    EXPECT_FALSE(typed_wager());
    EXPECT_EQ(w.player->amount(), Money::dollars(Money::kMaxDollars));
    EXPECT_EQ(messages.texts().size(), 1);
}

// Wins are paid up to the largest bankroll; a cut win says so once, and what was paid shows.
TEST_F(TableWindowTest, AWinIsPaidUpToTheLargestBankroll) {
    // The win fits the room of 30 exactly: the bankroll reaches the cap and no message may appear.
    fx.player.bankroll.reset(kLargestBankroll - Money::dollars(30));
    w.win(Money::dollars(30));
    EXPECT_EQ(fx.player.bankroll.balance(), kLargestBankroll);
    EXPECT_TRUE(messages.isEmpty());

    fx.player.bankroll.reset(kLargestBankroll - Money::dollars(30));
    // 30 of the 100 can be paid and 70 cannot, so the message names 70 while the bankroll ends at
    // the cap.
    w.win(Money::dollars(100));
    EXPECT_EQ(fx.player.bankroll.balance(), kLargestBankroll);
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromStdString(bankroll_cut_text(Money::dollars(70)))});
    EXPECT_EQ(w.bankroll_figure()->text(), QString::number(Money::kMaxDollars));

    // A win as large as the arithmetic allows, on a full bankroll, neither wraps nor throws.
    w.win(Money::from_units(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(fx.player.bankroll.balance(), kLargestBankroll);
    // With no room left nothing is paid, and the second cut win brings the second message.
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(TableWindowTest, AutomaticWagerAppliesOnlyWhenOnWithAnAmount) {
    struct Case {
        bool use;
        const char* amount;
        std::int64_t placed;
    };
    // The switch and the amount must both hold: with the switch on, an amount of zero, an empty
    // text or a negative number still places nothing.
    for (const Case c : {Case{true, "25", 25}, Case{false, "25", 0}, Case{true, "0", 0},
                         Case{true, "", 0}, Case{true, "-5", 0}}) {
        SCOPED_TRACE(c.amount);
        w.player->clear();
        fx.player.bankroll.reset(Money::dollars(10000));
        // The settings are shared by the program and not held by the window, so both are set anew
        // for each case.
        shared().Use_Auto_Bet = c.use;
        shared().Auto_Bet_Dollar = c.amount;
        EXPECT_EQ(w.place_auto_wager(*w.player), c.placed != 0);
        EXPECT_EQ(w.player->amount(), Money::dollars(c.placed));
        EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - c.placed));
        EXPECT_TRUE(w.isEnabled());
    }
}

// A table closed while its settlement still runs (the close came through a wait) puts no
// automatic wager on a game that will never be played.
TEST_F(TableWindowTest, AClosedTableTakesNoAutomaticWager) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "25";
    // Shows that the wager would apply while the table is open, so that the refusal below can only
    // come from closing it.
    ASSERT_TRUE(w.auto_wager_applies());
    // Closing hides the table, but the object is still used below: no event loop runs here to
    // delete it.
    w.close();
    EXPECT_FALSE(w.auto_wager_applies());
    EXPECT_FALSE(w.place_auto_wager(*w.player));
    EXPECT_EQ(w.player->amount(), Money());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
}

TEST_F(TableWindowTest, MoneyBagFollowsTheFigure) {
    // The figures differ in length and sign, so the bag has to adapt to the width of the text and
    // not just fit the starting bankroll.
    for (int dollars : {10000, 5, -123456}) {
        fx.player.bankroll.reset(Money::dollars(dollars));
        // The figure is not updated by the reset itself; this call carries the new balance to the
        // window.
        w.show_bankroll();
        EXPECT_EQ(w.bankroll_figure()->text(), QString::number(dollars));
        // The figure in the bag, as much of the bag either side of it.
        EXPECT_TRUE(testing::lies_inside(w.bankroll_figure(), w.money_bag()));
        const QRect figure = testing::rect_in_window(w.bankroll_figure());
        const QRect bag = testing::rect_in_window(w.money_bag());
        EXPECT_GT(figure.left(), bag.left());
        // The margins may differ by one pixel, because an odd amount of spare width cannot be
        // halved.
        EXPECT_NEAR(figure.left() - bag.left(), bag.right() - figure.right(), 1);
    }
    fx.player.bankroll.reset(Money::cents(-1250));
    w.show_bankroll();
    // Cents are rounded down, not towards zero: -12.50 shows as -13. The spoken name uses the same
    // figure.
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("-13"));
    EXPECT_EQ(w.bankroll_figure()->accessibleName(), QStringLiteral("Bankroll, -13 dollars"));
}

TEST_F(TableWindowTest, AScreenReaderReadsTheBankrollAsAValue) {
    // The value change the figure announces needs a value to read on the figure.
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(w.bankroll_figure());
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->valueInterface(), nullptr);
    EXPECT_EQ(figure->valueInterface()->currentValue().toLongLong(), 10000);
    // 9876.50 dollars shows as 9876. The interface fetched before the change is asked again, so
    // its name and its two values must be read from the current figure.
    fx.player.bankroll.reset(Money::cents(987650));
    w.show_bankroll();
    EXPECT_EQ(figure->valueInterface()->currentValue().toLongLong(), 9876);
    EXPECT_EQ(figure->text(QAccessible::Name), QStringLiteral("Bankroll, 9876 dollars"));
    EXPECT_EQ(figure->text(QAccessible::Value), QStringLiteral("9876"));
}

TEST_F(TableWindowTest, ControlPanelMovesWhereItIsDropped) {
    const QPoint on_panel(60, 5);                 // on the frame, above the button
    EXPECT_FALSE(w.control_panel()->isVisible()); // Control_Panel_Visible is off
    w.control_panel_item()->trigger();
    ASSERT_TRUE(w.control_panel()->isVisible());
    // While the panel is dragged the felt is disabled, and it must be usable again after the
    // release wherever that falls.
    fx.press(w.control_panel(), on_panel);
    EXPECT_FALSE(w.table->isEnabled());
    fx.move(w.background(), {300, 400});
    // The panel's top left corner goes to the release point itself; where it was gripped, here
    // (60, 5), is not taken off.
    fx.release(w.background(), {300, 400});
    EXPECT_TRUE(w.table->isEnabled());
    EXPECT_EQ(w.control_panel()->pos(), QPoint(300, 400));

    fx.press(w.control_panel(), on_panel);
    // A release over the felt is counted from the felt's corner, so the felt's position is added
    // to get a place in the background.
    fx.release(w.table, {50, 60});
    EXPECT_EQ(w.control_panel()->pos(), w.table->pos() + QPoint(50, 60));

    fx.press(w.control_panel(), on_panel);
    // A wager label is no place for the panel: it stays where the drop before put it, and the area
    // takes no wager from it.
    fx.release(w.bet, {10, 10});
    EXPECT_EQ(w.control_panel()->pos(), w.table->pos() + QPoint(50, 60));
    EXPECT_TRUE(w.table->isEnabled());
    EXPECT_EQ(w.player->amount(), Money());
}

// The drag belongs to the left button: another button's click on the way changes nothing.
TEST_F(TableWindowTest, OnlyTheLeftButtonsReleaseEndsADrag) {
    fx.press(coin(9));
    fx.move(w.background(), {400, 420});
    // The right button is clicked and double-clicked in the middle of the drag. The chip must stay
    // hidden and the marker shown, so that the left button's release still places 10 dollars.
    QTest::mouseClick(fx.handle(), Qt::RightButton, {},
                      TableFixture<TestTable>::in_window(w.background(), {400, 420}));
    QTest::mouseDClick(fx.handle(), Qt::RightButton, {},
                       TableFixture<TestTable>::in_window(w.background(), {400, 420}));
    EXPECT_FALSE(coin(9)->isVisible()); // still being dragged
    EXPECT_TRUE(w.bet_circle->isVisible());
    fx.move(w.bet, {100, 40});
    fx.release(w.bet, {100, 40});
    EXPECT_EQ(w.player->amount(), Money::dollars(10));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// Released beyond the window's edges the mouse is over nothing of the window: no drop at all.
TEST_F(TableWindowTest, ReleasedOutsideTheWindowNothingIsDropped) {
    w.control_panel_item()->trigger();
    ASSERT_TRUE(w.control_panel()->isVisible());
    const QPoint panel_at = w.control_panel()->pos();
    const QSize client = w.background()->size();
    // The points lie 40 pixels beyond the left, right and bottom edges. They are given relative to
    // the background, which is why x can be negative or greater than its width.
    for (const QPoint outside :
         {QPoint(-40, 100), QPoint(client.width() + 40, 100), QPoint(100, client.height() + 40)}) {
        fx.press(w.control_panel(), {60, 5});
        fx.move(w.background(), outside);
        fx.release(w.background(), outside);
        EXPECT_EQ(w.control_panel()->pos(), panel_at) << outside.x() << "," << outside.y();
        EXPECT_TRUE(w.table->isEnabled());

        // The chip is tried after the panel at the same point, since the two kinds of drag end in
        // different ways: the panel keeps its place and the chip returns to its stack.
        fx.press(coin(9));
        fx.move(w.background(), outside);
        fx.release(w.background(), outside);
        EXPECT_TRUE(coin(9)->isVisible());
        EXPECT_TRUE(w.placed.empty());
        EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    }
}

TEST_F(TableWindowTest, WindowIsFixedWithoutTitleBarButtons) {
    const Qt::WindowFlags f = w.windowFlags();
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.background()->size(), QSize(640, 460));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Test Table"));
}

TEST_F(TableWindowTest, MenusHoldTheSharedItems) {
    // The dash stands for a separator. The two tables between New and the separator come from the
    // description given to the window, in the order listed there.
    EXPECT_EQ(testing::item_texts(w.game_menu()),
              (QStringList{"&New", "&Baccarat", "&Elsewhere", "-", "E&xit"}));
    EXPECT_EQ(w.new_item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(testing::item_texts(w.options_menu()),
              (QStringList{"&Game Options", "&Control Panel", "&Sounds", "Card&backs"}));
    EXPECT_TRUE(w.control_panel_item()->isCheckable());
    EXPECT_TRUE(w.sounds_item()->isCheckable());
    EXPECT_TRUE(w.sounds_item()->isEnabled()); // the fake sound device is there
    EXPECT_TRUE(w.sounds_item()->isChecked());
    EXPECT_TRUE(shared().Sound_Active);
    EXPECT_EQ(w.help_item()->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w.about_item()->text(), QStringLiteral("&About Jackvale"));
    EXPECT_EQ(testing::item_texts(w.menuBar()),
              (QStringList{"&Game", "&Play", "&Options", "&View", "&Window", "&Help"}));
}

TEST_F(TableWindowTest, ADroppedControlPanelStaysWithinReach) {
    w.control_panel_item()->trigger();
    const QPoint on_panel(10, 5);
    const QSize size = w.control_panel()->size();
    const struct {
        QPoint drop;
        QPoint expected;
    } cases[] = {
        {{635, 455}, {px(kClientWidthTwips) - 40, px(kClientHeightTwips) - 40}}, // bottom right
        {{2, 1}, {2, 1}}, // inside: where it fell
    };
    // A drop near the bottom right corner is pulled back until 40 pixels are left on both axes, so
    // part of the panel can still be gripped. A drop well inside is taken as it is.
    for (const auto& c : cases) {
        fx.press(w.control_panel(), on_panel);
        fx.move(w.background(), c.drop);
        fx.release(w.background(), c.drop);
        EXPECT_EQ(w.control_panel()->pos(), c.expected) << c.drop.x() << "," << c.drop.y();
        EXPECT_GE(QRect(QPoint(), w.background()->size())
                      .intersected(w.control_panel()->geometry())
                      .width(),
                  std::min(40, size.width()));
    }
}

TEST_F(TableWindowTest, ControlPanelAndSoundsItemsSetTheirSettings) {
    shared().Control_Panel_Visible = true;
    // The item is first made to agree with the setting. setChecked() does not emit triggered(), so
    // the action runs for the first time on the next line, where trigger() unticks the item.
    w.control_panel_item()->setChecked(true);
    w.control_panel_item()->trigger();
    EXPECT_FALSE(w.control_panel()->isVisible());
    EXPECT_FALSE(shared().Control_Panel_Visible);
    w.control_panel_item()->trigger();
    EXPECT_TRUE(w.control_panel()->isVisible());
    EXPECT_TRUE(shared().Control_Panel_Visible);

    ASSERT_TRUE(w.sounds_item()->isChecked());
    w.sounds_item()->trigger();
    EXPECT_FALSE(shared().Sound_Active);
    // The device is let go when sound is turned off. Turning it on again must not count as a
    // second release.
    EXPECT_EQ(fx.sound.let_go_calls, 1) << "with sounds off the device is let go";
    w.sounds_item()->trigger();
    EXPECT_TRUE(shared().Sound_Active);
    EXPECT_EQ(fx.sound.let_go_calls, 1);
}

TEST(TableWindowSound, WithoutWaveOutputTheSoundsItemIsOff) {
    testing::GameFixture fx;
    // The device is taken away before the table is built, because the item and the setting are
    // checked straight after construction with no signal in between.
    fx.sound.device_present = false;
    shared().Sound_Active = true;
    auto* w = new TestTable(fx.player);
    EXPECT_FALSE(w->sounds_item()->isEnabled());
    EXPECT_FALSE(w->sounds_item()->isChecked());
    EXPECT_FALSE(shared().Sound_Active);
}

TEST(TableWindowSound, TheSoundsItemFollowsTheDevicesLateAnswer) {
    testing::GameFixture fx;
    auto* w = new TestTable(fx.player);
    ASSERT_TRUE(w->sounds_item()->isEnabled());
    // The signal is sent by hand after the window exists. Losing the device must disable and
    // untick the item and switch the setting off, and its return must undo all three.
    emit fx.sound.presence_changed(false); // the open failed or passed its deadline
    EXPECT_FALSE(w->sounds_item()->isEnabled());
    EXPECT_FALSE(w->sounds_item()->isChecked());
    EXPECT_FALSE(shared().Sound_Active);
    emit fx.sound.presence_changed(true); // the server answered after all
    EXPECT_TRUE(w->sounds_item()->isEnabled());
    EXPECT_TRUE(w->sounds_item()->isChecked());
    EXPECT_TRUE(shared().Sound_Active);
}

TEST_F(TableWindowTest, HelpOpensTheHelpFile) {
    w.help_item()->trigger();
    ASSERT_EQ(fx.help.opened.size(), 1);
    // The comparison ignores case, so the name may be spelled as it is on disk.
    EXPECT_TRUE(fx.help.opened[0].endsWith(QStringLiteral("casino.html"), Qt::CaseInsensitive));
}

TEST_F(TableWindowTest, HelpOpensTheHelpInTheProgramsLanguageOrTheEnglishOneWithout) {
    const QString english = fx.data_dir() + QStringLiteral("casino.html");
    fx.write_file(QStringLiteral("casino.html"), "<html>Help</html>");
    // Folder and file are written in mixed case on purpose: the search for the German help has to
    // find them, and the path it opens must keep the spelling on disk.
    QDir(fx.data_dir()).mkpath(QStringLiteral("De"));
    fx.write_file(QStringLiteral("De/Casino.HTML"), "<html>Hilfe</html>");
    {
        // The language holds for this block and is put back at its end. The help item is used
        // twice, first with the German file there and then with it removed, which must lead to the
        // English one.
        const testing::SpokenLanguage german(QLocale::German);
        w.help_item()->trigger();
        fx.remove_file(QStringLiteral("De/Casino.HTML"));
        w.help_item()->trigger();
    }
    fx.write_file(QStringLiteral("De/Casino.HTML"), "<html>Hilfe</html>");
    {
        // There is no French folder, so the English help opens even though the German one has been
        // written again.
        const testing::SpokenLanguage french(QLocale::French);
        w.help_item()->trigger();
    }
    w.help_item()->trigger(); // the language of the tests' machine, with English help beside
    ASSERT_EQ(fx.help.opened.size(), 4);
    EXPECT_EQ(fx.help.opened[0], fx.data_dir() + QStringLiteral("De/Casino.HTML"));
    EXPECT_EQ(fx.help.opened[1], english);
    EXPECT_EQ(fx.help.opened[2], english);
    // The last request runs in the machine's own language, so the expected file is chosen to
    // match. On a German machine it is the German help.
    const bool german_machine = QLocale().language() == QLocale::German;
    EXPECT_EQ(fx.help.opened[3], german_machine ? fx.help.opened[0] : english);
}

TEST_F(TableWindowTest, NewGameIsTheTablesOwn) {
    fx.player.bankroll.reset(Money::dollars(3));
    // Three dollars would leave no chips at all, so the thirty chips afterwards show that the
    // stacks were rebuilt from the restored bankroll.
    w.new_item()->trigger();
    EXPECT_EQ(w.new_games, 1);
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(w.chips().stack_count(), 30);
    EXPECT_EQ(fx.random.reseeds, 1);
}

TEST_F(TableWindowTest, TableThatIsNotOpenYetSaysSoAndStays) {
    // No window is registered for this table's id, so the item can do no more than say so. The
    // sentence is built from the name in the description.
    w.table_items()[0]->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"The baccarat table is not open yet."});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(fx.help.closes, 0);
}

TEST(TableRegistry, EachGameMenuListsTheOtherFourInItsOrderAndWords) {
    struct Item {
        const char* id;
        const char* caption;
        const char* name;
        bool operator==(const Item&) const = default;
    };
    // The menus do not agree with one another in order, in the letter case of "Black&Jack" or in
    // what the poker machine is called, so each table's list has to be written out in full.
    const struct {
        const char* table;
        std::vector<Item> items;
    } cases[] = {
        {"form10",
         {{"form40", "&Baccarat", "baccarat table"},
          {"form1", "Black&Jack", "blackjack table"},
          {"form50", "&Roulette", "roulette table"},
          {"form30", "&Poker", "poker machine"}}},
        {"form50",
         {{"form1", "Black&jack", "blackjack table"},
          {"form40", "&Baccarat", "baccarat table"},
          {"form30", "&Poker", "draw poker machine"},
          {"form10", "&Slots", "slot machine"}}},
        {"form40",
         {{"form1", "Black&jack", "blackjack table"},
          {"form30", "&Poker", "draw poker machine"},
          {"form50", "&Roulette", "roulette table"},
          {"form10", "&Slots", "slot machine"}}},
        {"form1",
         {{"form40", "&Baccarat", "baccarat table"},
          {"form30", "&Poker", "draw poker machine"},
          {"form50", "&Roulette", "roulette table"},
          {"form10", "&Slots", "slot machine"}}},
        {"form30",
         {{"form40", "&Baccarat", "baccarat table"},
          {"form1", "Black&Jack", "blackjack table"},
          {"form50", "&Roulette", "roulette table"},
          {"form10", "&Slots", "slot machine"}}},
        {"formNone", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        std::vector<std::string> offered, expected;
        // Id, caption and name are joined into one string per item, so a failed comparison prints
        // readable text and also shows a wrong order.
        for (const OtherTable& o : game_menu_tables(QString::fromLatin1(c.table)))
            offered.push_back(
                (o.id + QLatin1Char('|') + o.caption + QLatin1Char('|') + o.name).toStdString());
        for (const Item& i : c.items)
            expected.push_back(std::string(i.id) + '|' + i.caption + '|' + i.name);
        EXPECT_EQ(offered, expected);
    }
    // The lookup gives null for an id it does not know, so the result is asserted before its
    // caption is read.
    ASSERT_NE(table_identity(QStringLiteral("form50")), nullptr);
    EXPECT_EQ(table_identity(QStringLiteral("form50"))->caption, QStringLiteral("Roulette"));
    EXPECT_EQ(table_identity(QStringLiteral("formNone")), nullptr);
    EXPECT_EQ(table_identities().size(), 5u);
}

TEST(TableWindowMenus, TheGameMenuOffersTheTablesTheRegistryGivesThenTheDescriptionsOwn) {
    testing::GameFixture fx;
    struct MenuTable : TableWindow {
        explicit MenuTable(Player& player)
            : TableWindow(
                  [] {
                      // The description starts from a registered table and then gets another table
                      // of its own. The menu must show the four from the registry first and this
                      // one after them.
                      TableDescription d = registered_table(QStringLiteral("form10"));
                      d.other_tables = {{QStringLiteral("&Elsewhere"), QStringLiteral("formZ"),
                                         QStringLiteral("other table")}};
                      return d;
                  }(),
                  player),
              round(player.bankroll, wager_record()) {}
        WageringRound& wagering() override { return round; }
        void render_round() override {}
        void new_game() override {}
        TestRound round;
    };
    MenuTable t(fx.player);
    testing::AnnouncementSpy said(&t);
    QStringList captions;
    for (QAction* a : t.table_items())
        captions << a->text();
    EXPECT_EQ(captions,
              (QStringList{"&Baccarat", "Black&Jack", "&Roulette", "&Poker", "&Elsewhere"}));
    ASSERT_EQ(t.table_items().size(), 5u);
    // Index 3 is the poker entry of this table's menu, and the message uses that menu's wording,
    // "poker machine".
    t.table_items()[3]->trigger(); // not registered in this test
    t.table_items()[4]->trigger();
    EXPECT_EQ(said.texts(), (QStringList{"The poker machine is not open yet.",
                                         "The other table is not open yet."}));
}

TEST_F(TableWindowTest, SwitchingShowsTheOtherTableAndClosesThisOne) {
    // Registering a maker for this id is what turns the second menu item from a message into a
    // switch.
    register_table(QStringLiteral("formZ"),
                   [](Player& player) { return new TestTable(player, QStringLiteral("formZ")); });
    QPointer<TestTable> self(&w);
    w.table_items()[1]->trigger();
    // The old window may be waiting for a deferred deletion. After the flush it is either gone or
    // hidden, and from here it is reached through the QPointer alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(self.isNull() || !self->isVisible());
    // Closing writes the settings file, whose first line is the id of the table that was left.
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("formT\r\n"));
    EXPECT_EQ(fx.help.closes, 1);
    bool other_open = false;
    // The new table is not handed back by the menu, so it is looked for among the visible
    // top-level windows by its id.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* table = dynamic_cast<Table*>(t); table && t->isVisible())
            other_open |= table->table_id() == QStringLiteral("formZ");
    EXPECT_TRUE(other_open);
}

// A table closed (a switch, the window manager) while one of its own steps waits: the step
// ends where it waits, and the window goes once the program idles again.
TEST_F(TableWindowTest, ClosedDuringOneOfItsWaitsTheStepEndsAndTheWindowGoes) {
    // With waits held, a step stays suspended until the clock is moved on, so the test decides
    // what happens during the wait.
    fx.clock.hold_waits(true);
    QPointer<TestTable> self(&w);
    bool went_on = false;
    // The captures live in the lambda object and not in the coroutine's frame, so the lambda is
    // kept in a variable that outlives the step.
    auto step = [&]() -> Task<> {
        co_await wait_ms(2000);
        went_on = true;
    };
    ASSERT_TRUE(w.start_step(step()));
    auto closer = fx.clock.make_timer(nullptr);
    closer->set_single_shot(true);
    QObject::connect(closer.get(), &GameTimer::timeout, [&] { self->close(); });
    // The timer closes the table at 500 ms, well inside the step's wait of 2000 ms.
    closer->start(500);
    fx.clock.advance(600);
    EXPECT_FALSE(went_on);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The time is moved past the end of the original wait. A wait still registered would now
    // resume a step whose window is gone.
    fx.clock.advance(2000);
    EXPECT_FALSE(went_on);
    EXPECT_TRUE(self.isNull());
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("formT\r\n"));
}

// The table's announcement waits while an earlier cue still sounds. Closed meanwhile, the table
// takes the announcement with it: nothing shows later over the window that has gone.
TEST_F(TableWindowTest, AMessageWaitingForABusyCueGoesWithItsTable) {
    fx.clock.hold_waits(true);
    shared().Sound_Active = true;
    // The cue started here is still sounding when the message is asked for, which is what makes
    // the message wait.
    ASSERT_TRUE(fx.sound.try_start(QStringLiteral("earlier.wav")));
    shared().Pending_Sound = QStringLiteral(" ahh");
    QPointer<TestTable> self(&w);
    w.message(QStringLiteral("Table closed"), kInformationStyle);
    EXPECT_FALSE(message_window_open()) << "the message waits for the cue";
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(self.isNull());
    // Twice the length of a cue is enough for the first to end. A message that had outlived its
    // table would appear now.
    fx.clock.advance(2 * fx.sound.cue_ms);
    QApplication::processEvents();
    EXPECT_FALSE(message_window_open());
    // The pending cue belonged to the message, so it must not be played either: the list holds the
    // earlier cue alone.
    EXPECT_EQ(fx.sound.cue_names(), QStringList{QStringLiteral("earlier")});
}

TEST_F(TableWindowTest, ClosingRunsTheClosingStepsOnce) {
    w.open_options();
    // The options dialog may be hidden or deleted by the close, so it is held by a QPointer and
    // both outcomes are accepted.
    QPointer<OptionsDialog> dialog = w.findChild<OptionsDialog*>();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    w.close();
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("formT\r\n"));
    EXPECT_EQ(fx.help.closes, 1);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(TableWindowTest, ExitRunsTheClosingSteps) {
    w.exit_item()->trigger();
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("formT\r\n"));
    EXPECT_EQ(fx.help.closes, 1);
}

// A chart with the table as its owner, as the baccarat rules chart is.
struct TestChart : ChartWindow {
    explicit TestChart(QWidget* table) : ChartWindow(table, table) {}
};

TEST_F(TableWindowTest, ChartIsMadeOnceKeptOnTopAndUnloadedWithTheTable) {
    EXPECT_EQ(w.chart_window(), nullptr);
    // Hiding has to cope with a chart that was never opened.
    w.hide_chart(); // nothing to hide yet
    TestChart& chart = w.open_chart<TestChart>();
    // The second request must give back the same object: the chart is kept between uses and not
    // made again.
    EXPECT_EQ(&w.open_chart<TestChart>(), &chart);
    EXPECT_EQ(w.chart_window(), &chart);
    EXPECT_TRUE(chart.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(chart.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(chart.palette().color(QPalette::Window), QColor(255, 0, 0));

    chart.setWindowFlag(Qt::WindowStaysOnTopHint, false); // as a window manager may leave it
    // Changing a window flag hides the window in Qt, so the chart is shown again here.
    // bring_to_front() faces the same effect when it sets the flag, which is why visibility is
    // checked along with it.
    chart.show();
    w.bring_to_front();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_TRUE(chart.windowFlags() & Qt::WindowStaysOnTopHint);
    w.hide_chart();
    EXPECT_FALSE(chart.isVisible());

    const QPointer<ChartWindow> kept(&chart);
    w.close();
    // The chart is gone as soon as close() returns, with no events run in between.
    EXPECT_TRUE(kept.isNull());
}

TEST_F(TableWindowTest, AChartHandsTheKeyboardBackToItsTable) {
    TestChart& chart = w.open_chart<TestChart>();
    chart.show();
    chart.activateWindow();
    // The first round delivers the activation, and the second whatever that posts in its turn.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(w.isActiveWindow());
    EXPECT_FALSE(chart.isActiveWindow());
}

// A step that records how far it got, waiting in the middle; its frame says when it goes.
struct StepLog {
    std::vector<std::string> events;
    // Lives in the step's frame, so its destructor runs both when the step finishes and when it is
    // dropped at a wait. "destroyed" without "finished" therefore means that the step was ended
    // early.
    struct Trace {
        StepLog* log;
        ~Trace() { log->events.push_back("destroyed"); }
    };
    // The step writes to this object when it resumes and when its frame goes, so the log has to
    // outlive it.
    Task<> step(qint64 wait) {
        Trace t{this};
        events.push_back("started");
        co_await wait_ms(wait);
        events.push_back("finished");
    }
};

TEST_F(TableWindowTest, OneStepAtATimeAndTheNextOnceItHasEnded) {
    fx.clock.hold_waits(true);
    StepLog first, second;
    EXPECT_TRUE(w.start_step(first.step(500)));
    EXPECT_TRUE(w.step_running());
    // The second step is turned down while the first waits. Its log stays empty because creating
    // the task does not start its body.
    EXPECT_FALSE(w.start_step(second.step(10)));
    EXPECT_TRUE(second.events.empty()) << "a refused step never runs";
    fx.clock.advance(500);
    EXPECT_FALSE(w.step_running());
    EXPECT_EQ(first.events, (std::vector<std::string>{"started", "finished", "destroyed"}));
    // Once the first step has ended, a fresh task from the same function is accepted and runs to
    // its end.
    EXPECT_TRUE(w.start_step(second.step(10)));
    fx.clock.advance(10);
    EXPECT_EQ(second.events, (std::vector<std::string>{"started", "finished", "destroyed"}));
}

TEST_F(TableWindowTest, ClosingNewAndSwitchingEndTheRunningStepWhereItWaits) {
    struct Case {
        const char* what;
        std::function<void(TestTable&)> act;
        bool window_stays;
    };
    const Case cases[] = {
        {"close", [](TestTable& t) { t.close(); }, false},
        {"New", [](TestTable& t) { t.new_item()->trigger(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One of the cases closes its window, so each gets a table of its own, separate from the
        // one the fixture made.
        TableFixture<TestTable> table;
        table.clock.hold_waits(true);
        StepLog log;
        ASSERT_TRUE(table.window->start_step(log.step(14000)));
        c.act(*table.window);
        EXPECT_EQ(log.events, (std::vector<std::string>{"started", "destroyed"}));
        // The wait must be taken off the clock along with the step; moving the time past 14000 ms
        // afterwards then finds nothing to resume.
        EXPECT_EQ(table.clock.pending_waits(), 0);
        EXPECT_FALSE(table.window->step_running());
        EXPECT_EQ(table.window->isVisible(), c.window_stays);
        table.clock.advance(20000);
        EXPECT_EQ(log.events, (std::vector<std::string>{"started", "destroyed"}));
    }
}

TEST_F(TableWindowTest, AStepThatClosesItsOwnTableEndsOnceItHasLetGo) {
    fx.clock.hold_waits(true);
    StepLog log;
    // A running step cannot be destroyed from within its own call to close(). It goes on to its
    // next co_await, so "went on" is logged, and is dropped there before "never".
    auto closing_step = [&]() -> Task<> {
        StepLog::Trace t{&log};
        co_await wait_ms(10);
        w.close();
        log.events.push_back("went on");
        co_await wait_ms(10);
        log.events.push_back("never");
    };
    ASSERT_TRUE(w.start_step(closing_step()));
    fx.clock.advance(10);
    EXPECT_FALSE(w.isVisible());
    // The window is hidden at once, but the step's frame goes later; the events are run before the
    // clock moves past the second wait.
    QApplication::processEvents();
    fx.clock.advance(100);
    EXPECT_EQ(log.events, (std::vector<std::string>{"went on", "destroyed"}));
}

TEST_F(TableWindowTest, TheTypedWagerAsAStep) {
    // The answers are used up in the order given: 35 is placed, and -5 is refused with the one
    // message counted at the end.
    fx.prompts.answer(QStringLiteral("35"));
    fx.prompts.answer(QStringLiteral("-5"));
    std::vector<bool> placed;
    auto step = [&]() -> Task<> {
        placed.push_back(co_await w.ask_wager(*w.player, QStringLiteral("Enter")));
        placed.push_back(co_await w.ask_wager(*w.player, QStringLiteral("Enter")));
    };
    // The scripted prompts answer without waiting, so the step has run through by the time
    // start_step() returns and the results can be checked at once.
    ASSERT_TRUE(w.start_step(step()));
    EXPECT_EQ(placed, (std::vector<bool>{true, false}));
    EXPECT_EQ(w.player->amount(), Money::dollars(35));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 35));
    EXPECT_EQ(messages.texts().size(), 1u);
}

TEST_F(TableWindowTest, SpaceBarMinimises) {
    // Another key is tried first to show that the window does not minimise on just any key.
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
}

// --- keyboard and screen-reader play -----------------------------------------------------------

struct KeyboardPlay : TableWindowTest {
    // The panel is hidden by default, and its button would then not be among the controls that Tab
    // reaches.
    KeyboardPlay() { w.control_panel()->show(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Keys go to the widget that has the focus, as they would from a real keyboard, and to the
        // window when there is none.
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : &w, static_cast<Qt::Key>(k), mods);
    }
    // The controls Tab reaches, in order, starting from where the focus is.
    std::vector<QWidget*> tab_round(int presses, bool forward = true) {
        // The list holds where each press led, so the control that had the focus beforehand is not
        // its first entry.
        std::vector<QWidget*> seen;
        for (int i = 0; i < presses; ++i) {
            key(forward ? Qt::Key_Tab : Qt::Key_Backtab);
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    }
    QAccessibleActionInterface* actions(QWidget* control) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        return a ? a->actionInterface() : nullptr;
    }
};

TEST_F(KeyboardPlay, TabGoesRoundPanelChipsAndWagerAreaBothWays) {
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), w.background()) << "the table holds the focus at first";
    QWidget* white = stack(ChipColour::White);
    QWidget* red = stack(ChipColour::Red);
    QWidget* blue = stack(ChipColour::Blue);
    // Six presses visit the five controls and come back to the first, which shows that the round
    // closes. Going backwards starts from that button, so it appears last in the second list.
    const std::vector<QWidget*> round = {w.c_bet, white, red, blue, w.bet, w.c_bet};
    EXPECT_EQ(tab_round(6), round);
    const std::vector<QWidget*> back = {w.bet, blue, red, white, w.c_bet};
    EXPECT_EQ(tab_round(5, false), back);

    // One that is disabled while it has the focus hands it on; a disabled one is passed over.
    w.c_bet->setEnabled(false);
    // The focus moves on at the moment of disabling, before Tab is pressed, so the user is not
    // left on a control that ignores keys.
    EXPECT_EQ(QApplication::focusWidget(), white);
    EXPECT_EQ(tab_round(4), (std::vector<QWidget*>{red, blue, w.bet, white}));

    // A stack locked with its chips during play is passed over too.
    w.chips().set_top_chips_enabled(false);
    // With the button and the stacks out of use, the wager area is the one control left and Tab
    // leads from it back to itself.
    EXPECT_EQ(tab_round(2), (std::vector<QWidget*>{w.bet, w.bet}));
    w.chips().enable_top_chips();
    EXPECT_EQ(tab_round(1), (std::vector<QWidget*>{white}));
}

TEST_F(KeyboardPlay, EnterPicksAChipAndPlacesItOnTheWagerArea) {
    // The three presses lead over the panel button and the white stack to the red one. From there
    // two more, over the blue stack, reach the wager area.
    tab_round(3); // the red stack
    ASSERT_EQ(QApplication::focusWidget(), stack(ChipColour::Red));
    key(Qt::Key_Space);
    EXPECT_EQ(w.picked_chip(), ChipColour::Red);
    EXPECT_TRUE(coin(19)->picked());
    EXPECT_FALSE(coin(9)->picked());
    EXPECT_FALSE(w.windowState() & Qt::WindowMinimized) << "Space on a control is no minimise";

    tab_round(2); // the wager area
    ASSERT_EQ(QApplication::focusWidget(), w.bet);
    key(Qt::Key_Return);
    // The Enter key of the number pad is a key of its own in Qt and must place a chip like Return
    // does.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.player->amount(), Money::dollars(50));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 50));
    // Two reds have gone, so the top falls from 19 to 17, and the pick moves with it because it
    // belongs to the colour and not to one chip.
    EXPECT_EQ(w.chips().top_red(), 17);
    EXPECT_TRUE(coin(17)->picked()) << "the pick stays with its colour";
    EXPECT_FALSE(coin(19)->picked());
    EXPECT_EQ(stack(ChipColour::Red)->accessibleName(),
              QStringLiteral("Red chips, 25 dollars, 8 left"));
    EXPECT_EQ(stack(ChipColour::Red)->geometry(), coin(17)->geometry());
    ASSERT_EQ(w.placed.size(), 2u);
    EXPECT_EQ(w.placed[0].second, WagerSource::Drag) << "placed by the rules of a drop";
    // One after another they do not all lie on one spot.
    EXPECT_NE(coin(100)->pos(), coin(101)->pos());
}

TEST_F(KeyboardPlay, TabPassesOverAPanelButtonBeyondThePanelsEdge) {
    auto* unseen = new QPushButton(QStringLiteral("&Unseen"), w.control_panel());
    // The button starts 2000 twips down in a panel 615 twips high, so it is enabled and shown but
    // cannot be seen.
    unseen->setGeometry(px_rect(0, 2000, 855, 375));
    unseen->show();
    QApplication::processEvents();
    const std::vector<QWidget*> round = tab_round(6);
    EXPECT_EQ(std::count(round.begin(), round.end(), unseen), 0);
    // In a round of five controls the sixth press returns to the panel button. If the unseen
    // button were a stop as well, the button would be met once.
    EXPECT_EQ(std::count(round.begin(), round.end(), w.c_bet), 2);
}

TEST_F(KeyboardPlay, EnterAndSpacePressAPanelButton) {
    QSignalSpy clicked(w.c_bet, &QPushButton::clicked);
    tab_round(1);
    ASSERT_EQ(QApplication::focusWidget(), w.c_bet);
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(clicked.size(), 2);
    w.c_bet->setEnabled(false);
    // A disabled button does not take the focus in Qt, so the key that follows goes elsewhere and
    // the number of clicks must stay at two.
    w.c_bet->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(clicked.size(), 2) << "a disabled button stays unpressed";
}

TEST_F(KeyboardPlay, WithoutAPickTheAreaTakesTheFirstStacksChip) {
    w.bet->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(w.player->amount(), Money::dollars(10));
    // Placing without a pick takes a white chip, the first stack's, and leaves white picked for
    // the next wager.
    EXPECT_EQ(w.picked_chip(), ChipColour::White);
}

TEST_F(KeyboardPlay, TheFocusMarkFollowsTheFocusAndEscLeavesTheControls) {
    FocusMark* mark = w.focus_mark();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    tab_round(2);
    ASSERT_EQ(QApplication::focusWidget(), stack(ChipColour::White));
    EXPECT_TRUE(mark->isVisible());
    // The chip's corner is mapped into the background, so that the rectangle can be compared with
    // the mark's geometry.
    const QRect chip(coin(9)->mapTo(w.background(), QPoint()), coin(9)->size());
    EXPECT_TRUE(mark->geometry().contains(chip));
    EXPECT_LT(mark->width(), chip.width() * 2) << "around the chip, not the table";

    key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), w.background());
    EXPECT_FALSE(mark->isVisible());
    key(Qt::Key_Space);
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized) << "the space bar minimises again";
}

// The contrast ratio of two colours as WCAG defines it: (L1 + 0.05) / (L2 + 0.05) of their
// relative luminances, the lighter one's first.
double contrast_ratio(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        // Undoes the sRGB encoding of one channel: small values lie on a straight line, the others
        // on a power curve. Luminance has to be summed from linear values.
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        // The three weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger luminance for the top makes the order of the arguments irrelevant. Black
    // and white give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, GivesTheKnownRatiosEitherWayRound) {
    // The two greys differ by one step and fall on either side of 4.5, so a small error in the
    // curve would show. Pure red on white is 1.05 / (0.2126 + 0.05), about 4.0.
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(255, 0, 0), Qt::white, 4.0},
        {QColor(0, 0, 255), Qt::black, 2.44},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
        EXPECT_NEAR(contrast_ratio(c.b, c.a), c.ratio, 0.01) << c.a.name().toStdString();
    }
}

// The longest run of pixels from the mark's edge inwards, at the middle of each side, that stands
// out at 3:1 against the background; the shortest of the four.
int shortest_contrasting_band(const QImage& mark, QColor background) {
    const int w = mark.width();
    const int h = mark.height();
    // Half the shorter side is as far as the scan goes, so it does not run on into the opposite
    // edge.
    const int depth = std::min(w, h) / 2;
    // Each pair is a starting pixel in the middle of one side and the step that leads inwards from
    // it.
    const std::pair<QPoint, QPoint> sides[] = {{{w / 2, 0}, {0, 1}},
                                               {{w / 2, h - 1}, {0, -1}},
                                               {{0, h / 2}, {1, 0}},
                                               {{w - 1, h / 2}, {-1, 0}}};
    int shortest = std::numeric_limits<int>::max();
    for (const auto& [from, step] : sides) {
        int longest = 0;
        int run = 0;
        for (int i = 0; i < depth; ++i) {
            const QPoint at = from + step * i;
            // A pixel below 3:1 ends the run, so two thin lines with a gap between them do not
            // count as one thick line.
            run = contrast_ratio(mark.pixelColor(at), background) >= 3.0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // The weakest side decides: a mark that can be seen on three sides and fades on the fourth
        // gets the value of the fourth.
        shortest = std::min(shortest, longest);
    }
    return shortest;
}

TEST_F(KeyboardPlay, TheFocusMarkStandsOutOnGoldAndOnDarkBackgrounds) {
    tab_round(2);
    FocusMark* mark = w.focus_mark();
    ASSERT_TRUE(mark->isVisible());
    // The list includes the mark's own two colours, because the part of the mark in that colour
    // disappears there and the other has to be thick enough alone.
    const QColor backgrounds[] = {
        QColor(255, 204, 0),  // the mark's own gold
        QColor(218, 165, 32), // a gold border
        QColor(192, 160, 64), // a dull gold
        Qt::white,
        QColor(128, 128, 128),
        QColor(0, 128, 0), // felt
        QColor(192, 0, 0), // felt
        QColor(30, 20, 0), // the mark's own dark
        Qt::black,
    };
    for (const QColor& background : backgrounds) {
        // The palette is changed on the mark itself, so the grab is taken over this colour and not
        // over the table behind it.
        QPalette palette = mark->palette();
        palette.setColor(QPalette::Window, background);
        mark->setPalette(palette);
        const QImage grabbed = mark->grab().toImage();
        // The middle pixel must be the plain background. If it were not, the colour had not been
        // applied and the contrast would be measured against the wrong one.
        ASSERT_EQ(grabbed.pixelColor(grabbed.width() / 2, grabbed.height() / 2), background)
            << "the mark is grabbed over its background";
        EXPECT_GE(shortest_contrasting_band(grabbed, background), px_line(2))
            << "on " << background.name().toStdString();
    }
}

TEST_F(KeyboardPlay, AScreenReaderPressesChipsAndAreasAsEnterDoes) {
    QWidget* red = stack(ChipColour::Red);
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(red);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->role(), QAccessible::RadioButton);
    EXPECT_EQ(chip->text(QAccessible::Name), QStringLiteral("Red chips, 25 dollars, 10 left"));
    EXPECT_TRUE(chip->state().checkable);
    EXPECT_FALSE(chip->state().checked);
    ASSERT_NE(actions(red), nullptr);
    ASSERT_TRUE(actions(red)->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Created after the first queries and before the first press, so it counts the changes those
    // presses cause.
    testing::AccessibilitySpy events;
    actions(red)->doAction(QAccessibleActionInterface::pressAction());
    // The press and its notifications may arrive through the event queue, so events are run before
    // the results are read.
    QApplication::processEvents();
    EXPECT_EQ(w.picked_chip(), ChipColour::Red);
    EXPECT_TRUE(chip->state().checked);
    EXPECT_EQ(events.count(red, QAccessible::StateChanged), 1) << "its check is told once";
    // Picking blue has to uncheck red, and a reader needs to hear that too: red's count goes from
    // 1 to 2 although blue was pressed.
    actions(stack(ChipColour::Blue))->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(w.picked_chip(), ChipColour::Blue);
    EXPECT_FALSE(chip->state().checked);
    EXPECT_EQ(events.count(red, QAccessible::StateChanged), 2) << "and so is its uncheck";
    // Red is picked again so that the wager below is worth 25 dollars.
    actions(red)->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();

    ASSERT_NE(actions(w.bet), nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.bet)
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Player wager")));
    {
        // Held like a key while a step holds the window's input, and done once it lets go.
        InputHold hold(&w);
        actions(w.bet)->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        EXPECT_EQ(w.player->amount(), Money());
    }
    // The hold ended with the block above. The press made during it was kept and not dropped, and
    // now places the chip.
    QApplication::processEvents();
    EXPECT_EQ(w.player->amount(), Money::dollars(25));
}

// Every element of the accessibility tree below the window, depth first.
void walk_tree(QAccessibleInterface* a, std::vector<QAccessibleInterface*>& out) {
    // A null element has no children to visit, and a null child is skipped. The element the walk
    // starts from is not added to the list itself.
    for (int i = 0; a && i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        if (!c)
            continue;
        out.push_back(c);
        walk_tree(c, out);
    }
}

TEST_F(KeyboardPlay, TheAccessibilityTreeHoldsNoUnnamedFillers) {
    // The test table leaves its felt unnamed, so it is given a name here to show that a named one
    // is kept in the tree.
    w.table->setAccessibleName(QStringLiteral("Test felt"));
    std::vector<QAccessibleInterface*> tree;
    walk_tree(QAccessible::queryAccessibleInterface(&w), tree);
    std::set<QObject*> objects;
    for (QAccessibleInterface* a : tree) {
        objects.insert(a->object());
        const QAccessible::Role role = a->role();
        // Menu parts are left out of the name check, as a separator for one has no text to offer.
        if (role == QAccessible::MenuBar || role == QAccessible::PopupMenu ||
            role == QAccessible::MenuItem || role == QAccessible::Separator)
            continue;
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
            << a->object()->metaObject()->className() << " '"
            << a->object()->objectName().toStdString() << "'";
        // Each element's parent lists it.
        ASSERT_NE(a->parent(), nullptr);
        // The link has to hold both ways: a reader that walks up to the parent must be able to
        // find the element again among its children.
        EXPECT_GE(a->parent()->indexOfChild(a), 0) << a->object()->objectName().toStdString();
    }
    EXPECT_FALSE(objects.count(w.bet_circle)) << "an unnamed drop marker";
    EXPECT_FALSE(objects.count(w.background())) << "the client area only holds the table";
    EXPECT_TRUE(objects.count(w.table)) << "a named felt stays";
    EXPECT_TRUE(objects.count(w.bet));
    EXPECT_TRUE(objects.count(w.c_bet));
    // A stack is one control; its chips are pictures that it speaks for.
    int chip_objects = 0;
    for (QObject* o : objects)
        chip_objects += qobject_cast<ChipStack*>(o) || qobject_cast<ChipWidget*>(o) ? 1 : 0;
    // The three stacks are the whole of it: thirty separate chips would make a reader go through
    // each one, with no more to say than the stack's name.
    EXPECT_EQ(chip_objects, 3);
    EXPECT_TRUE(objects.count(stack(ChipColour::White)));
    EXPECT_FALSE(objects.count(coin(9)));
}

TEST(TableWindowPictures, ComeUpWithoutTheirFiles) {
    testing::GameFixture fx(false);
    // The file exists but holds no image, which is a different failure from a missing one and must
    // also end in an empty picture.
    fx.write_file(QStringLiteral("wht_Coin.ico"), "not a picture");
    auto* w = new TestTable(fx.player);
    w->show();
    const QImage shot = w->grab().toImage();
    // Grabbing the whole window makes it paint itself, so a missing picture that upset the drawing
    // would show up here.
    EXPECT_EQ(shot.size(), w->size());
    ASSERT_NE(w->chips().coin(9), nullptr);
    EXPECT_TRUE(w->chips().picture(ChipColour::White).isNull());
    // The painted fallback chip shows the white chip's face.
    const QImage chip = w->chips().coin(9)->grab().toImage();
    // Counts the pixels of the exact face colour. More than a quarter of the chip's rectangle must
    // have it, which leaves room for the edge, the markings and the corners.
    int face = 0;
    for (int y = 0; y < chip.height(); ++y)
        for (int x = 0; x < chip.width(); ++x)
            face += chip.pixelColor(x, y) == QColor(245, 245, 240);
    EXPECT_GT(face, chip.width() * chip.height() / 4);
    EXPECT_TRUE(w->money_bag()->picture().isNull());
}

} // namespace
} // namespace jkv
