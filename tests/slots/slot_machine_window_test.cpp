// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/message.h"
#include "shell/message_window.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "slots/outcome.h"
#include "slots/slot_machine_window.h"
#include "support/accessibility_spy.h"
#include "support/announcement_spy.h"
#include "support/find.h"
#include "support/geometry.h"
#include "support/menu_texts.h"
#include "support/step_ending.h"
#include "support/table_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QChildEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace jkv::slot_machine {
namespace {

using testing::TableFixture;

// Each test gets a fresh window on a simulated clock, with scripted random draws and prompts.
// Members initialise in the order they are declared, so fx comes first, then w, which refers to
// the window fx made, then the message spy and the control pointers looked up through w. Keep that
// order when adding members. The pointers are looked up once, so this suits only controls that
// exist as soon as the window is built.
struct SlotsTest : ::testing::Test {
    TableFixture<SlotMachineWindow> fx;
    SlotMachineWindow& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};

    // A control of the window by its name.
    template <class T = QWidget> T* find(const QString& name) { return testing::find<T>(&w, name); }
    // Menu entries without a known object name are found by their visible text. A text that is not
    // there marks the test as failed and gives null, so the failure names the missing entry.
    QAction* item(const QString& text) {
        for (QAction* a : w.findChildren<QAction*>())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    QPushButton* c_bet = find<QPushButton>("c_bet");
    QPushButton* c_pull = find<QPushButton>("c_pull");
    QAction* M_Bet = find<QAction>("M_Bet");
    QAction* Pull = find<QAction>("Pull");
    QAction* payoffs_item = item("Slot Machine Payoffs");
    QAction* hide_item = item("Hide");
    QWidget* bet = find("bet");
    QWidget* bet_target = find("bet_target");
    QLabel* wager = find<QLabel>("wager");
    Picture* arm = find<Picture>("arm");
    QWidget* well = find("well");
    QWidget* slots_h = find("slots_h");
    Picture* payoff_picture = find<Picture>("Image1");
    // Made when the payoffs are first asked for.
    QTableWidget* grid() { return find<QTableWidget>("grid"); }
    Picture* slot(int i) { return find<Picture>(QStringLiteral("slot(%1)").arg(i)); }
    const std::array<int, 3>& reels() const { return w.round().positions(); }

    ChipWidget* coin(int k) { return w.chips().coin(k); }
    // Scripts the outcome draw and the three start delays (right, middle, left).
    void script(int r, int k = 0, std::array<int, 3> delays = {0, 2, 5}) {
        // Draws must be queued in the order the play takes them: the outcome, then a second draw
        // for those outcomes that have one, then the three delays. k counts from 1, so the queued
        // value is k - 1; script(32, 1) queues 32, then 0, then the delays 0, 2 and 5. An outcome
        // with a second draw therefore needs k of at least 1.
        fx.random.push_upto(kOutcomeDraw, r);
        if (const int n = second_draw_range(r))
            fx.random.push_upto(n, k - 1);
        for (int d : delays)
            fx.random.push_upto(5, d);
    }
    // The answer is queued before the click, because the click opens the prompt and reads it. No
    // chip is moved, so the stacks stay whole.
    void type_wager(const QString& amount) {
        fx.prompts.answer(amount);
        c_bet->click();
    }
    // Pulls with c_pull and runs the play to its end in virtual time.
    void play() {
        c_pull->click();
        // A fatal assertion leaves only this helper, not the test that called it, so the checks
        // after play() still run if the play never ends.
        ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
        EXPECT_FALSE(w.round().playing());
    }
};

TEST_F(SlotsTest, ComesUpWithItsControlsInPlace) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Slots"));
    EXPECT_EQ(w.table_id(), QStringLiteral("form10"));
    // The reel window: two rows of three boxes, left to right from slot(5) and slot(6), the
    // lower row over the upper by one pixel, filling the window but for a thin border.
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(testing::lies_inside(slot(i), slots_h)) << i;
    // Equal sizes are checked first, since the row checks below measure a single box and take it
    // to stand for the others.
    EXPECT_TRUE(testing::same_size({slot(1), slot(2), slot(3), slot(4), slot(5), slot(6)}));
    EXPECT_TRUE(testing::left_to_right({slot(5), slot(3), slot(1)}));
    EXPECT_TRUE(testing::left_to_right({slot(6), slot(4), slot(2)}));
    EXPECT_EQ(slot(1)->y(), 0);
    // QRect::bottom() is the last row inside the rectangle, not the row after it. A box at 0 that
    // is 50 high has its bottom at 49, so a lower box starting at 49 shares exactly that row.
    EXPECT_EQ(slot(2)->y(), slot(1)->geometry().bottom()); // overlaps the box above by one pixel
    // Counts the rows left under the lower box. With a window 100 high and a bottom of 98 that is
    // 100 - 1 - 98 = 1, which must stay under a tenth of the box's height.
    EXPECT_LT(slots_h->height() - 1 - slot(2)->geometry().bottom(), slot(2)->height() / 10);
    EXPECT_EQ(slot(5)->x(), 0);
    EXPECT_LT(slots_h->width() - 1 - slot(1)->geometry().right(), slot(1)->width() / 10);
    // Down the middle of the cabinet: the coin slot at its top, the payoff sign, the reels.
    EXPECT_TRUE(testing::lies_in_part(slots_h, w.background(), {0.25, 0, 0.5, 1}));
    EXPECT_EQ(bet->y(), 0);
    EXPECT_TRUE(testing::above(bet, payoff_picture));
    EXPECT_TRUE(testing::above(payoff_picture, slots_h));
    EXPECT_TRUE(testing::lies_inside(bet_target, bet));
    // The target stays hidden until a chip is picked up; pressing on a chip shows it and the
    // release hides it again.
    EXPECT_FALSE(bet_target->isVisible());
    // Right of the reels the wager display, and at the cabinet's right side the arm.
    EXPECT_GT(wager->x(), slots_h->geometry().right());
    EXPECT_GT(arm->x(), wager->geometry().right());
    EXPECT_TRUE(testing::lies_in_part(arm, w.background(), {0.75, 0, 0.25, 1}));
    EXPECT_FALSE(arm->isEnabled());
    // The coin tray low under the reels; the control panel in the top left quarter.
    EXPECT_TRUE(testing::above(slots_h, well));
    EXPECT_TRUE(testing::lies_in_part(well, w.background(), {0.25, 0.75, 0.5, 0.25}));
    EXPECT_TRUE(testing::lies_in_part(w.control_panel(), w.background(), {0, 0, 0.5, 0.5}));
    EXPECT_LT(w.control_panel()->geometry().right(), slots_h->x());
    EXPECT_EQ(w.control_panel()->caption(), QStringLiteral(" Control Panel"));
    EXPECT_TRUE(testing::lies_inside(c_bet, w.control_panel()));
    EXPECT_EQ(c_bet->x(), 0);
    // Nothing can be pulled before there is a wager: the button, the menu command and the arm all
    // start disabled and are enabled together by a bet.
    EXPECT_FALSE(c_pull->isEnabled());
    EXPECT_FALSE(Pull->isEnabled());
    EXPECT_EQ(w.findChild<QTableWidget*>(QStringLiteral("grid")), nullptr); // not made yet
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10000"));
    EXPECT_EQ(w.chips().stack_count(), 30);
    // The chip stacks in the bottom left corner; no two controls over each other.
    EXPECT_TRUE(
        testing::lies_in_part(w.chips().template_chip(), w.background(), {0, 0.75, 0.25, 0.25}));
    EXPECT_TRUE(testing::apart({slots_h, payoff_picture, bet, wager, arm, well, w.control_panel(),
                                w.chips().template_chip(), w.bankroll_figure()}));
    EXPECT_EQ(w.bankroll_figure()->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(w.bankroll_figure()->font().pointSizeF(), 18);
    // A reel at rest stands on one of the eight even positions 0, 2, 4 up to 14, so an odd value
    // here would mean a reel that came up between two pictures.
    for (int p : reels())
        EXPECT_TRUE(p % 2 == 0 && p >= 0 && p <= 14) << p;
    EXPECT_TRUE(slot(5)->accessibleName().startsWith(QStringLiteral("Left reel, ")));
}

// The names of every element of the accessibility tree under a.
void tree_names(QAccessibleInterface* a, QStringList& names) {
    // Walks depth first, adding a child's name before those of its own children. The test of a in
    // the loop condition makes a null interface an empty tree.
    for (int i = 0; a && i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        // An interface may give null for a child it counts, so such an entry is passed over rather
        // than ending the walk.
        if (!c)
            continue;
        names << c->text(QAccessible::Name);
        tree_names(c, names);
    }
}

// The arm's lines are as thick at every table size as at 100 % times the size: what it paints
// covers its 100 % area times the size squared.
TEST(SlotArm, IsDrawnAtTheTableSize) {
    // The scale is global and outlives this test, so it is kept here and put back at the end;
    // later tests compare sizes in pixels.
    const double saved = table_scale();
    const auto painted_area = [](double scale) {
        // The scale is set before the fixture is made, so the window is built at that size from
        // the start.
        set_table_scale(scale);
        TableFixture<SlotMachineWindow> fx;
        auto* arm = fx.window->findChild<QWidget*>(QStringLiteral("arm_drawing"));
        EXPECT_NE(arm, nullptr);
        // Null stops the measurement with an area of 0, which fails the check on the base below
        // instead of crashing on the pointer.
        if (!arm)
            return 0.0;
        QImage painted(arm->size(), QImage::Format_ARGB32);
        painted.fill(Qt::transparent);
        // DrawChildren alone leaves out the widget's own background, so pixels the arm does not
        // touch keep alpha 0 and add nothing to the area.
        arm->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        double area = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                area += qAlpha(painted.pixel(x, y)) / 255.0;
        return area;
    };
    const double base = painted_area(1.0);
    EXPECT_GT(base, 0);
    // Area grows with the square of the scale: 1.5 must give 2.25 times the base, within 0.225,
    // and 2.0 must give 4 times, within 0.4. Lines that kept their width while only growing longer
    // would fall short of that.
    for (const double scale : {1.5, 2.0})
        EXPECT_NEAR(painted_area(scale) / base, scale * scale, 0.1 * scale * scale) << scale;
    set_table_scale(saved);
}

TEST_F(SlotsTest, TheTreeListsEachReelOnce) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(window, nullptr);
    const auto each_reel_once = [&](const char* moment) {
        SCOPED_TRACE(moment);
        QStringList names;
        // The tree is read anew on each call, as a pull changes the names of the reels.
        tree_names(window, names);
        // The prefixes end in a comma and a space because the rest of a reel's name changes with
        // what it shows.
        for (const char* reel : {"Left reel, ", "Middle reel, ", "Right reel, "}) {
            QStringList listed;
            for (const QString& name : names)
                if (name.startsWith(QLatin1String(reel)))
                    listed << name;
            // One entry per reel: none would hide the reel from a screen reader, two would have it
            // read out twice. The entries found are joined into the failure text.
            EXPECT_EQ(listed.size(), 1) << reel << ": " << listed.join(" | ").toStdString();
        }
    };
    each_reel_once("opened");
    type_wager(QStringLiteral("10"));
    // Moves the reels, so the second look at the tree comes after their names have been set again.
    script(76);
    play();
    each_reel_once("after a pull");
}

TEST_F(SlotsTest, MenusCarryTheirShortcuts) {
    EXPECT_EQ(
        testing::item_texts(w.game_menu()),
        (QStringList{"&New", "&Baccarat", "Black&Jack", "&Roulette", "&Poker", "-", "E&xit"}));
    EXPECT_EQ(M_Bet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(Pull->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(payoffs_item->text(), QStringLiteral("Slot Machine Payoffs"));
    EXPECT_EQ(payoffs_item->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(hide_item->shortcut(), QKeySequence(Qt::Key_F12));
    // The item for choosing card backs is left out at this table, so its accessor gives null.
    EXPECT_EQ(w.card_backs_item(), nullptr);
}

TEST_F(SlotsTest, PayoffTableShowsTheMultipliers) {
    payoffs_item->trigger();
    ASSERT_TRUE(grid()->isVisible());
    // 528 / 171 of the wager comes back on average; 75.5 of the 171 draws pay.
    QLabel* odds = find<QLabel>("payoff_odds");
    EXPECT_TRUE(odds->isVisible());
    EXPECT_EQ(odds->text(), "The machine returns 308.77 % of the wagers (stake included),\n"
                            "and 44.15 % of the pulls win");
    // bottom() is the last row of the grid, so one more is the first free row: the text sits
    // directly under the grid without gap or overlap.
    EXPECT_EQ(odds->geometry().top(), grid()->geometry().bottom() + 1);
    EXPECT_TRUE(w.background()->rect().contains(odds->geometry()));
    // The multipliers of the two halves of the chart, top to bottom. They agree with the plays
    // tested below: 20 turns a wager of 25 into 500, 8 turns 25 into 200, 4 turns 12.50 into 50
    // and 2 turns 3 into 6.
    const int col3[5] = {20, 16, 16, 12, 12};
    const int col8[5] = {8, 8, 4, 4, 2};
    for (int r = 0; r < 5; ++r) {
        ASSERT_NE(grid()->item(r, 3), nullptr);
        EXPECT_EQ(grid()->item(r, 3)->text(), QString::number(col3[r]));
        EXPECT_EQ(grid()->item(r, 8)->text(), QString::number(col8[r]));
        // Column 4 separates the two halves, so it holds neither text nor a picture.
        EXPECT_EQ(grid()->item(r, 4), nullptr);
        EXPECT_EQ(grid()->cellWidget(r, 4), nullptr);
        for (int c : {0, 1, 2, 5, 6})
            EXPECT_NE(grid()->cellWidget(r, c), nullptr) << r << "," << c;
    }
    EXPECT_EQ(grid()->cellWidget(4, 7), nullptr); // two cherries and anything
    EXPECT_EQ(grid()->cellWidget(0, 0)->accessibleName(), QStringLiteral("Bar"));
    EXPECT_EQ(grid()->cellWidget(2, 7)->accessibleName(), QStringLiteral("Lemon"));
    // The left half has five rows only, so its sixth row is empty across all six columns checked.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid()->cellWidget(5, c), nullptr);
    const auto* pic = qobject_cast<QLabel*>(grid()->cellWidget(1, 0));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->pixmap().size(), QSize(50, 35));
    EXPECT_EQ(grid()->columnWidth(0), px(750));
    EXPECT_EQ(grid()->rowHeight(0), px(750));
    // Sized and placed from the 640 x 480 window.
    // Sized from the 640 x 480 window, centred across it; low on it, but with the return
    // beneath it clear of the bankroll.
    const QRect placed = px_rect((9600 - 6759) / 2.0, 3 * (7200 - 3870) / 4.0, 6759, 3870);
    EXPECT_EQ(grid()->size(), placed.size());
    EXPECT_EQ(grid()->x(), placed.x());
    // Only an upper bound, as the grid may be moved up from its usual place to leave room for the
    // text under it.
    EXPECT_LE(grid()->y(), placed.y());
    EXPECT_LT(odds->geometry().bottom(), w.bankroll_figure()->y());
    EXPECT_GE(grid()->y(), 0);
}

TEST_F(SlotsTest, PayoffTableOpensAndCloses) {
    // Hide must do nothing harmful while there is no grid yet.
    hide_item->trigger(); // before the chart was ever made
    fx.click(payoff_picture);
    // Kept so that the end of the test can tell the same grid shown again from a new one of the
    // same name.
    QTableWidget* const made = grid();
    EXPECT_TRUE(grid()->isVisible());
    // A table widget takes its mouse events on its viewport, so the click goes there and not to
    // the frame around it.
    fx.click(grid()->viewport(), {5, 5});
    EXPECT_FALSE(grid()->isVisible());
    w.show_payoffs();
    // A click on the bare table beside the chart closes it too, as does the Hide command below.
    fx.click(w.background(), {600, 20});
    EXPECT_FALSE(grid()->isVisible());
    w.show_payoffs();
    hide_item->trigger();
    EXPECT_FALSE(grid()->isVisible());
    // Made once, shown again and again.
    EXPECT_EQ(w.findChildren<QTableWidget*>(QStringLiteral("grid")).size(), 1);
    EXPECT_EQ(grid(), made);
    EXPECT_EQ(w.findChildren<QLabel*>(QStringLiteral("payoff_odds")).size(), 1);
}

TEST_F(SlotsTest, ChipDraggedIntoTheSlotIsWagered) {
    // Chip 29 is the top blue one, worth 50; once it is used, the top of that stack is 28. Press,
    // move and release are sent one by one so that the drop target can be checked while the chip
    // is still held.
    fx.press(coin(29));
    EXPECT_TRUE(bet_target->isVisible());
    fx.move(bet, {20, 20});
    fx.release(bet, {20, 20});
    EXPECT_FALSE(bet_target->isVisible());
    EXPECT_EQ(w.coin_slot().tag(), QStringLiteral("50"));
    EXPECT_EQ(wager->text(), QStringLiteral("50"));
    EXPECT_EQ(wager->accessibleName(), QStringLiteral("Coin slot wager, 50 dollars"));
    // The stake leaves the bankroll when the wager is placed, not when the play is settled: 10000
    // - 50 = 9950.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9950));
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("9950"));
    // The wagered chip is found under index 100, apart from the 30 chips of the stacks.
    ASSERT_NE(coin(100), nullptr);
    EXPECT_FALSE(coin(100)->isVisible()); // gone into the slot
    // The drop point of 20 pixels is 300 units at 15 to the pixel. Across that gives 4530 + 300 -
    // 250 = 4580, and down 0 + 300 - 250 = 50.
    EXPECT_EQ(coin(100)->pos(), px_point(4530 + 300 - 250, 0 + 300 - 250));
    EXPECT_TRUE(Pull->isEnabled());
    EXPECT_TRUE(c_pull->isEnabled());
    EXPECT_TRUE(arm->isEnabled());
    EXPECT_EQ(w.chips().top_blue(), 28);
}

TEST_F(SlotsTest, ChipDroppedOnAnythingElseReturns) {
    struct Target {
        const char* name;
        QWidget* widget;
    };
    c_pull->setEnabled(true); // a button that takes no drop, enabled or not
    // The same chip is dragged every time, so each round also needs the previous one to have put
    // it back on its stack.
    for (const Target t :
         {Target{"reel window", slots_h}, Target{"payoff picture", payoff_picture},
          Target{"arm", arm}, Target{"button", c_bet}, Target{"bankroll", w.bankroll_figure()},
          Target{"wager display", wager}, Target{"coin tray", well}}) {
        SCOPED_TRACE(t.name);
        fx.drag(coin(9), t.widget);
        EXPECT_TRUE(coin(9)->isVisible());
        EXPECT_FALSE(bet_target->isVisible());
        // A stake is taken only on a drop into the slot, so a failed drop must leave both the
        // bankroll and the slot's amount alone.
        EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
        EXPECT_EQ(w.coin_slot().amount(), Money());
    }
    EXPECT_EQ(w.chips().placed_count(), 0);
}

TEST_F(SlotsTest, DoubleClickedChipAddsLikeADrag) {
    // A double click gives no drop point, so the place of the chip comes from these two draws.
    // They are scripted to make the position checked below exact.
    fx.random.push(0.5);
    fx.random.push(0.2);
    fx.double_click(coin(9));
    EXPECT_EQ(w.coin_slot().amount(), Money::dollars(10));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
    // Chip 9 is the top white one, worth 10, so the next one down, 8, becomes the top.
    EXPECT_EQ(w.chips().top_white(), 8);
    ASSERT_NE(coin(100), nullptr);
    EXPECT_FALSE(coin(100)->isVisible());
    EXPECT_EQ(coin(100)->pos(), px_point(4530 + 435, 300));
    EXPECT_TRUE(Pull->isEnabled());
}

TEST_F(SlotsTest, BetCommandAsksForTheWager) {
    fx.prompts.answer(QStringLiteral("30"));
    M_Bet->trigger();
    ASSERT_EQ(fx.prompts.inputs_asked.size(), 1u);
    const auto& asked = fx.prompts.inputs_asked[0];
    EXPECT_EQ(asked.title, QStringLiteral("Slots"));
    EXPECT_EQ(asked.default_text, QStringLiteral("25"));
    EXPECT_EQ(asked.prompt,
              QStringLiteral("Enter your wager in dollars.You may also place a bet by 'DRAGGING' "
                             "a TOP CHIP into the SLOT or 'DOUBLE CLICKING' a TOP CHIP. \r\nWhite "
                             "= 10; Red = 25; Blue = 50"));
    EXPECT_EQ(wager->text(), QStringLiteral("30"));
    EXPECT_TRUE(Pull->isEnabled());
    // A typed wager is an amount without chips, so no stack gets lower.
    EXPECT_EQ(w.chips().stack_count(), 30);

    // Cancelling must say that no wager was placed and leave the earlier 30 in the slot as it was.
    fx.prompts.cancel();
    M_Bet->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"No Wager Placed!"});
    EXPECT_EQ(wager->text(), QStringLiteral("30"));
}

TEST_F(SlotsTest, ThreeBarsOnTwentyFivePayFiveHundred) {
    type_wager(QStringLiteral("25"));
    script(0);
    // These hold the state at the moment of the announcement, as the settlement has reset it by
    // the time play() returns. The two flags start as true, the opposite of what is expected, so a
    // signal that never comes fails the test.
    QString pending_at_message;
    bool window_enabled_at_message = true;
    bool bet_enabled_at_message = true;
    QObject::connect(&w, &TableWindow::announced, [&] {
        pending_at_message = shared().Pending_Sound;
        window_enabled_at_message = w.isEnabled();
        bet_enabled_at_message = M_Bet->isEnabled() || Pull->isEnabled();
    });
    const qint64 start = fx.clock.now_ms();
    play();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Three Bars! You Win 500 Dollars!"));
    EXPECT_EQ(messages[0][1].toInt(), 48);
    EXPECT_EQ(pending_at_message, QStringLiteral("slot1"));
    EXPECT_FALSE(window_enabled_at_message);
    EXPECT_FALSE(bet_enabled_at_message);
    // The payment is 20 * 25 = 500 with the stake included: the 25 was taken when the wager was
    // placed and is not given back on top, so the balance is 10475.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 25 + 500));
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10475"));
    EXPECT_EQ(reels(), (std::array<int, 3>{kBar, kBar, kBar}));
    // Settling empties the slot, resets the multiplier and removes the placed chips, and with no
    // wager left the pull controls are disabled again.
    EXPECT_EQ(wager->text(), QString());
    EXPECT_EQ(w.coin_slot().amount(), Money());
    EXPECT_EQ(w.round().multiplier(), 0);
    EXPECT_EQ(w.chips().placed_count(), 0);
    EXPECT_EQ(coin(100), nullptr);
    EXPECT_TRUE(M_Bet->isEnabled());
    EXPECT_TRUE(c_bet->isEnabled());
    EXPECT_FALSE(Pull->isEnabled());
    EXPECT_FALSE(arm->isEnabled());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.step_running());
    // The arm is back where it was.
    EXPECT_EQ(w.arm_shapes().knob.top, 2910);
    EXPECT_EQ(w.arm_shapes().joint.y1, 3345);
    EXPECT_EQ(w.arm_shapes().shaft.y1, 3555);
    EXPECT_EQ(w.arm_shapes().shaft.y2, 5395);
    // The stacks stay as they were after a win.
    EXPECT_EQ(w.chips().stack_count(), 30);
    // The arm hold: 2150 ms on the clock, letting no input through; the win pause of 1000 ms.
    bool held = false, paused = false;
    for (const auto& wait : fx.clock.waits()) {
        held |= wait.mode == testing::Pump::PaintOnly && wait.length >= 2150;
        paused |= wait.mode == testing::Pump::All && wait.length == 1000;
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(paused);
    // The time is the simulated clock's, so the two pauses must add up to at least 3150 ms without
    // the test taking that long.
    EXPECT_GE(fx.clock.now_ms() - start, 2150 + 1000);
}

TEST_F(SlotsTest, ArmIsDownDuringTheHold) {
    shared().Sound_Active = false; // no cue to wait for before the hold
    type_wager(QStringLiteral("10"));
    script(100);
    // A timer of the clock falls due in the middle of the hold.
    std::unique_ptr<GameTimer> probe = game_clock().make_timer(nullptr);
    probe->set_single_shot(true);
    // Each start value is one the checks below refuse, so a probe that never fires cannot pass
    // unnoticed.
    double knob_top = 0, shaft_top = 0;
    bool enabled = true, spinning = true;
    QObject::connect(probe.get(), &GameTimer::timeout, [&] {
        knob_top = w.arm_shapes().knob.top;
        shaft_top = w.arm_shapes().shaft.y1;
        enabled = w.isEnabled();
        spinning = w.round().phase() != SlotRound::Phase::ArmDown;
    });
    probe->start(1000);
    play();
    // The arm goes down in 12 steps. (5395 - 2910) / 16 is 155.3, rounded to 155, so the knob is
    // at 2910 + 1860 = 4770 and the shaft's top at 3555 + 1860 = 5415.
    EXPECT_EQ(knob_top, 2910 + 12 * 155); // step = round((5395 - 2910) / 16) = 155
    EXPECT_EQ(shaft_top, 3555 + 12 * 155);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(spinning);
    EXPECT_EQ(w.arm_shapes().knob.top, 2910);
}

TEST_F(SlotsTest, TwelveFiftyOnMultiplierFourPaysFifty) {
    type_wager(QStringLiteral("12.5"));
    // The figure shows whole dollars and drops the cents: 10000 - 12.50 = 9987.50 reads 9987.
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("9987"));
    script(32, 1);
    play();
    EXPECT_EQ(messages.texts(), QStringList{"Two Cherries and a Lemon. You Win 50 Dollars!"});
    // The cents are kept in the balance even though they are not shown: 9987.50 + 4 * 12.50 =
    // 10037.50, or 1003750 cents.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::cents(1003750));
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10037"));
}

TEST_F(SlotsTest, WinBelowTenDropsNoChip) {
    type_wager(QStringLiteral("3"));
    script(57, 1);
    // Draws already made by now, such as those while the window was set up, are subtracted, so
    // that only the play's own are counted.
    const int draws_before = fx.random.draws;
    play();
    EXPECT_EQ(messages.texts(), QStringList{"Two Cherries. You Win 6 Dollars!"});
    EXPECT_EQ(fx.random.draws - draws_before, 5); // outcome, second draw, three delays: no chip
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 3 + 6));
}

// Counts the chips shown on the window's background and whether they lie in the coin tray.
class TrayWatch : public QObject {
  public:
    // Watching the background is enough to catch chips made later, as each one is picked up when
    // it becomes a child. Qt drops the filter when this object is destroyed, so a watch may be
    // shorter lived than the window.
    TrayWatch(QWidget* background, QRect tray) : tray_(tray) {
        background->installEventFilter(this);
    }
    int shown = 0;
    bool inside = true;
    bool message_open_at_first = false;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // ChildPolished is used because ChildAdded can arrive while the child is still being
        // constructed, when the cast to ChipWidget would fail. It also comes before the chip is
        // first shown, in time for the filter to see that.
        if (e->type() == QEvent::ChildPolished)
            if (auto* c = qobject_cast<ChipWidget*>(static_cast<QChildEvent*>(e)->child()))
                c->installEventFilter(this);
        // This event comes from the chip itself, through the filter installed above. The index
        // test leaves out the chips of the stacks, which are no winnings.
        if (e->type() == QEvent::Show)
            if (auto* c = qobject_cast<ChipWidget*>(o); c && c->index() >= kFirstPlaced) {
                // Only the first chip decides this flag: it tells whether the tray began to fill
                // while the message was still open.
                if (shown == 0)
                    message_open_at_first = message_window_open();
                ++shown;
                // Side to side in the tray, on its floor; a chip taller than the tray shows
                // over its rim, never below it on the cabinet.
                const int over_rim = std::max(0, c->height() - tray_.height());
                inside &= tray_.adjusted(0, -over_rim, 0, 0).contains(c->geometry());
            }
        // Returning false lets every event go on to its receiver, so watching does not change the
        // play.
        return false;
    }

  private:
    QRect tray_;
};

TEST_F(SlotsTest, WinFillsTheCoinTrayUntilSettled) {
    type_wager(QStringLiteral("25"));
    script(0);
    // The watch has to be in place before the pull, because the settlement removes the chips and
    // nothing is left to count afterwards.
    TrayWatch watch(w.background(), well->geometry());
    play();
    EXPECT_GE(watch.shown, 10); // 500 in chips of 50, 25 or 10
    EXPECT_LE(watch.shown, 50);
    EXPECT_TRUE(watch.inside);
    EXPECT_EQ(w.chips().placed_count(), 0);
}

TEST_F(SlotsTest, OnlyAWinOfTenOrMoreDropsChipsIntoTheTray) {
    struct Case {
        const char* wager;
        const char* message;
        bool chips;
    };
    // The two larger wagers lie on either side of the limit: 2 * 4.99 = 9.98 drops no chip, while
    // 2 * 5 = 10 does.
    const Case cases[] = {
        {"3", "Two Cherries. You Win 6 Dollars!", false},
        {"4.99", "Two Cherries. You Win 9.98 Dollars!", false},
        {"5", "Two Cherries. You Win 10 Dollars!", true},
    };
    // All cases run in one window, so the messages are cleared and the watch is made anew each
    // time; the bankroll carries on from case to case and is not checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wager);
        messages.clear();
        type_wager(QString::fromLatin1(c.wager));
        script(57, 1);
        TrayWatch watch(w.background(), well->geometry());
        play();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(watch.shown > 0, c.chips) << watch.shown;
        EXPECT_TRUE(watch.inside);
        EXPECT_EQ(w.chips().placed_count(), 0);
    }
}

// A message closed early by a click shows when the tray pause runs: with sound off the play
// settles after the win pause alone, with sound on only once the 3 s tray pause is over.
TEST_F(SlotsTest, SoundOffWaitsForTheMessageAndStartsNoTrayPause) {
    // Sound is switched off through the menu, so the command itself is tested along with its
    // effect.
    w.sounds_item()->trigger();
    ASSERT_FALSE(shared().Sound_Active);
    fx.sound.started.clear(); // the load's jingle
    type_wager(QStringLiteral("25"));
    script(20, 1);
    TrayWatch watch(w.background(), well->geometry());
    // Clicked directly instead of through play(), as the test has to stop halfway while the
    // message is open.
    c_pull->click();
    ASSERT_TRUE(fx.clock.run_until([] { return message_window_open(); }));
    // The message step itself waits until the message window closes.
    EXPECT_EQ(watch.shown, 0);
    // The message stays open for a while first, so that the time measured from its closing differs
    // from the time since it opened.
    fx.clock.advance(500);
    const qint64 closed_at = fx.clock.now_ms();
    open_message_window()->close_message();
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    // Exactly the win pause: a tray pause would add 3000 ms, and a play that had not waited for
    // the message would end sooner.
    EXPECT_EQ(fx.clock.now_ms() - closed_at, 1000);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_GT(watch.shown, 0);
    EXPECT_FALSE(watch.message_open_at_first);
    EXPECT_TRUE(fx.sound.started.empty());
    // The multiplier for this draw is 8, so 25 pays 200 and the balance is 10175.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 25 + 200));
}

TEST_F(SlotsTest, SoundOnWaitsForTheTrayPauseAndPlaysTheCues) {
    ASSERT_TRUE(shared().Sound_Active);                      // the fake device is there
    EXPECT_EQ(fx.sound.cue_names(), QStringList{"jingle2"}); // queued at load
    fx.sound.started.clear();
    type_wager(QStringLiteral("25"));
    script(20, 1);
    qint64 announced_at = 0;
    // The time is taken from the signal, as the loop below only sees the message window once it is
    // already open.
    QObject::connect(&w, &TableWindow::announced, [&] { announced_at = fx.clock.now_ms(); });
    c_pull->click();
    ASSERT_TRUE(fx.clock.run_until([] { return message_window_open(); }));
    EXPECT_TRUE(w.step_running());
    // Closing the message 500 ms in must not shorten the play: the total checked below is still
    // 800 + 3000 = 3800 ms from the announcement.
    fx.clock.advance(500);
    open_message_window()->close_message();
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    // The jingle waits for the announcement's cue (800 ms here), then the tray pause of 3 s.
    EXPECT_EQ(fx.clock.now_ms() - announced_at, fx.sound.cue_ms + 3000);
    // The order matters as much as the names: the arm, then the cue of the announcement, then the
    // jingle for the filling tray.
    EXPECT_EQ(fx.sound.cue_names(), (QStringList{"pullarm", "slot6", "jingle2"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 25 + 200));
}

TEST_F(SlotsTest, SmallWinPlaysTheSmallJingle) {
    // Drops the jingle queued while the window was loading, so that only the cues of the play are
    // compared.
    fx.sound.started.clear();
    type_wager(QStringLiteral("10"));
    script(60, 2);
    play();
    // This win ends with jingle1, where the win of 200 in the test above ends with jingle2.
    EXPECT_EQ(fx.sound.cue_names(), (QStringList{"pullarm", "slot10", "jingle1"}));
}

TEST_F(SlotsTest, LosingPullShowsNoMessage) {
    type_wager(QStringLiteral("25"));
    script(76);
    play();
    EXPECT_TRUE(messages.isEmpty());
    // The loss was already taken with the wager, so settling changes nothing: 10000 - 25 = 9975.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9975));
    EXPECT_EQ(reels(), (std::array<int, 3>{kLemon, kLemon, kLemon}));
}

TEST_F(SlotsTest, EveryPullTellsTheReaderItsResultAndOnlyAWinShowsAMessage) {
    const struct {
        int r, k;
        const char* said;
        bool message;
    } cases[] = {
        {76, 0, "No win.", false},
        {57, 1, "Two Cherries. You Win 6 Dollars!", true},
        {76, 0, "No win.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        messages.clear();
        // A new spy for each case, so that an alert of the previous play cannot be counted again.
        testing::AccessibilitySpy spy;
        type_wager(QStringLiteral("3"));
        script(c.r, c.k);
        play();
        EXPECT_EQ(messages.size(), c.message ? 1 : 0);
        QStringList alerts;
        for (const auto& e : spy.events) {
            if (e.type == QAccessible::Alert) {
                EXPECT_EQ(e.role, QAccessible::AlertMessage);
                alerts << e.name;
            }
        }
        // Comparing the whole list asks for exactly one alert, so a result announced twice fails
        // as well as one left out.
        EXPECT_EQ(alerts, QStringList{QString::fromLatin1(c.said)});
        // Until the next pull, the tree holds the line as said, once.
        auto* spoken = w.findChild<SpokenLine*>();
        ASSERT_NE(spoken, nullptr);
        // On a win the message window carries the text, so the spoken line is hidden and nameless;
        // otherwise a reader would find the same text twice.
        EXPECT_EQ(spoken->isVisible(), !c.message);
        EXPECT_EQ(spoken->accessibleName(), c.message ? QString() : QString::fromLatin1(c.said));
        // A message that is still open after the play would reach into the next case, so it is
        // discarded here.
        if (MessageWindow* m = open_message_window())
            m->discard();
    }
}

TEST_F(SlotsTest, ArmPressPulls) {
    fx.press(arm);
    // A press on the disabled arm must not start a step; the same press works below once there is
    // a wager.
    EXPECT_FALSE(w.step_running()); // disabled without a wager
    type_wager(QStringLiteral("25"));
    script(76);
    fx.press(arm);
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    EXPECT_EQ(reels(), (std::array<int, 3>{kLemon, kLemon, kLemon}));
}

TEST_F(SlotsTest, AutomaticWagerFollowsTheSettlement) {
    // Set before the play, because the automatic wager is placed at the end of the settlement.
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "25";
    type_wager(QStringLiteral("10"));
    script(76);
    play();
    EXPECT_EQ(wager->text(), QStringLiteral("25"));
    EXPECT_EQ(w.coin_slot().amount(), Money::dollars(25));
    // Both stakes are gone by now, the lost 10 and the automatic 25, which leaves 9965.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 10 - 25));
    EXPECT_TRUE(Pull->isEnabled());
    EXPECT_TRUE(c_pull->isEnabled());
    EXPECT_TRUE(arm->isEnabled());
    EXPECT_TRUE(w.isEnabled());
    // and the next play uses it
    script(0);
    play();
    // The win of 500 comes from the automatic 25, and the settlement then takes 25 once more for
    // the next play: 9965 + 500 - 25 = 10440.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 10 - 25 + 500 - 25));
}

TEST_F(SlotsTest, NewGameAfterAWagerKeepsPullAndPaysNothing) {
    fx.drag(coin(19), bet, {20, 20});
    ASSERT_EQ(w.coin_slot().amount(), Money::dollars(25));
    w.new_item()->trigger();
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10000"));
    EXPECT_EQ(wager->text(), QString());
    EXPECT_EQ(w.chips().placed_count(), 0);
    EXPECT_EQ(w.chips().stack_count(), 30);
    // New clears the wager but leaves the pull command enabled, so the play below starts with
    // nothing at stake.
    EXPECT_TRUE(Pull->isEnabled());
    EXPECT_GE(fx.random.reseeds, 1);
    script(0);
    play();
    // Three bars come up, but 20 times nothing is nothing: there is no message and the bankroll
    // stays at 10000.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
}

TEST_F(SlotsTest, ReelsRunUpFromOneMillisecond) {
    type_wager(QStringLiteral("10"));
    // The shortest delays keep the stopping phase short, and a losing draw adds no win pause, so
    // the waits after the hold are reel ticks alone.
    script(76, 0, {0, 0, 0});
    play();
    // A losing play: every wait after the arm hold is a wait for the next reel tick.
    const auto& waits = fx.clock.waits();
    // The hold is known by its mode, as it lets only painting through. The assertion after the
    // search has to come before hold + 1 is used.
    auto hold = std::find_if(waits.begin(), waits.end(), [](const auto& wait) {
        return wait.mode == testing::Pump::PaintOnly;
    });
    ASSERT_NE(hold, waits.end());
    std::vector<qint64> ticks;
    for (auto it = hold + 1; it != waits.end(); ++it)
        ticks.push_back(it->length);
    // Fatal, because the checks below read entries up to index 94. The run-up takes 95 waits, and
    // the stopping phase may add at most 12, 107 in all.
    ASSERT_GE(ticks.size(), 95u);
    EXPECT_LE(ticks.size(), 95u + 12u);
    EXPECT_EQ(ticks.front(), 1);
    EXPECT_EQ(ticks[1], 1);
    // The run-up leaves the interval near 103, where the stopping phase keeps it.
    EXPECT_EQ(ticks[94], 98);
    for (std::size_t i = 95; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], 103) << i;
}

TEST_F(SlotsTest, OptionsDialogHidesAutoDeal) {
    w.options_item()->trigger();
    OptionsDialog* d = w.findChild<OptionsDialog*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    // The options for dealing and scoring cards are hidden at this table, while automatic betting
    // stays. Qt reports a child as visible only if its parents are shown, so the dialog is checked
    // first.
    EXPECT_FALSE(d->auto_deal->isVisible());
    EXPECT_TRUE(d->auto_bet_group->isVisible());
    EXPECT_FALSE(d->card_scoring->isVisible());
}

TEST_F(SlotsTest, ClosingWritesTheSettingsWithItsIdentifier) {
    w.close();
    // Closing the window is what writes the file, and its first line is the identifier of the
    // table that was closed.
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("form10\r\n"));
    EXPECT_EQ(fx.help.closes, 1);
}

TEST(SlotsPictures, WindowComesUpWithoutItsFiles) {
    testing::GameFixture fx(false);
    auto* w = new SlotMachineWindow(fx.player);
    w->show();
    w->show_payoffs();
    // Grabbing paints the whole window with the chart open, so painting has to work without the
    // picture files too.
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.size(), w->size());
    // Without its file a picture still has something to draw. A reel is checked here and a cell of
    // the chart below, as they use different widgets.
    EXPECT_FALSE(w->findChild<Picture*>(QStringLiteral("slot(1)"))->picture().isNull());
    const auto* pic = qobject_cast<QLabel*>(
        w->findChild<QTableWidget*>(QStringLiteral("grid"))->cellWidget(0, 0));
    ASSERT_NE(pic, nullptr);
    EXPECT_FALSE(pic->pixmap().isNull());
}

// The table a switch goes to.
class ElsewhereTable : public QWidget, public Table {
  public:
    // The same identifier the factory is registered under in the test below.
    QString table_id() const override { return QStringLiteral("form40"); }
    void bring_to_front() override {}
};

// Closing, New and switching tables end a play (or a typed wager) where it waits: the window goes
// at once, a drawn outcome is paid once into the bankroll that was played with, and nothing of
// the play happens afterwards.
TEST(SlotsCancellation, CloseNewAndSwitchEndTheStepWhereItWaits) {
    // The switch needs a registered table to go to; this one is a plain widget that plays no part
    // in the bankroll.
    register_table(QStringLiteral("form40"), [](Player&) { return new ElsewhereTable; });
    using Action = testing::StepEnding;
    using enum testing::StepEnding;
    // One place where a play can wait. The predicate tells when the place is reached and may be
    // stricter than the phase, which is then checked separately.
    struct Step {
        const char* what;
        bool sound;
        const char* wager;
        int r;                  // outcome draw; -1: no play, a refused typed wager
        SlotRound::Phase phase; // where the play waits
        std::function<bool(SlotMachineWindow&)> reached;
        int bankroll_after_close; // the play's money once ended by a close or a switch
    };
    const auto phase_is = [](SlotRound::Phase p) {
        // p is captured by value, since the inner function is kept in the table long after
        // phase_is has returned.
        return [p](SlotMachineWindow& w) { return w.round().phase() == p; };
    };
    // During the arm hold no win is due yet, so ending there costs the stake: 9975. Once the reels
    // turn, three bars are owed in full, 20 * 25 = 500, even if the play is cut short: 10475. The
    // losing draw stays at 9975, and the refused wager takes nothing.
    const Step steps[] = {
        {"arm hold", false, "25", 0, SlotRound::Phase::ArmDown, phase_is(SlotRound::Phase::ArmDown),
         10000 - 25},
        {"reels spinning", false, "25", 0, SlotRound::Phase::Spinning,
         [](SlotMachineWindow& w) {
             // The phase alone would also hold for reels that have reached their targets, so this
             // asks for a moment when they are still on their way.
             return w.round().phase() == SlotRound::Phase::Spinning &&
                    w.round().positions() != w.round().targets();
         },
         10000 - 25 + 500},
        {"win message, sound off", false, "25", 0, SlotRound::Phase::Stopped,
         [](SlotMachineWindow&) { return message_window_open(); }, 10000 - 25 + 500},
        {"tray pause, sound on", true, "25", 0, SlotRound::Phase::Stopped,
         [](SlotMachineWindow& w) {
             // The wager was typed and placed no chip, so any placed chip is part of the winnings
             // and shows that the tray is filling.
             return w.round().phase() == SlotRound::Phase::Stopped && w.chips().placed_count() > 0;
         },
         10000 - 25 + 500},
        {"losing play", false, "25", 76, SlotRound::Phase::Spinning,
         phase_is(SlotRound::Phase::Spinning), 10000 - 25},
        {"no wager placed, sound off", false, "", -1, SlotRound::Phase::Ready,
         [](SlotMachineWindow&) { return message_window_open(); }, 10000},
    };
    for (const Step& s : steps) {
        for (Action action : {Close, New, Switch}) {
            SCOPED_TRACE(std::string(s.what) + (action == Close ? ", close"
                                                : action == New ? ", New"
                                                                : ", switch"));
            // Six places times three ways to end make 18 runs, each with its own fixture, as a
            // close or a switch uses up the window and the bankroll must start at 10000.
            TableFixture<SlotMachineWindow> fx;
            // Becomes null when the window is deleted, so the checks after the ending can ask
            // whether it still exists.
            QPointer<SlotMachineWindow> w(fx.window);
            testing::AnnouncementSpy messages{fx.window};
            shared().Sound_Active = s.sound;
            fx.clock.advance(1000); // the opening jingle is over
            auto* c_bet = w->findChild<QPushButton*>(QStringLiteral("c_bet"));
            auto* c_pull = w->findChild<QPushButton*>(QStringLiteral("c_pull"));
            ASSERT_TRUE(c_bet && c_pull);
            fx.prompts.answer(QString::fromLatin1(s.wager));
            fx.clock.hold_waits(true);
            c_bet->click();
            if (s.r >= 0) {
                // The same order as in the script helper. Neither 0 nor 76 is given a second draw
                // here, so the delays follow at once.
                fx.random.push_upto(kOutcomeDraw, s.r);
                for (int d : {0, 2, 5})
                    fx.random.push_upto(5, d);
                c_pull->click();
            }
            ASSERT_TRUE(fx.clock.run_until([&] { return s.reached(*w); }));
            // Without a step in progress the ending below would have nothing to cut short and the
            // run would prove nothing.
            ASSERT_TRUE(w->step_running());
            ASSERT_EQ(w->round().phase(), s.phase);
            const int announced = messages.size();

            testing::end_step(*w, action);
            // Deferred deletions are not carried out by ordinary event processing at this level,
            // so they are sent explicitly to let a closed window really go.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // An ended step must not leave a wait behind that could later resume in a window that
            // is gone.
            EXPECT_EQ(fx.clock.pending_waits(), 0);
            if (action == New) {
                ASSERT_FALSE(w.isNull());
                EXPECT_FALSE(w->step_running());
                EXPECT_FALSE(w->round().playing());
                EXPECT_TRUE(w->isEnabled());
                // New sets the bankroll to its starting amount wherever the play stood, so neither
                // the stake nor the win leaves a trace.
                EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
                EXPECT_EQ(w->coin_slot().amount(), Money());
                EXPECT_EQ(w->chips().placed_count(), 0);
                EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("M_Bet"))->isEnabled());
                // Here pulling is disabled, unlike after a New with only a wager placed. The
                // pointer is used in this branch alone, as the window is known to be alive here.
                EXPECT_FALSE(c_pull->isEnabled());
                EXPECT_EQ(w->arm_shapes().knob.top, 2910);
            } else {
                // The window may be deleted or just hidden, and either counts as gone.
                EXPECT_TRUE(w.isNull() || !w->isVisible());
                EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(s.bankroll_after_close));
            }
            // 20 seconds is far longer than the hold and the pauses of a play, so anything left
            // over from it would have run by the end of this wait and shown as a second payment, a
            // new message or a new chip.
            const Money bankroll = fx.player.bankroll.balance();
            fx.clock.hold_waits(false);
            fx.clock.advance(20000);
            QCoreApplication::processEvents();
            EXPECT_EQ(fx.player.bankroll.balance(), bankroll);
            // A window that is gone has no chips to look at, so these checks run only while it
            // exists.
            if (w) {
                EXPECT_EQ(messages.size(), announced);
                EXPECT_EQ(w->chips().placed_count(), 0);
            }
        }
    }
}

} // namespace
} // namespace jkv::slot_machine
