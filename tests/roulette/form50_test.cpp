#include "drawing/picture_box.h"
#include "roulette/bet_menu.h"
#include "roulette/form50.h"
#include "roulette/payoff_panel.h"
#include "roulette/register.h"
#include "roulette/spot_label.h"
#include "shell/message.h"
#include "shell/options_dialog.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "support/announcement_spy.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace jkv {
namespace {

using namespace roulette;
using testing::TableFixture;

// GoogleTest builds a new fixture for each test, so every test starts with a new window. The
// members are initialised in the order written: w and messages both read fx.window, so fx has to
// stay first.
struct Form50Test : ::testing::Test {
    TableFixture<Form50> fx;
    Form50& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};

    // Numbers 1 to 30 are the chips in the stacks, ten each of white, red and blue. Chips on the
    // layout are numbered from 101 in the order they were placed. A number with no chip gives
    // null, so tests assert on it before using the widget.
    ChipWidget* coin(int k) { return w.chips().coin(k); }
    ChipWidget* top_white() { return coin(w.chips().top_white()); }
    ChipWidget* top_red() { return coin(w.chips().top_red()); }
    // Drags a chip onto a spot and releases it at a pixel point of the spot.
    void drop(ChipWidget* chip, int spot, QPoint at) { fx.drag(chip, w.bet.at(spot), at); }
    const Stakes& stakes() const { return w.board().stakes; }
    Money bankroll() const { return shared().Bankroll; }
    // True only when a bet can be spun and no old result is showing. c_Spin is asked whether it is
    // enabled, not whether it is visible, because its control panel may be closed while a spin is
    // on offer.
    bool spin_offered() const {
        return w.M_Spin->isEnabled() && w.c_Spin->isEnabled() && w.Spin_icon->isVisible() &&
               !w.Win_label->isVisible();
    }
    // Scripts the wheel: the first frame, then the winning code.
    void script_spin(int code) {
        // Both values must be queued before the spin starts. Codes 1 to 36 are the numbers
        // themselves, while zero and double zero have codes of their own.
        fx.random.push_upto(3, 0);
        fx.random.push_spin(code);
    }
};

// Turns a per-number stake record into the set of numbers that carry money. A split or corner is
// written under each number it covers, so a split on 17 and 18 gives {17, 18}. Amounts are
// dropped, which lets a test compare coverage alone.
std::set<int> staked(const std::array<Money, 37>& record) {
    std::set<int> out;
    for (int i = 0; i < 37; ++i)
        if (!record[i].is_zero())
            out.insert(i);
    return out;
}

TEST_F(Form50Test, LoadsWithSpotsStacksAndSpinControlsOff) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Roulette"));
    // Indexes 0 to 52 make 53 spots and 100 to 109 make ten more.
    EXPECT_EQ(w.bet.size(), 63u);
    for (const Spot& s : w.layout().spots()) {
        SCOPED_TRACE(s.index);
        SpotLabel* label = w.bet.at(s.index);
        EXPECT_EQ(label->geometry(), px_rect(s.rect.left, s.rect.top, s.rect.width, s.rect.height));
        EXPECT_EQ(label->text(), QStringLiteral(" "));
        // A widget's geometry is relative to its parent, so the rectangles above match the layout
        // only while the labels are direct children of the table.
        EXPECT_EQ(label->parentWidget(), w.table);
    }
    EXPECT_EQ(w.bet.at(17)->accessibleName(), QStringLiteral("Straight 17, no bet"));
    EXPECT_EQ(w.bet.at(kRedSpot)->accessibleName(), QStringLiteral("Red, no bet"));
    // The window opens with a remembered drop in the centre of spot 1, which is what a double
    // click repeats before anything has been dropped.
    EXPECT_EQ(w.last_spot, 1);
    EXPECT_EQ(position_word(w.last_position), "center");
    EXPECT_FALSE(w.M_Spin->isEnabled());
    EXPECT_FALSE(w.c_Spin->isEnabled());
    EXPECT_FALSE(w.Spin_icon->isVisible());
    EXPECT_FALSE(w.Win_label->isVisible());
    EXPECT_EQ(w.chips().stack_count(), 30);
    // Chip 10 is the top of the white stack, and chips 1, 11 and 21 begin the three stacks, which
    // stand 350 twips apart.
    EXPECT_EQ(coin(10)->height(), px(390));
    EXPECT_EQ(coin(1)->x(), px(60));
    EXPECT_EQ(coin(11)->x(), px(410));
    EXPECT_EQ(coin(21)->x(), px(760));
    for (int spot : {0, 1, 18, 19, 36, 100})
        EXPECT_NE(w.bet_menu->item_for(spot), nullptr) << spot;
    EXPECT_EQ(w.bet_menu->item_for(100)->text(), QStringLiteral("00"));
    EXPECT_EQ(w.bet_menu->item_for(40)->text(), QStringLiteral("&1 - 3"));
    // A bet from the menu is worth 50 dollars until another amount is chosen, and the tests below
    // count on that.
    EXPECT_EQ(w.M_Bet->text(), QStringLiteral("&Bet  -  $50"));
}

TEST_F(Form50Test, DropsMakeTheirBets) {
    struct Row {
        const char* what;
        int spot;
        QPoint at;
        std::function<bool(const Stakes&)> made;
    };
    // The spot number is captured by value, so the returned check stays valid when it is stored in
    // a row.
    auto on_spot = [](int s) { return [s](const Stakes& st) { return !st.spot[s].is_zero(); }; };
    // On the layout 18 lies above 17 and 20 lies to its right, so these four numbers meet at 17's
    // upper right corner. That point is also 18's lower right, 20's upper left and 21's lower
    // left, and a drop from any of the four sides must give the same bet.
    auto corner_17 = [](const Stakes& st) {
        return staked(st.corner_stake) == std::set<int>{17, 18, 20, 21};
    };
    // Points are pixels from the spot's upper left. At 15 twips to the pixel a number spot of 615
    // by 930 twips is 41 by 62 pixels, so {20, 31} is its middle, {20, 6} is near the top edge and
    // {40, 3} is in the upper right corner. Dozens, columns, even and zero have no edge bets: a
    // drop near their border still stakes the spot itself.
    const Row rows[] = {
        {"fully inside 17", 17, {20, 31}, on_spot(17)},
        {"over 17's top edge",
         17,
         {20, 6},
         [](const Stakes& st) {
             return staked(st.split_stake) == std::set<int>{17, 18};
         }},
        {"over 18's bottom edge", 18, {20, 58}, on_spot(45)},
        {"the crossing from 17", 17, {40, 3}, corner_17},
        {"the crossing from 18", 18, {40, 58}, corner_17},
        {"the crossing from 20", 20, {1, 3}, corner_17},
        {"the crossing from 21", 21, {1, 58}, corner_17},
        {"over 36's top edge", 36, {20, 6}, on_spot(51)},
        {"over 3's left edge", 3, {5, 31}, on_spot(52)},
        {"over a dozen's edge", 101, {2, 2}, on_spot(101)},
        {"over a column's edge", 37, {38, 58}, on_spot(37)},
        {"over even's edge", 105, {2, 38}, on_spot(105)},
        {"over zero's edge", 0, {2, 2}, on_spot(0)},
        {"on the five-number spot", 52, {38, 35}, on_spot(52)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new game puts back the stakes, chips and 10000 dollars, so each row can expect exactly
        // one placed bet and 9990 dollars after a white chip worth 10.
        w.New_Game->trigger();
        // The number is kept because the drop changes which chip is on top. Asking again
        // afterwards would test the next chip down.
        const int chip = w.chips().top_white();
        drop(coin(chip), r.spot, r.at);
        EXPECT_TRUE(r.made(stakes()));
        EXPECT_EQ(w.placed_count(), 1);
        EXPECT_EQ(bankroll(), Money::dollars(9990));
        // The stack's chip is hidden and stays in existence, while the chip seen on the layout is
        // a separate widget.
        EXPECT_FALSE(coin(chip)->isVisible());
        // The remembered spot is the one under the pointer, not the one that took the stake: a
        // drop over 36's top edge stakes 51 and remembers 36.
        EXPECT_EQ(w.last_spot, r.spot);
        EXPECT_TRUE(spin_offered());
    }
}

TEST_F(Form50Test, StreetOverThirtySixIsDrawnOnSpotFiftyOne) {
    drop(top_white(), 36, {20, 6});
    ChipWidget* placed = coin(101);
    ASSERT_NE(placed, nullptr);
    // The left and top of spot 51 are 7985 and -510. Adding 67.5, half of 615 - 480, centres a
    // width of 480 in the spot, and the second sum comes to 225 twips. Had the chip been drawn on
    // 36, where it was released, its place would be 930 twips lower.
    EXPECT_EQ(placed->pos(), px_point(7985 + 67.5, -510 + 930 - 120 - 75));
    EXPECT_EQ(placed->height(), px(390));
    EXPECT_TRUE(placed->isVisible());
}

// No bet belongs to these two edges, so the chip returns to its stack and no money moves. The drop
// is still remembered, with the position "bad". The first pass leaves no stake behind, which is
// why the second needs no new game.
TEST_F(Form50Test, DropsOverTheLeftEdgeOfOneOrTwoAreHandedBack) {
    for (int spot : {1, 2}) {
        SCOPED_TRACE(spot);
        ChipWidget* chip = top_white();
        drop(chip, spot, {5, 31});
        EXPECT_TRUE(chip->isVisible());
        EXPECT_TRUE(chip->isEnabled());
        EXPECT_TRUE(stakes().empty());
        EXPECT_EQ(w.placed_count(), 0);
        EXPECT_EQ(bankroll(), Money::dollars(10000));
        EXPECT_EQ(position_word(w.last_position), "bad");
        EXPECT_FALSE(w.M_Spin->isEnabled());
    }
}

TEST_F(Form50Test, DropsBesideTheSpotsGoBack) {
    ChipWidget* chip = top_red();
    // The column spots end at 8600 + 615 = 9215 twips, about pixel 614, so x = 630 is bare table
    // to their right. The second release is on another widget altogether.
    fx.drag(chip, w.table, {630, 100});
    fx.drag(chip, w.stake_label);
    EXPECT_TRUE(chip->isVisible());
    EXPECT_TRUE(stakes().empty());
    EXPECT_EQ(bankroll(), Money::dollars(10000));
}

TEST_F(Form50Test, DoubleClickRightAfterOpeningBetsStraightOnOne) {
    fx.double_click(top_white());
    EXPECT_EQ(stakes().spot[1], Money::dollars(10));
    EXPECT_EQ(bankroll(), Money::dollars(9990));
    EXPECT_EQ(w.chips().top_white(), 9);
    ASSERT_NE(coin(101), nullptr);
    EXPECT_EQ(coin(101)->size(), QSize(px(480), px(480)));
    EXPECT_TRUE(spin_offered());
    EXPECT_EQ(w.bet.at(1)->accessibleName(), QStringLiteral("Straight 1, 10 dollars"));
}

// The rejected drop has replaced the opening position with "bad", so there is nothing to repeat,
// and the red chip stays on its stack at number 20.
TEST_F(Form50Test, DoubleClickAfterARejectedDropDoesNothing) {
    drop(top_white(), 1, {5, 31});
    fx.double_click(top_red());
    EXPECT_TRUE(stakes().empty());
    EXPECT_EQ(w.placed_count(), 0);
    EXPECT_EQ(bankroll(), Money::dollars(10000));
    EXPECT_EQ(w.chips().top_red(), 20);
}

TEST_F(Form50Test, DoubleClickRepeatsTheLastDropWithItsChip) {
    drop(top_white(), 17, {20, 6});
    fx.double_click(top_red());
    // The place comes from the last drop but the value from the chip that was double clicked: 10
    // for the white one plus 25 for the red one. Both numbers record the full 35, while the
    // bankroll is charged for it once.
    EXPECT_EQ(stakes().split_stake[17], Money::dollars(35));
    EXPECT_EQ(stakes().split_stake[18], Money::dollars(35));
    ASSERT_NE(coin(102), nullptr);
    // Each further chip on a spot is drawn 75 twips higher than the one below it.
    EXPECT_EQ(coin(102)->y(), coin(101)->y() - px(75));
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 35));
    EXPECT_EQ(w.bet.at(17)->accessibleName(), QStringLiteral("Straight 17, splits 35 dollars"));
}

TEST_F(Form50Test, MenuStraightBetOnDoubleZero) {
    w.bet_menu->item_for(kDoubleZeroSpot)->trigger();
    EXPECT_EQ(stakes().spot[kDoubleZeroSpot], Money::dollars(50));
    // Double zero sits at index 100, far from the other straight spots, so the whole array is
    // checked for a stake that went to a neighbouring or wrapped index.
    for (int s = 0; s < kSpotIndexCount; ++s) {
        if (s != kDoubleZeroSpot) {
            EXPECT_TRUE(stakes().spot[s].is_zero()) << s;
        }
    }
    EXPECT_EQ(bankroll(), Money::dollars(9950));
    // A menu bet puts a blue chip on the layout without taking one from the blue stack, unlike a
    // drag.
    EXPECT_EQ(w.chips().top_blue(), 30);
    EXPECT_EQ(w.chips().stack_count(), 30);
    ASSERT_NE(coin(101), nullptr);
    EXPECT_EQ(coin(101)->colour(), ChipColour::Blue);
    EXPECT_TRUE(coin(101)->isVisible());
    EXPECT_TRUE(spin_offered());
    EXPECT_EQ(w.bet.at(100)->accessibleName(), QStringLiteral("Straight 00, 50 dollars"));
}

TEST_F(Form50Test, MenuBetsStackOnTheirSpot) {
    w.bet_menu->item_for(17)->trigger();
    w.bet_menu->item_for(17)->trigger();
    w.bet_menu->item_for(44)->trigger();
    EXPECT_EQ(stakes().spot[17], Money::dollars(100));
    // Spot 44 is the street 13 - 15, and its stake is kept apart from the one on 17.
    EXPECT_EQ(stakes().spot[44], Money::dollars(50));
    EXPECT_EQ(coin(102)->y(), coin(101)->y() - px(75));
}

TEST_F(Form50Test, AWholeSpinPaysAnnouncesAndClearsTheTable) {
    drop(top_white(), 17, {20, 31});
    drop(top_white(), 8, {40, 31}); // split 8-11
    w.bet_menu->item_for(kBlackSpot)->trigger();
    script_spin(17);
    const qint64 t0 = fx.clock.now_ms();
    // The spin button can be clicked only once its panel is open.
    w.M_control_panel->trigger();
    ASSERT_TRUE(w.Control_Panel->isVisible());
    fx.click(w.c_Spin);

    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" 17, a Winner! You Win 460 Dollars!")});
    // The stakes are 10 on 17, 10 on the split and 50 on black, 70 in all. A credit includes the
    // stake: 10 x 36 = 360 for the straight and 50 x 2 = 100 for black, while the split loses.
    // That gives 10000 - 70 + 460 = 10390.
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 70 + 460));
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("10390"));
    EXPECT_EQ(fx.sound.cue_names(),
              (QStringList{QStringLiteral("roullete"), QStringLiteral("17roul")}));
    EXPECT_TRUE(w.Win_label->isVisible());
    EXPECT_EQ(w.Win_label->text(), QStringLiteral("17"));
    EXPECT_EQ(w.Win_label->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(w.Win_label->accessibleName(), QStringLiteral("Winning number 17, black"));

    // The frames slow by a tenth each until 14 s have passed, waiting without taking input.
    std::vector<qint64> frame_waits;
    // Waits of other kinds are left out, since only the paint-only ones belong to the turning
    // wheel.
    for (const auto& wait : fx.clock.waits())
        if (wait.mode == Pump::PaintOnly)
            frame_waits.push_back(wait.length);
    std::vector<qint64> expected;
    // The delay grows unrounded and only each wait is rounded: 22, 24.2 and 26.62 become 22, 24
    // and 27. Rounding the running value instead would drift away from the real sequence. The last
    // frame may run past 14000, so the clock is compared with "at least" below.
    double delay = 20;
    qint64 total = 0;
    while (total < 14000) {
        delay *= 1.1;
        expected.push_back(std::llround(delay));
        total += expected.back();
    }
    EXPECT_EQ(frame_waits, expected);
    EXPECT_GE(fx.clock.now_ms() - t0, 14000);

    EXPECT_TRUE(w.board().stakes.empty());
    EXPECT_EQ(w.placed_count(), 0);
    EXPECT_EQ(w.chips().placed_count(), 0);
    EXPECT_EQ(coin(101), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.M_Spin->isEnabled());
    EXPECT_FALSE(w.c_Spin->isEnabled());
    EXPECT_FALSE(w.Spin_icon->isVisible());
    EXPECT_TRUE(w.M_Bet->isEnabled());
    EXPECT_TRUE(top_white()->isEnabled());
    EXPECT_EQ(w.bet.at(17)->accessibleName(), QStringLiteral("Straight 17, no bet"));
    // The drawing height for the next chip is back at 1800 twips, where a chip 480 high stands on
    // the bottom edge of spot 17. A value left over from this round would make new chips float
    // above the spot.
    EXPECT_EQ(w.board().chip_y[17], 1350 + 930 - 480);
    EXPECT_EQ(w.table->layer().pixel(320, 100), qRgba(0, 0, 0, 0)); // the wheel is gone
}

// Split, corner and six-line stakes live in records apart from the spot stakes, so each is checked
// by itself after wins, losses and both zeros. The window is kept from row to row, so anything
// left behind would also upset the next row's count of five bets.
TEST_F(Form50Test, EverySpinLeavesTheLayoutAndThePerNumberRecordsEmpty) {
    struct Row {
        const char* what;
        int code;
    };
    const Row rows[] = {{"a win on 17", 17},
                        {"a loss on 5", 5},
                        {"zero", kZeroCode},
                        {"double zero", kDoubleZeroCode},
                        {"a win on 20", 20}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Four white chips a row make twenty over the five rows, more than the ten in the opening
        // stack, so the stack has to be filled again between spins.
        drop(top_white(), 17, {20, 6});  // split 17-18
        drop(top_white(), 17, {40, 3});  // corner 17, 18, 20, 21
        drop(top_white(), 18, {40, 3});  // six-line 16 to 21
        drop(top_white(), 17, {20, 31}); // straight 17
        w.bet_menu->item_for(kBlackSpot)->trigger();
        // These must hold before the spin, or finding the records empty afterwards would prove
        // nothing.
        ASSERT_FALSE(staked(stakes().split_stake).empty());
        ASSERT_FALSE(staked(stakes().corner_stake).empty());
        ASSERT_FALSE(staked(stakes().six_line_stake).empty());
        ASSERT_EQ(w.placed_count(), 5);
        script_spin(r.code);
        w.M_Spin->trigger();
        ASSERT_EQ(messages.size(), 1);
        messages.clear();
        EXPECT_TRUE(staked(stakes().split_stake).empty());
        EXPECT_TRUE(staked(stakes().corner_stake).empty());
        EXPECT_TRUE(staked(stakes().six_line_stake).empty());
        EXPECT_TRUE(stakes().empty());
        EXPECT_EQ(w.placed_count(), 0);
        EXPECT_EQ(w.chips().placed_count(), 0);
        EXPECT_EQ(coin(101), nullptr);
        EXPECT_EQ(w.bet.at(17)->accessibleName(), QStringLiteral("Straight 17, no bet"));
        EXPECT_FALSE(w.M_Spin->isEnabled());
        // The clock is run until the result message has closed, so the next row does not drag
        // chips under an open message.
        ASSERT_TRUE(fx.clock.run_until([] { return !message_window_open(); }));
    }
}

TEST_F(Form50Test, BlackOnZeroIsNoWinAndSighs) {
    w.bet_menu->item_for(kBlackSpot)->trigger();
    script_spin(kZeroCode);
    w.M_Spin->trigger();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("0, not a Winner.")});
    EXPECT_EQ(fx.sound.cue_names(),
              (QStringList{QStringLiteral("roullete"), QStringLiteral("ahh")}));
    // Zero is neither black nor red, so the 50 dollars are lost in full.
    EXPECT_EQ(bankroll(), Money::dollars(9950));
    EXPECT_EQ(w.Win_label->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Win_label->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(shared().Pending_Sound.isEmpty());
}

TEST_F(Form50Test, StraightAndRedOnOneLeaveNoCheer) {
    w.bet_menu->item_for(1)->trigger();
    w.bet_menu->item_for(kRedSpot)->trigger();
    script_spin(1);
    fx.click(w.Spin_icon);
    // The credits are 50 x 36 = 1800 for the straight and 50 x 2 = 100 for red. The sound list
    // below is compared whole, so an extra cue after the number's own would fail the test.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" 1, a Winner! You Win 1900 Dollars!")});
    EXPECT_EQ(fx.sound.cue_names(),
              (QStringList{QStringLiteral("roullete"), QStringLiteral("1roul")}));
    EXPECT_EQ(w.Win_label->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// With no bet placed, the menu action, the panel button and the place of the spin icon must all
// stay silent.
TEST_F(Form50Test, SpinControlsNeedABet) {
    fx.random.push_upto(3, 0);
    w.M_control_panel->trigger();
    w.M_Spin->trigger();
    fx.click(w.c_Spin);
    fx.click(w.table, {590, 235}); // where the hidden spin button lies
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(fx.sound.cue_names().isEmpty());
}

TEST_F(Form50Test, NewGameClearsTheLayoutAndRestoresTheBankroll) {
    drop(top_white(), 17, {20, 31});
    // A bet from the menu does not count as a drop, so last_spot still names 17 at the end.
    w.bet_menu->item_for(kRedSpot)->trigger();
    w.New_Game->trigger();
    EXPECT_TRUE(stakes().empty());
    EXPECT_EQ(w.placed_count(), 0);
    EXPECT_EQ(bankroll(), Money::dollars(10000));
    EXPECT_EQ(w.chips().top_white(), 10);
    EXPECT_EQ(w.stake_label->text(), QStringLiteral("10000"));
    EXPECT_FALSE(w.M_Spin->isEnabled());
    EXPECT_EQ(w.last_spot, 17); // the last drop survives new games
}

TEST_F(Form50Test, PayoffsPanelShowsAndHides) {
    EXPECT_FALSE(w.payoff->isVisible());
    w.M_payoffs->trigger();
    EXPECT_TRUE(w.payoff->isVisible());
    EXPECT_EQ(w.payoff->title(), QStringLiteral("Payoffs of Winning Bets"));
    // Stops the test when the count is wrong, before the fixed indexes below could reach past the
    // end.
    ASSERT_EQ(w.payoff->Label1.size(), 11u);
    EXPECT_EQ(w.payoff->Label1[0]->text(), QStringLiteral("Straight Bet"));
    EXPECT_EQ(w.payoff->Label2[0]->text(), QStringLiteral("35:1"));
    EXPECT_EQ(w.payoff->Label1[8]->text(), QStringLiteral("Red_Black"));
    w.M_hide->trigger();
    EXPECT_FALSE(w.payoff->isVisible());
    w.M_payoffs->trigger();
    // A click on the panel itself closes it just as the menu entry does.
    fx.click(w.payoff, {10, 10});
    EXPECT_FALSE(w.payoff->isVisible());
}

TEST_F(Form50Test, GameOptionsShowOnlyOkAndCancel) {
    w.Game_Options->trigger();
    OptionsDialog* dialog = nullptr;
    // The menu action hands back no pointer to the dialog, so it is looked for among the
    // application's top-level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<OptionsDialog*>(top))
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->Frame3->isVisible());
    EXPECT_FALSE(dialog->Auto_Deal->isVisible());
    EXPECT_FALSE(dialog->Card_Scoring_Box->isVisible());
    EXPECT_FALSE(dialog->Poker_Buttons->isVisible());
    EXPECT_TRUE(dialog->Command2->isVisible());
    EXPECT_TRUE(dialog->Command3->isVisible());
}

TEST_F(Form50Test, PanelDroppedOnTheTableIsCentredOnThePoint) {
    w.M_control_panel->trigger();
    ASSERT_TRUE(w.Control_Panel->isVisible());
    // The panel is gripped near its corner, yet the grip offset plays no part in where it lands.
    fx.press(w.Control_Panel, {4, 4});
    fx.move(w.table, {630, 100});
    fx.release(w.table, {630, 100});
    // QRect rounds the centre of an even size down: a panel 100 wide with its left at 580 has its
    // centre at 629, not 630. The expected centre is therefore taken from a rectangle built the
    // same way instead of from the point itself.
    EXPECT_EQ(w.Control_Panel->geometry().center(),
              QRect(QPoint(630, 100) -
                        QPoint(w.Control_Panel->width() / 2, w.Control_Panel->height() / 2),
                    w.Control_Panel->size())
                  .center());
}

TEST_F(Form50Test, ClosingWritesTheSettingsForThisTable) {
    w.close();
    // Lets events still queued by the close run before the settings file is read.
    QApplication::processEvents();
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("form50"));
}

// Uses the plain game fixture because the window must come from the registry. Registration has to
// come before show_table, which finds the table by its identifier.
TEST(Form50Registration, RegistersUnderItsIdentifier) {
    testing::GameFixture fx;
    register_roulette_table();
    ASSERT_TRUE(is_table_registered(QStringLiteral("form50")));
    QWidget* window = show_table(QStringLiteral("form50"));
    EXPECT_NE(qobject_cast<Form50*>(window), nullptr);
}

} // namespace
} // namespace jkv
