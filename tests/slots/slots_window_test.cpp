/*
 * Drives the form10 window through clicks, drags and menu items, while the fixture supplies the
 * random draws, prompt answers, sound device and clock. A typical test places a wager, scripts the
 * draws, pulls, and lets virtual time run until the window is no longer playing. It then compares
 * the labels, reels and chips with the shared state, above all the bankroll, and with the messages
 * announced on the way. The wager has to come before the pull, because the pull controls are
 * disabled until there is one.
 */
#include "shell/message.h"
#include "shell/shared_state.h"
#include "shell/twips.h"
#include "slots/outcome.h"
#include "slots/slots_window.h"
#include "support/announcement_spy.h"
#include "support/menu_texts.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QChildEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace jkv {
namespace {

namespace sm = slot_machine;
using testing::TableFixture;

// The order of the members matters: w and messages both refer to the window that fx holds, so fx
// has to be built first and destroyed last.
struct SlotsTest : ::testing::Test {
    TableFixture<form10> fx;
    form10& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};

    // Chips 1 to 30 are the stacks, ten each of white, red and blue, so 10, 20 and 30 are the top
    // chips. Placed chips are numbered from 101. The result is null for a chip that does not
    // exist, such as 101 after a settlement.
    ChipWidget* coin(int k) { return w.chips().coin(k); }
    // Scripts the outcome draw and the three start delays (right, middle, left).
    void script(int r, int k = 0, std::array<int, 3> delays = {0, 2, 5}) {
        // The pushes have to follow the order in which the play draws. k counts from 1 and is used
        // only when the outcome has a second draw.
        fx.random.push_upto(sm::kOutcomeDraw, r);
        if (const int n = sm::second_draw_range(r))
            fx.random.push_upto(n, k - 1);
        for (int d : delays)
            fx.random.push_upto(5, d);
    }
    // Enters a wager through the prompt. The answer is queued first because the click is what
    // opens the prompt. The amount is in dollars and may have a fraction, such as 12.5.
    void type_wager(const QString& amount) {
        fx.prompts.answer(amount);
        w.c_bet->click();
    }
    // Pulls with c_pull and runs the play to its end in virtual time.
    void play() {
        // click() does nothing on a disabled button, so a wager or New has to come before play().
        w.c_pull->click();
        ASSERT_TRUE(fx.clock.run_until([&] { return !w.playing(); }));
    }
};

TEST_F(SlotsTest, ComesUpWithItsControlsInPlace) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Slots"));
    EXPECT_EQ(w.table_id(), QStringLiteral("form10"));
    // The reel window is two boxes of 540 twips high, plus one pixel.
    EXPECT_EQ(w.slots_h->geometry(), QRect(px(3850), px(1585), px(2370), 2 * px(540) + 1));
    EXPECT_EQ(w.slot[1]->geometry(), QRect(px(1560), 0, px(780), px(540)));
    EXPECT_EQ(w.slot[2]->y(), px(540) - 1); // overlaps the box above by one pixel
    EXPECT_EQ(w.slot[5]->x(), 0);
    EXPECT_EQ(w.Image1->geometry(), px_rect(3840, 750, 3450, 660));
    EXPECT_EQ(w.bet->geometry(), px_rect(4530, 0, 870, 675));
    EXPECT_EQ(w.bet_target->geometry(), px_rect(4695, 45, 570, 540));
    EXPECT_FALSE(w.bet_target->isVisible());
    EXPECT_EQ(w.wager->geometry(), px_rect(6555, 2370, 450, 225));
    EXPECT_EQ(w.arm->geometry(), px_rect(8340, 2745, 660, 915));
    // The arm, the button and the menu item for the pull all start disabled, as there is no wager
    // yet.
    EXPECT_FALSE(w.arm->isEnabled());
    EXPECT_EQ(w.well->geometry(), px_rect(4275, 5970, 1845, 420));
    EXPECT_EQ(w.Control_Panel->geometry(), px_rect(480, 780, 1695, 615));
    EXPECT_EQ(w.Control_Panel->caption(), QStringLiteral(" Control Panel"));
    EXPECT_EQ(w.c_bet->geometry(), px_rect(0, 240, 855, 375));
    EXPECT_FALSE(w.c_pull->isEnabled());
    EXPECT_FALSE(w.Pull->isEnabled());
    EXPECT_FALSE(w.grid->isVisible());
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("10000"));
    EXPECT_EQ(w.chips().stack_count(), 30);
    EXPECT_EQ(coin(0)->geometry(), px_rect(135, 6165, 480, 480));
    EXPECT_EQ(w.stake_label->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(w.stake_label->font().pointSizeF(), 18);
    // The reels start on whole symbols, which sit at the even positions from 0 to 14.
    for (int p : w.reels.pos)
        EXPECT_TRUE(p % 2 == 0 && p >= 0 && p <= 14) << p;
    EXPECT_TRUE(w.slot[5]->accessibleName().startsWith(QStringLiteral("Left reel, ")));
}

TEST_F(SlotsTest, MenusCarryTheirShortcuts) {
    EXPECT_EQ(
        testing::item_texts(w.game_menu()),
        (QStringList{"&New", "&Baccarat", "&BlackJack", "&Roulette", "&Poker", "-", "E&xit"}));
    EXPECT_EQ(w.M_Bet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(w.Pull->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(w.payoffs_item->text(), QStringLiteral("Slot Machine Payoffs"));
    EXPECT_EQ(w.payoffs_item->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(w.hide_item->shortcut(), QKeySequence(Qt::Key_F12));
    // This table leaves card_select null, so code shared between the tables has to allow for that.
    EXPECT_EQ(w.card_select, nullptr);
}

TEST_F(SlotsTest, PayoffTableShowsTheMultipliers) {
    w.payoffs_item->trigger();
    ASSERT_TRUE(w.grid->isVisible());
    // The grid holds two lists side by side: pictures in columns 0 to 2 with the multiplier in 3,
    // an empty column 4, then pictures from column 5 with the multiplier in 8. Row 0 starts with a
    // bar and shows 20, the factor that turns 25 dollars into 500.
    const int col3[5] = {20, 16, 16, 12, 12};
    const int col8[5] = {8, 8, 4, 4, 2};
    for (int r = 0; r < 5; ++r) {
        ASSERT_NE(w.grid->item(r, 3), nullptr);
        EXPECT_EQ(w.grid->item(r, 3)->text(), QString::number(col3[r]));
        EXPECT_EQ(w.grid->item(r, 8)->text(), QString::number(col8[r]));
        EXPECT_EQ(w.grid->item(r, 4), nullptr);
        EXPECT_EQ(w.grid->cellWidget(r, 4), nullptr);
        for (int c : {0, 1, 2, 5, 6})
            EXPECT_NE(w.grid->cellWidget(r, c), nullptr) << r << "," << c;
    }
    EXPECT_EQ(w.grid->cellWidget(4, 7), nullptr); // two cherries and anything
    EXPECT_EQ(w.grid->cellWidget(0, 0)->accessibleName(), QStringLiteral("Bar"));
    EXPECT_EQ(w.grid->cellWidget(2, 7)->accessibleName(), QStringLiteral("Lemon"));
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(w.grid->cellWidget(5, c), nullptr);
    const auto* pic = qobject_cast<QLabel*>(w.grid->cellWidget(1, 0));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->pixmap().size(), QSize(50, 35));
    // 9600 twips make 640 pixels, so one pixel is 15 twips and a cell of 750 twips is 50 pixels,
    // the width of its picture.
    EXPECT_EQ(w.grid->columnWidth(0), px(750));
    EXPECT_EQ(w.grid->rowHeight(0), px(750));
    // Sized and placed from the 640 x 480 window.
    EXPECT_EQ(w.grid->geometry(),
              px_rect((9600 - 6759) / 2.0, 3 * (7200 - 3870) / 4.0, 6759, 3870));
}

TEST_F(SlotsTest, PayoffTableOpensAndCloses) {
    fx.click(w.Image1);
    EXPECT_TRUE(w.grid->isVisible());
    // A table widget gets its mouse events through its viewport, so the click has to go there and
    // not to the grid itself.
    fx.click(w.grid->viewport(), {5, 5});
    EXPECT_FALSE(w.grid->isVisible());
    w.show_payoffs();
    // This point is clear of the table, which spans about 95 to 545 pixels across and starts about
    // 166 pixels down.
    fx.click(w.background(), {600, 20});
    EXPECT_FALSE(w.grid->isVisible());
    w.show_payoffs();
    w.hide_item->trigger();
    EXPECT_FALSE(w.grid->isVisible());
}

TEST_F(SlotsTest, ChipDraggedIntoTheSlotIsWagered) {
    fx.press(coin(30));
    // The drop target shows only while a chip is being dragged.
    EXPECT_TRUE(w.bet_target->isVisible());
    fx.move(w.bet, {20, 20});
    fx.release(w.bet, {20, 20});
    EXPECT_FALSE(w.bet_target->isVisible());
    EXPECT_EQ(w.coin_slot().tag(), QStringLiteral("50"));
    EXPECT_EQ(w.wager->text(), QStringLiteral("50"));
    EXPECT_EQ(w.wager->accessibleName(), QStringLiteral("Coin slot wager, 50 dollars"));
    EXPECT_EQ(shared().Bankroll, Money::dollars(9950));
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("9950"));
    ASSERT_NE(coin(101), nullptr);
    EXPECT_FALSE(coin(101)->isVisible()); // gone into the slot
    // The drop point of 20 pixels is 300 twips into the slot, and the chip's corner lies 250
    // before it: 4530 + 300 - 250 = 4580 across and 50 down.
    EXPECT_EQ(coin(101)->pos(), px_point(4530 + 300 - 250, 0 + 300 - 250));
    EXPECT_TRUE(w.Pull->isEnabled());
    EXPECT_TRUE(w.c_pull->isEnabled());
    EXPECT_TRUE(w.arm->isEnabled());
    EXPECT_EQ(w.chips().top_blue(), 29);
}

TEST_F(SlotsTest, ChipDroppedOnAnythingElseReturns) {
    struct Target {
        const char* name;
        QWidget* widget;
    };
    w.c_pull->setEnabled(true); // a button that takes no drop, enabled or not
    for (const Target t :
         {Target{"reel window", w.slots_h}, Target{"payoff picture", w.Image1},
          Target{"arm", w.arm}, Target{"button", w.c_bet}, Target{"bankroll", w.stake_label},
          Target{"wager display", w.wager}, Target{"coin tray", w.well}}) {
        SCOPED_TRACE(t.name);
        // The same chip is used for each target, so every pass after the first also shows that the
        // chip came back and can be dragged again.
        fx.drag(coin(10), t.widget);
        EXPECT_TRUE(coin(10)->isVisible());
        EXPECT_FALSE(w.bet_target->isVisible());
        EXPECT_EQ(shared().Bankroll, Money::dollars(10000));
        EXPECT_EQ(w.coin_slot().amount(), Money());
    }
    EXPECT_EQ(w.chips().placed_count(), 0);
}

TEST_F(SlotsTest, DoubleClickedChipAddsLikeADrag) {
    // The two draws decide where the chip lands, and scripting them makes the position below
    // exact. They have to be queued before the double click.
    fx.random.push(0.5);
    fx.random.push(0.2);
    fx.double_click(coin(10));
    EXPECT_EQ(w.coin_slot().amount(), Money::dollars(10));
    EXPECT_EQ(shared().Bankroll, Money::dollars(9990));
    EXPECT_EQ(w.chips().top_white(), 9);
    ASSERT_NE(coin(101), nullptr);
    EXPECT_FALSE(coin(101)->isVisible());
    EXPECT_EQ(coin(101)->pos(), px_point(4530 + 435, 300));
    EXPECT_TRUE(w.Pull->isEnabled());
}

TEST_F(SlotsTest, BetCommandAsksForTheWager) {
    fx.prompts.answer(QStringLiteral("30"));
    w.M_Bet->trigger();
    ASSERT_EQ(fx.prompts.inputs_asked.size(), 1u);
    const auto& asked = fx.prompts.inputs_asked[0];
    EXPECT_EQ(asked.title, QStringLiteral("Slots"));
    EXPECT_EQ(asked.default_text, QStringLiteral("25"));
    EXPECT_EQ(asked.prompt,
              QStringLiteral("Enter your wager in dollars.You may also place a bet by 'DRAGGING' "
                             "a TOP CHIP into the SLOT or 'DOUBLE CLICKING' a TOP CHIP. \r\nWhite "
                             "= 10; Red = 25; Blue = 50"));
    EXPECT_EQ(w.wager->text(), QStringLiteral("30"));
    EXPECT_TRUE(w.Pull->isEnabled());
    // A typed wager takes no chip from the stacks, unlike a dragged or double-clicked one.
    EXPECT_EQ(w.chips().stack_count(), 30);

    // Cancelling the prompt announces a message but leaves the earlier wager of 30 in the slot.
    fx.prompts.cancel();
    w.M_Bet->trigger();
    EXPECT_EQ(messages.texts(), QStringList{"No Wager Placed!"});
    EXPECT_EQ(w.wager->text(), QStringLiteral("30"));
}

TEST_F(SlotsTest, ThreeBarsOnTwentyFivePayFiveHundred) {
    type_wager(QStringLiteral("25"));
    script(0);
    QString pending_at_message;
    bool window_enabled_at_message = true;
    bool bet_enabled_at_message = true;
    // These values hold only while the message is being announced and have changed again by the
    // end of the play, so they are captured in the signal and checked afterwards.
    QObject::connect(&w, &TableWindow::announced, [&] {
        pending_at_message = shared().Pending_Sound;
        window_enabled_at_message = w.isEnabled();
        bet_enabled_at_message = w.M_Bet->isEnabled() || w.Pull->isEnabled();
    });
    const qint64 start = fx.clock.now_ms();
    play();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Three Bars! You Win 500 Dollars!"));
    EXPECT_EQ(messages[0][1].toInt(), 48);
    EXPECT_EQ(pending_at_message, QStringLiteral("slot1"));
    EXPECT_FALSE(window_enabled_at_message);
    EXPECT_FALSE(bet_enabled_at_message);
    // The stake left the bankroll when it was wagered and the win is added on top: 10000 - 25 +
    // 500 = 10475.
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 25 + 500));
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("10475"));
    EXPECT_EQ(w.reels.pos, (std::array<int, 3>{sm::kBar, sm::kBar, sm::kBar}));
    EXPECT_EQ(w.wager->text(), QString());
    EXPECT_EQ(w.coin_slot().amount(), Money());
    EXPECT_EQ(w.multiplier, 0);
    EXPECT_EQ(w.chips().placed_count(), 0);
    EXPECT_EQ(coin(101), nullptr);
    EXPECT_TRUE(w.M_Bet->isEnabled());
    EXPECT_TRUE(w.c_bet->isEnabled());
    EXPECT_FALSE(w.Pull->isEnabled());
    EXPECT_FALSE(w.arm->isEnabled());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.Timer1->is_active());
    // The arm is back where it was.
    EXPECT_EQ(w.knob.top, 2910);
    EXPECT_EQ(w.arm1.y1, 3345);
    EXPECT_EQ(w.arm2.y1, 3555);
    EXPECT_EQ(w.arm2.y2, 5395);
    // The stacks stay as they were after a win.
    EXPECT_EQ(w.chips().stack_count(), 30);
    // The arm hold: 2150 ms on the clock, letting no input through; the win pause of 1000 ms.
    bool held = false, paused = false;
    // The clock keeps a list of its waits, which lets the test tell the two pauses apart by length
    // and by the input they let through.
    for (const auto& wait : fx.clock.waits()) {
        held |= wait.mode == Pump::PaintOnly && wait.length >= 2150;
        paused |= wait.mode == Pump::All && wait.length == 1000;
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(paused);
    // Only a lower bound is possible here, as the spin itself also takes virtual time.
    EXPECT_GE(fx.clock.now_ms() - start, 2150 + 1000);
}

TEST_F(SlotsTest, ArmIsDownDuringTheHold) {
    shared().Sound_Active = 0; // no cue to wait for before the hold
    type_wager(QStringLiteral("10"));
    script(100);
    // A timer of the clock falls due in the middle of the hold.
    std::unique_ptr<GameTimer> probe = game_clock().make_timer(nullptr);
    probe->set_single_shot(true);
    // The starting values are the opposite of what is expected, so the test also fails if the
    // probe never fires.
    double knob_top = 0, shaft_top = 0;
    bool enabled = true, spinning = true;
    QObject::connect(probe.get(), &GameTimer::timeout, [&] {
        knob_top = w.knob.top;
        shaft_top = w.arm2.y1;
        enabled = w.isEnabled();
        spinning = w.Timer1->is_active();
    });
    // Started before the pull, the probe falls due after 1000 ms, well inside the hold of 2150 ms.
    probe->start(1000);
    play();
    // Twelve steps of 155 move the arm by 1860, which puts the knob at 4770 and the shaft at 5415.
    EXPECT_EQ(knob_top, 2910 + 12 * 155); // step = round((5395 - 2910) / 16) = 155
    EXPECT_EQ(shaft_top, 3555 + 12 * 155);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(spinning);
    EXPECT_EQ(w.knob.top, 2910);
}

TEST_F(SlotsTest, TwelveFiftyOnMultiplierFourPaysFifty) {
    type_wager(QStringLiteral("12.5"));
    // The label drops the cents and does not round: 9987.50 shows as 9987, and 10037.50 after the
    // win as 10037. The bankroll itself keeps them.
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("9987"));
    script(32, 1);
    play();
    EXPECT_EQ(messages.texts(), QStringList{"Two Cherries and a Lemon. You Win 50 Dollars!"});
    EXPECT_EQ(shared().Bankroll, Money::cents(1003750));
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("10037"));
}

TEST_F(SlotsTest, WinBelowTenDropsNoChip) {
    type_wager(QStringLiteral("3"));
    script(57, 1);
    // Counted from here because draws made while the window came up are in the total too.
    const int draws_before = fx.random.draws;
    play();
    EXPECT_EQ(messages.texts(), QStringList{"Two Cherries. You Win 6 Dollars!"});
    EXPECT_EQ(fx.random.draws - draws_before, 5); // outcome, second draw, three delays: no chip
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 3 + 6));
}

// Counts the chips shown on the window's background and whether they lie in the coin tray.
class TrayWatch : public QObject {
  public:
    // The tray has to be given in the background's coordinates, because chip positions are
    // compared with it directly. The filter goes away with the watch, since Qt drops a destroyed
    // filter object by itself.
    TrayWatch(QWidget* background, QRect tray) : tray_(tray) {
        background->installEventFilter(this);
    }
    int shown = 0;
    bool inside = true;
    bool message_open_at_first = false;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // ChildAdded would be too early: it can arrive while the chip is still under construction,
        // when qobject_cast does not yet see a ChipWidget. ChildPolished comes later but still
        // before the chip is first shown.
        if (e->type() == QEvent::ChildPolished)
            if (auto* c = qobject_cast<ChipWidget*>(static_cast<QChildEvent*>(e)->child()))
                c->installEventFilter(this);
        // Indexes above 100 belong to placed chips, so the stacks are not counted.
        if (e->type() == QEvent::Show)
            if (auto* c = qobject_cast<ChipWidget*>(o); c && c->index() > 100) {
                // Only the first chip matters here, as it tells whether the drop began before the
                // message window had closed.
                if (shown == 0)
                    message_open_at_first = message_window_open();
                ++shown;
                // Once one chip lies outside, inside stays false. The test is on the chip's top
                // left corner, not its whole area.
                inside &= tray_.contains(c->pos());
            }
        // Returning false lets the event go on to its receiver, so watching does not disturb the
        // window.
        return false;
    }

  private:
    QRect tray_;
};

TEST_F(SlotsTest, WinFillsTheCoinTrayUntilSettled) {
    type_wager(QStringLiteral("25"));
    script(0);
    TrayWatch watch(w.background(), w.well->geometry());
    play();
    // The bounds are the extremes of the mix: 500 is ten chips of 50 or fifty chips of 10.
    EXPECT_GE(watch.shown, 10); // 500 in chips of 50, 25 or 10
    EXPECT_LE(watch.shown, 50);
    EXPECT_TRUE(watch.inside);
    // The chips have been removed again by the end of the play, which is why they have to be
    // counted as they appear.
    EXPECT_EQ(w.chips().placed_count(), 0);
}

TEST_F(SlotsTest, OnlyAWinOfTenOrMoreDropsChipsIntoTheTray) {
    struct Case {
        const char* wager;
        const char* message;
        bool chips;
    };
    // The multiplier is 2, so the cases close in on the limit: 4.99 wins 9.98 and drops nothing,
    // while 5 wins exactly 10 and does.
    const Case cases[] = {
        {"3", "Two Cherries. You Win 6 Dollars!", false},
        {"4.99", "Two Cherries. You Win 9.98 Dollars!", false},
        {"5", "Two Cherries. You Win 10 Dollars!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wager);
        // The window and the spy are shared by the cases, so the messages of the previous one have
        // to go first.
        messages.clear();
        type_wager(QString::fromLatin1(c.wager));
        script(57, 1);
        // A new watch for each case starts its count at zero.
        TrayWatch watch(w.background(), w.well->geometry());
        play();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(watch.shown > 0, c.chips) << watch.shown;
        EXPECT_TRUE(watch.inside);
        EXPECT_EQ(w.chips().placed_count(), 0);
    }
}

TEST_F(SlotsTest, SoundOffStartsNoWellTimer) {
    // Sound starts switched on, as -1, and the menu item turns it to 0.
    w.Sound->trigger();
    ASSERT_EQ(shared().Sound_Active, 0);
    fx.sound.started.clear(); // the load's jingle
    // The spy counts the timer's timeouts, so even a run that began and ended within the play
    // would show.
    QSignalSpy well(w.well_timer.get(), &GameTimer::timeout);
    type_wager(QStringLiteral("25"));
    script(20, 1);
    TrayWatch watch(w.background(), w.well->geometry());
    play();
    EXPECT_EQ(messages.size(), 1);
    // The message step itself waited until the message window closed.
    EXPECT_GT(watch.shown, 0);
    EXPECT_FALSE(watch.message_open_at_first);
    EXPECT_EQ(well.size(), 0);
    EXPECT_FALSE(w.well_timer->is_active());
    EXPECT_TRUE(fx.sound.started.empty());
}

TEST_F(SlotsTest, SoundOnWaitsForTheWellTimerAndPlaysTheCues) {
    ASSERT_EQ(shared().Sound_Active, -1);                    // the fake device is there
    EXPECT_EQ(fx.sound.cue_names(), QStringList{"jingle2"}); // queued at load
    // Removes the jingle queued at load, so that the list below holds the cues of this play alone.
    fx.sound.started.clear();
    QSignalSpy well(w.well_timer.get(), &GameTimer::timeout);
    type_wager(QStringLiteral("25"));
    script(20, 1);
    qint64 announced_at = 0;
    QObject::connect(&w, &TableWindow::announced, [&] { announced_at = fx.clock.now_ms(); });
    play();
    EXPECT_EQ(well.size(), 1);
    // With sound on, the play stays open for at least 3000 ms of virtual time after the message,
    // which is the wait for the well timer.
    EXPECT_GE(fx.clock.now_ms() - announced_at, 3000);
    // The cues come in the order of the play: the arm, the outcome, then the jingle for the win.
    EXPECT_EQ(fx.sound.cue_names(), (QStringList{"pullarm", "slot6", "jingle2"}));
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 25 + 200));
}

TEST_F(SlotsTest, SmallWinPlaysTheSmallJingle) {
    fx.sound.started.clear();
    type_wager(QStringLiteral("10"));
    script(60, 2);
    play();
    EXPECT_EQ(fx.sound.cue_names(), (QStringList{"pullarm", "slot10", "jingle1"}));
}

TEST_F(SlotsTest, LosingPullShowsNoMessage) {
    type_wager(QStringLiteral("25"));
    script(76);
    play();
    EXPECT_TRUE(messages.isEmpty());
    // Nothing is taken at the end of a losing play; the 25 dollars had already left the bankroll
    // with the wager.
    EXPECT_EQ(shared().Bankroll, Money::dollars(9975));
    EXPECT_EQ(w.reels.pos, (std::array<int, 3>{sm::kLemon, sm::kLemon, sm::kLemon}));
}

TEST_F(SlotsTest, ArmPressPulls) {
    fx.press(w.arm);
    EXPECT_FALSE(w.playing()); // disabled without a wager
    type_wager(QStringLiteral("25"));
    script(76);
    // Does not use play(), which would click the button; only the wait for the end is the same.
    fx.press(w.arm);
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.playing(); }));
    EXPECT_EQ(w.reels.pos, (std::array<int, 3>{sm::kLemon, sm::kLemon, sm::kLemon}));
}

TEST_F(SlotsTest, AutomaticWagerFollowsTheSettlement) {
    // Has to be set before the play ends, because the next wager is placed right after the
    // settlement.
    shared().Use_Auto_Bet = -1;
    shared().Auto_Bet_Dollar = "25";
    type_wager(QStringLiteral("10"));
    script(76);
    play();
    EXPECT_EQ(w.wager->text(), QStringLiteral("25"));
    EXPECT_EQ(w.coin_slot().amount(), Money::dollars(25));
    // Two stakes are gone by now, the lost 10 and the 25 already in the slot for the next play:
    // 9965.
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 10 - 25));
    EXPECT_TRUE(w.Pull->isEnabled());
    EXPECT_TRUE(w.c_pull->isEnabled());
    EXPECT_TRUE(w.arm->isEnabled());
    EXPECT_TRUE(w.isEnabled());
    // and the next play uses it
    script(0);
    play();
    // The win of 500 is paid and the next automatic 25 is taken at once: 9965 + 500 - 25 = 10440.
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 10 - 25 + 500 - 25));
}

TEST_F(SlotsTest, NewGameAfterAWagerKeepsPullAndPaysNothing) {
    fx.drag(coin(20), w.bet, {20, 20});
    ASSERT_EQ(w.coin_slot().amount(), Money::dollars(25));
    w.New_Game->trigger();
    // New returns the wager to the bankroll and the chip to its stack, but leaves the pull
    // enabled.
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000));
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("10000"));
    EXPECT_EQ(w.wager->text(), QString());
    EXPECT_EQ(w.chips().placed_count(), 0);
    EXPECT_EQ(w.chips().stack_count(), 30);
    EXPECT_TRUE(w.Pull->isEnabled());
    EXPECT_GE(fx.random.reseeds, 1);
    // Three bars would pay 20 times the stake, but the slot is empty, so there is neither a win
    // nor a message.
    script(0);
    play();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000));
}

TEST_F(SlotsTest, ReelsRunUpFromOneMillisecond) {
    type_wager(QStringLiteral("10"));
    script(76, 0, {0, 0, 0});
    std::vector<int> intervals;
    // Slots run in the order they were connected, so this one reads the interval after the
    // window's own handler has set the next. Element 94 is therefore the value set by the 95th
    // tick, 103, and not the 98 that was waited before it.
    QObject::connect(w.Timer1.get(), &GameTimer::timeout, &w,
                     [&] { intervals.push_back(w.Timer1->interval()); });
    play();
    ASSERT_GE(intervals.size(), 95u);
    EXPECT_EQ(intervals.front(), 1);
    EXPECT_EQ(intervals[94], 103); // the last run-up tick leaves the interval near 103
    EXPECT_LE(intervals.size(), 95u + 12u);
}

TEST_F(SlotsTest, OptionsDialogHidesAutoDeal) {
    w.Game_Options->trigger();
    // The dialog is looked up among the window's children, so it has to be created with the window
    // as its parent.
    OptionsDialog* d = w.findChild<OptionsDialog*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->Auto_Deal->isVisible());
    EXPECT_TRUE(d->Frame3->isVisible());
    EXPECT_FALSE(d->Card_Scoring_Box->isVisible());
}

TEST_F(SlotsTest, ClosingWritesTheSettingsWithItsIdentifier) {
    w.close();
    // The settings file opens with the window's identifier on a line of its own, ended by a
    // carriage return and a line feed.
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("form10\r\n"));
    EXPECT_EQ(fx.help.closes, 1);
}

TEST(SlotsPictures, WindowComesUpWithoutItsFiles) {
    // Uses the plain fixture with false, so the window is made here and not by TableFixture.
    testing::GameFixture fx(false);
    auto* w = new form10;
    w->show();
    w->show_payoffs();
    // grab() renders the whole window with its children, so the painting code runs without the
    // pictures too. The sizes agree only at a device pixel ratio of 1, because the image is
    // measured in device pixels.
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.size(), w->size());
    // A reel box and a payoff cell must still have something to show, so both need a picture that
    // is not null.
    EXPECT_FALSE(w->slot[1]->picture().isNull());
    const auto* pic = qobject_cast<QLabel*>(w->grid->cellWidget(0, 0));
    ASSERT_NE(pic, nullptr);
    EXPECT_FALSE(pic->pixmap().isNull());
}

} // namespace
} // namespace jkv
