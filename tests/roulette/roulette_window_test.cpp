// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/picture_box.h"
#include "odds/true_return.h"
#include "roulette/bet_menu.h"
#include "roulette/payoff_panel.h"
#include "roulette/register.h"
#include "roulette/roulette_window.h"
#include "roulette/spot_label.h"
#include "shell/advice_text.h"
#include "shell/message.h"
#include "shell/options_dialog.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "support/accessibility_spy.h"
#include "support/announcement_spy.h"
#include "support/find.h"
#include "support/geometry.h"
#include "support/step_ending.h"
#include "support/table_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace jkv::roulette {
namespace {

using testing::TableFixture;

// Plays the roulette window from the outside: chips are dragged or double-clicked, menu items
// triggered and spin controls clicked, then stakes, bankroll, labels, sounds and announcements are
// read back. The table fixture supplies the player, the clock, the random source and the sound
// record, so a spin has to be scripted before it is started. Most tests share this fixture with a
// fresh window each; the two at the end build their own, because one destroys its window and the
// other opens it through the table registry. Bets reduce the bankroll when they are placed, and a
// spin credits winnings and empties the layout.
struct RouletteWindowTest : ::testing::Test {
    TableFixture<RouletteWindow> fx;
    // Bound to the window that fx owns, so fx has to be declared first. The control pointers below
    // are looked up through w while the fixture is being constructed, so they have to stay after
    // it.
    RouletteWindow& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};

    // A control of the window by its name.
    template <class T> T* find(const QString& name) const { return testing::find<T>(&w, name); }
    // The widget name carries the spot index, not the number on the layout: double zero is
    // bet_100, for example.
    SpotLabel* spot(int index) const {
        return find<SpotLabel>(QStringLiteral("bet_%1").arg(index));
    }
    PictureBox* table = find<PictureBox>(QStringLiteral("table"));
    QLabel* win_label = find<QLabel>(QStringLiteral("Win_label"));
    QToolButton* spin_icon = find<QToolButton>(QStringLiteral("Spin_icon"));
    QPushButton* c_spin = find<QPushButton>(QStringLiteral("c_Spin"));
    QAction* spin_item = find<QAction>(QStringLiteral("M_Spin"));
    QAction* bet_item = find<QAction>(QStringLiteral("M_Bet"));
    // Shares the name M_Bet with the action above; the lookup tells them apart by type.
    BetMenu* bet_menu = find<BetMenu>(QStringLiteral("M_Bet"));
    PayoffPanel* payoff = find<PayoffPanel>(QStringLiteral("payoff"));
    QAction* payoffs_item = find<QAction>(QStringLiteral("M_payoffs"));
    QAction* hide_item = find<QAction>(QStringLiteral("M_hide"));
    const RouletteRound& round() const { return w.round(); }

    // Indices below 30 are the stacks: white from 0, red from 10, blue from 20. Chips lying on the
    // layout count from 100 in the order they were placed, and the result is null when no such
    // chip exists.
    ChipWidget* coin(int k) { return w.chips().coin(k); }
    // Looked up anew on each call, because a placed chip moves the top of its stack down. Keep the
    // returned pointer or index if the same chip is needed after the drop.
    ChipWidget* top_white() { return coin(w.chips().top_white()); }
    ChipWidget* top_red() { return coin(w.chips().top_red()); }
    // Drags a chip onto a spot and releases it at a pixel point of the spot.
    void drop(ChipWidget* chip, int spot, QPoint at) { fx.drag(chip, this->spot(spot), at); }
    const Stakes& stakes() const { return round().board().stakes; }
    Money bankroll() const { return fx.player.bankroll.balance(); }
    // Demands the menu item, the panel button and the table icon together, and that the previous
    // winning number is no longer showing, so one control out of step makes it false.
    bool spin_offered() const {
        return spin_item->isEnabled() && c_spin->isEnabled() && spin_icon->isVisible() &&
               !win_label->isVisible();
    }
    // Scripts the wheel: the first frame, then the winning code.
    void script_spin(int code) {
        // Both values are queued ahead of time, so this has to run before the spin is started, and
        // once per spin.
        fx.random.push_upto(3, 0);
        fx.random.push_spin(code);
    }
};

// Collects the numbers from 1 to 36 that carry a stake in a per-number record. A corner bet on 17
// is entered under each number it covers, so it comes back as {17, 18, 20, 21}.
std::set<int> staked(const NumberStakes& record) {
    std::set<int> out;
    for (int n = 1; n <= 36; ++n)
        if (!record.on(n).is_zero())
            out.insert(n);
    return out;
}

TEST_F(RouletteWindowTest, LoadsWithSpotsStacksAndSpinControlsOff) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Roulette"));
    EXPECT_EQ(w.findChildren<SpotLabel*>().size(), 63u);
    for (const Spot& s : round().layout().spots()) {
        SCOPED_TRACE(s.index);
        SpotLabel* label = spot(s.index);
        // The layout holds its rectangles in twips, while the widgets are placed in pixels;
        // px_rect converts one to the other.
        EXPECT_EQ(label->geometry(), px_rect(s.rect.left, s.rect.top, s.rect.width, s.rect.height));
        EXPECT_EQ(label->text(), QStringLiteral(" "));
        EXPECT_EQ(label->parentWidget(), table);
    }
    EXPECT_EQ(spot(17)->accessibleName(), QStringLiteral("Straight 17, no bet"));
    EXPECT_EQ(spot(kRedSpot)->accessibleName(), QStringLiteral("Red, no bet"));
    // A new window already has a last drop, the centre of spot 1, and this is what a double-click
    // before any drag repeats.
    EXPECT_EQ(round().last_spot(), 1);
    EXPECT_EQ(position_word(round().last_position()), "center");
    EXPECT_FALSE(spin_item->isEnabled());
    EXPECT_FALSE(c_spin->isEnabled());
    EXPECT_FALSE(spin_icon->isVisible());
    EXPECT_FALSE(win_label->isVisible());
    EXPECT_EQ(w.chips().stack_count(), 30);
    // White, red and blue stacks staggered from the window's left edge, low on it.
    EXPECT_LT(coin(0)->x(), coin(10)->x());
    EXPECT_LT(coin(10)->x(), coin(20)->x());
    EXPECT_TRUE(testing::same_size({coin(0), coin(9), coin(10), coin(20)}));
    EXPECT_LT(coin(0)->x(), coin(0)->width() / 4);
    for (int k : {0, 9, 10, 20})
        EXPECT_TRUE(testing::lies_in_part(coin(k), w.background(), {0, 0.5, 0.25, 0.5})) << k;
    for (int spot : {0, 1, 18, 19, 36, 100})
        EXPECT_NE(bet_menu->item_for(spot), nullptr) << spot;
    EXPECT_EQ(bet_menu->item_for(100)->text(), QStringLiteral("00"));
    // The ampersand is Qt's mnemonic marker and is part of the stored text, so it has to appear in
    // the comparison.
    EXPECT_EQ(bet_menu->item_for(40)->text(), QStringLiteral("&1 - 3"));
    EXPECT_EQ(bet_item->text(), QStringLiteral("&Bet  -  $50"));
}

TEST_F(RouletteWindowTest, EachSpotTellsWhatItsBetPaysAndReturns) {
    // Keeps the lowest return of each kind of bet, so that the tool tip text can be built from the
    // odds calculation instead of being typed in for each spot.
    std::map<BetKind, double> returns;
    for (const odds::RouletteBetOdds& o : odds::roulette_odds())
        returns[o.kind] = o.lowest;
    const Layout layout;
    for (const Spot& s : layout.spots()) {
        SCOPED_TRACE(s.name);
        // The credit factor includes the returned stake and the quoted odds do not, hence the
        // minus one: a straight bet credited 36 times its stake reads "Pays 35 to 1".
        const QString text = QStringLiteral("Pays %1 to 1; on average it returns %2 per dollar "
                                            "wagered.")
                                 .arg(s.credit_factor - 1)
                                 .arg(per_dollar_text(per_dollar(returns.at(s.kind))));
        EXPECT_EQ(spot(s.index)->toolTip(), text);
        EXPECT_EQ(spot(s.index)->accessibleDescription(), text);
    }
    // The five-number bet returns less than every other.
    EXPECT_EQ(per_dollar_text(per_dollar(returns.at(BetKind::FiveNumber))),
              QStringLiteral("92 cents"));
    // Red is credited twice on 18 of the 38 pockets, 36/38 or about 0.947, which rounds to 95
    // cents. The five-number bet is credited seven times on 5 pockets, 35/38 or about 0.921, hence
    // the 92 above.
    EXPECT_EQ(per_dollar_text(per_dollar(returns.at(BetKind::Red))), QStringLiteral("95 cents"));
}

// Where a chip lands within a spot decides which bet it makes, so each row pairs a release point
// with a check on the stakes. Splits and corners go into per-number records, the other bets into
// the spot array.
TEST_F(RouletteWindowTest, DropsMakeTheirBets) {
    struct Row {
        const char* what;
        int spot;
        QPoint at;
        std::function<bool(const Stakes&)> made;
    };
    // The inner lambda copies s, because it is stored in the row and called long after on_spot has
    // returned.
    auto on_spot = [](int s) { return [s](const Stakes& st) { return !st.spot[s].is_zero(); }; };
    // Compares the whole set of numbers, so a stake missing from one of the four or spilled onto a
    // fifth fails. The four crossing rows reach the same corner from each of its numbers.
    auto corner_17 = [](const Stakes& st) {
        return staked(st.corner_stake) == std::set<int>{17, 18, 20, 21};
    };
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
        // Starts each row from an empty layout and 10000 dollars, which is why the bankroll below
        // is 9990 in each row and not falling by ten from row to row.
        w.new_item()->trigger();
        // Remembers the index before the drop, since afterwards top_white() names the next chip
        // and the check for a hidden stack chip would look at the wrong one.
        const int chip = w.chips().top_white();
        drop(coin(chip), r.spot, r.at);
        EXPECT_TRUE(r.made(stakes()));
        EXPECT_EQ(round().board().placed_count(), 1);
        EXPECT_EQ(bankroll(), Money::dollars(9990));
        EXPECT_FALSE(coin(chip)->isVisible());
        // The spot that received the drop is remembered, not the spot that holds the stake: the
        // drop over 36's top edge stakes spot 51 but leaves 36 here.
        EXPECT_EQ(round().last_spot(), r.spot);
        EXPECT_TRUE(spin_offered());
    }
}

// One chip renames only the places whose stake it changes, each once, not all of the layout's.
TEST_F(RouletteWindowTest, AChipRenamesOnlyThePlacesItChanges) {
    const struct {
        const char* what;
        int spot;
        QPoint at;
    } rows[] = {
        {"a straight bet on 17", 17, {20, 31}},
        {"a corner on 17", 17, {38, 6}},
        {"a straight bet on 20", 20, {20, 31}},
    };
    // The layout is not cleared between rows, so the later chips are placed among the earlier bets
    // and the names compared already contain stakes.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        std::map<const SpotLabel*, QString> before;
        for (const SpotLabel* label : w.findChildren<SpotLabel*>())
            before[label] = label->accessibleName();
        // Created after the names are saved and before the drop, so it counts just the events this
        // chip causes.
        testing::AccessibilitySpy events;
        drop(top_white(), r.spot, r.at);
        int renamed = 0;
        for (const SpotLabel* label : w.findChildren<SpotLabel*>()) {
            const bool changed = before[label] != label->accessibleName();
            // Requires exactly one event for a label whose name changed and none for the others,
            // so both a repeated event and an event without a change fail.
            EXPECT_EQ(events.count(label, QAccessible::NameChanged), changed ? 1 : 0)
                << label->accessibleName().toStdString();
            renamed += changed ? 1 : 0;
        }
        // The lower bound keeps the loop above from passing when nothing was renamed at all; the
        // upper one catches a refresh of the whole layout, which has 63 places.
        EXPECT_GE(renamed, 1);
        EXPECT_LT(renamed, 10);
    }
}

TEST_F(RouletteWindowTest, StreetOverThirtySixIsDrawnOnSpotFiftyOne) {
    drop(top_white(), 36, {20, 6});
    ChipWidget* placed = coin(100);
    // The placed chip is dereferenced on the next lines, so a null here has to end the test.
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->pos(), px_point(7985 + 67.5, -510 + 930 - 120 - 75));
    EXPECT_EQ(placed->height(), px(390));
    EXPECT_TRUE(placed->isVisible());
}

// The same release point that makes the five-number bet on 3 makes no bet on 1 or 2. The chip
// returns to its stack, no money moves, and the last position becomes "bad", which a later
// double-click relies on.
TEST_F(RouletteWindowTest, DropsOverTheLeftEdgeOfOneOrTwoAreHandedBack) {
    for (int spot : {1, 2}) {
        SCOPED_TRACE(spot);
        ChipWidget* chip = top_white();
        drop(chip, spot, {5, 31});
        EXPECT_TRUE(chip->isVisible());
        EXPECT_TRUE(chip->isEnabled());
        EXPECT_TRUE(stakes().empty());
        EXPECT_EQ(round().board().placed_count(), 0);
        EXPECT_EQ(bankroll(), Money::dollars(10000));
        EXPECT_EQ(position_word(round().last_position()), "bad");
        EXPECT_FALSE(spin_item->isEnabled());
    }
}

// Covers a point on the table that belongs to no spot and a widget outside the table. In both
// cases the chip has to stay usable and the bankroll untouched.
TEST_F(RouletteWindowTest, DropsBesideTheSpotsGoBack) {
    ChipWidget* chip = top_red();
    fx.drag(chip, table, {630, 100});
    fx.drag(chip, w.bankroll_figure());
    EXPECT_TRUE(chip->isVisible());
    EXPECT_TRUE(stakes().empty());
    EXPECT_EQ(bankroll(), Money::dollars(10000));
}

// With no drag yet, the double-click repeats the initial last drop, the centre of spot 1. The
// white chip costs 10 dollars, and the top of its stack goes from 9 to 8.
TEST_F(RouletteWindowTest, DoubleClickRightAfterOpeningBetsStraightOnOne) {
    fx.double_click(top_white());
    EXPECT_EQ(stakes().spot[1], Money::dollars(10));
    EXPECT_EQ(bankroll(), Money::dollars(9990));
    EXPECT_EQ(w.chips().top_white(), 8);
    ASSERT_NE(coin(100), nullptr);
    EXPECT_EQ(coin(100)->size(), QSize(px(480), px(480)));
    EXPECT_TRUE(spin_offered());
    EXPECT_EQ(spot(1)->accessibleName(), QStringLiteral("Straight 1, 10 dollars"));
}

// The rejected drop replaces the last position with "bad", so there is nothing to repeat. The red
// stack stays at 19, which shows that the double-clicked chip was not used up.
TEST_F(RouletteWindowTest, DoubleClickAfterARejectedDropDoesNothing) {
    drop(top_white(), 1, {5, 31});
    fx.double_click(top_red());
    EXPECT_TRUE(stakes().empty());
    EXPECT_EQ(round().board().placed_count(), 0);
    EXPECT_EQ(bankroll(), Money::dollars(10000));
    EXPECT_EQ(w.chips().top_red(), 19);
}

// The position is repeated but the value comes from the chip that was double-clicked: white 10
// plus red 25 makes 35 on the same split.
TEST_F(RouletteWindowTest, DoubleClickRepeatsTheLastDropWithItsChip) {
    drop(top_white(), 17, {20, 6});
    fx.double_click(top_red());
    // Both numbers of the split carry the full 35 dollars, not half each, while the bankroll below
    // falls by 35 once. Adding up the record would therefore count a split twice.
    EXPECT_EQ(stakes().split_stake.on(17), Money::dollars(35));
    EXPECT_EQ(stakes().split_stake.on(18), Money::dollars(35));
    ASSERT_NE(coin(101), nullptr);
    // A second chip on the same place is drawn 75 twips higher, so that the pile stays readable.
    EXPECT_EQ(coin(101)->y(), coin(100)->y() - px(75));
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 35));
    EXPECT_EQ(spot(17)->accessibleName(), QStringLiteral("Straight 17, splits 35 dollars"));
}

TEST_F(RouletteWindowTest, MenuStraightBetOnDoubleZero) {
    bet_menu->item_for(kDoubleZeroSpot)->trigger();
    EXPECT_EQ(stakes().spot[kDoubleZeroSpot], Money::dollars(50));
    for (int s = 0; s < kSpotIndexCount; ++s) {
        if (s != kDoubleZeroSpot) {
            EXPECT_TRUE(stakes().spot[s].is_zero()) << s;
        }
    }
    EXPECT_EQ(bankroll(), Money::dollars(9950));
    // The top of the blue stack is still 29 after the bet, so a menu bet puts down a blue chip
    // worth 50 dollars without taking one from the stack, unlike a drag or double-click.
    EXPECT_EQ(w.chips().top_blue(), 29);
    EXPECT_EQ(w.chips().stack_count(), 30);
    ASSERT_NE(coin(100), nullptr);
    EXPECT_EQ(coin(100)->colour(), ChipColour::Blue);
    EXPECT_TRUE(coin(100)->isVisible());
    EXPECT_TRUE(spin_offered());
    EXPECT_EQ(spot(100)->accessibleName(), QStringLiteral("Straight 00, 50 dollars"));
}

TEST_F(RouletteWindowTest, MenuBetsStackOnTheirSpot) {
    bet_menu->item_for(17)->trigger();
    bet_menu->item_for(17)->trigger();
    bet_menu->item_for(44)->trigger();
    EXPECT_EQ(stakes().spot[17], Money::dollars(100));
    EXPECT_EQ(stakes().spot[44], Money::dollars(50));
    EXPECT_EQ(coin(101)->y(), coin(100)->y() - px(75));
}

// Stakes are 10 + 10 + 50 = 70 dollars. On 17 the straight bet is credited 10 * 36 = 360 and black
// 50 * 2 = 100, while split 8-11 loses, so 460 is announced and the bankroll ends at 10390.
TEST_F(RouletteWindowTest, AWholeSpinPaysAnnouncesAndClearsTheTable) {
    drop(top_white(), 17, {20, 31});
    drop(top_white(), 8, {40, 31}); // split 8-11
    bet_menu->item_for(kBlackSpot)->trigger();
    script_spin(17);
    const qint64 t0 = fx.clock.now_ms();
    w.control_panel_item()->trigger();
    ASSERT_TRUE(w.control_panel()->isVisible());
    // The clock runs the waits while the click is handled, so the whole spin, with its payment and
    // clearing, is over when this call returns.
    fx.click(c_spin);

    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" 17, a Winner! You Win 460 Dollars!")});
    EXPECT_EQ(bankroll(), Money::dollars(10000 - 70 + 460));
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10390"));
    // No cheer follows the number: black wins after the straight bet and empties the cheer word
    // that the straight bet had set.
    EXPECT_EQ(fx.sound.cue_names(),
              (QStringList{QStringLiteral("roullete"), QStringLiteral("17roul")}));
    EXPECT_TRUE(win_label->isVisible());
    EXPECT_EQ(win_label->text(), QStringLiteral("17"));
    EXPECT_EQ(win_label->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(win_label->accessibleName(), QStringLiteral("Winning number 17, black"));

    // The frames slow by a tenth each until 14 s have passed, waiting without taking input.
    std::vector<qint64> frame_waits;
    // Keeps the waits that merely repaint, which are the wheel's frames, and leaves out waits of
    // another mode.
    for (const auto& wait : fx.clock.waits())
        if (wait.mode == testing::Pump::PaintOnly)
            frame_waits.push_back(wait.length);
    std::vector<qint64> expected;
    // The unrounded delay is carried forward and just the wait itself is rounded: 22, 24.2 and
    // 26.62 give waits of 22, 24 and 27 ms. Growing the rounded value instead would drift away
    // from the expected list. The last frame may run past 14000 ms, as the total is tested before
    // a frame is added.
    double delay = 20;
    qint64 total = 0;
    while (total < 14000) {
        delay *= 1.1;
        expected.push_back(std::llround(delay));
        total += expected.back();
    }
    EXPECT_EQ(frame_waits, expected);
    EXPECT_GE(fx.clock.now_ms() - t0, 14000);

    EXPECT_TRUE(round().board().stakes.empty());
    EXPECT_EQ(round().board().placed_count(), 0);
    EXPECT_EQ(w.chips().placed_count(), 0);
    EXPECT_EQ(coin(100), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(spin_item->isEnabled());
    EXPECT_FALSE(c_spin->isEnabled());
    EXPECT_FALSE(spin_icon->isVisible());
    EXPECT_TRUE(bet_item->isEnabled());
    EXPECT_TRUE(top_white()->isEnabled());
    EXPECT_EQ(spot(17)->accessibleName(), QStringLiteral("Straight 17, no bet"));
    // The next chip's height on spot 17 has to be back at its starting value, 1800 twips;
    // otherwise the first chip of the next round would be drawn as if others still lay beneath it.
    EXPECT_EQ(round().board().chip_y[17], 1350 + 930 - 480);
    EXPECT_EQ(table->layer().pixel(320, 100), qRgba(0, 0, 0, 0)); // the wheel is gone
}

// Runs five spins in one window, so a stake left in a per-number record would carry over into the
// next row. The rows drop twenty white chips in total, more than the ten in the stack, so each
// spin also has to refill it.
TEST_F(RouletteWindowTest, EverySpinLeavesTheLayoutAndThePerNumberRecordsEmpty) {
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
        drop(top_white(), 17, {20, 6});  // split 17-18
        drop(top_white(), 17, {40, 3});  // corner 17, 18, 20, 21
        drop(top_white(), 18, {40, 3});  // six-line 16 to 21
        drop(top_white(), 17, {20, 31}); // straight 17
        bet_menu->item_for(kBlackSpot)->trigger();
        // These checks come before the spin because the emptiness tested afterwards would prove
        // nothing if the drops had never filled the records.
        ASSERT_FALSE(staked(stakes().split_stake).empty());
        ASSERT_FALSE(staked(stakes().corner_stake).empty());
        ASSERT_FALSE(staked(stakes().six_line_stake).empty());
        ASSERT_EQ(round().board().placed_count(), 5);
        script_spin(r.code);
        spin_item->trigger();
        ASSERT_EQ(messages.size(), 1);
        // The spy keeps collecting across rows, so it is emptied here to let the next row expect
        // exactly one message again.
        messages.clear();
        EXPECT_TRUE(staked(stakes().split_stake).empty());
        EXPECT_TRUE(staked(stakes().corner_stake).empty());
        EXPECT_TRUE(staked(stakes().six_line_stake).empty());
        EXPECT_TRUE(stakes().empty());
        EXPECT_EQ(round().board().placed_count(), 0);
        EXPECT_EQ(w.chips().placed_count(), 0);
        EXPECT_EQ(coin(100), nullptr);
        EXPECT_EQ(spot(17)->accessibleName(), QStringLiteral("Straight 17, no bet"));
        EXPECT_FALSE(spin_item->isEnabled());
        // Runs the clock until the announcement has closed, so the next row does not begin with
        // the message window still open.
        ASSERT_TRUE(fx.clock.run_until([] { return !message_window_open(); }));
    }
}

// Zero is neither red nor black, so the 50 dollars are lost and the losing sound follows the
// wheel. No number cue is left pending after a loss.
TEST_F(RouletteWindowTest, BlackOnZeroIsNoWinAndSighs) {
    bet_menu->item_for(kBlackSpot)->trigger();
    script_spin(kZeroCode);
    spin_item->trigger();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("0, not a Winner.")});
    EXPECT_EQ(fx.sound.cue_names(),
              (QStringList{QStringLiteral("roullete"), QStringLiteral("ahh")}));
    EXPECT_EQ(bankroll(), Money::dollars(9950));
    EXPECT_EQ(win_label->text(), QStringLiteral("0"));
    EXPECT_EQ(win_label->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(shared().Pending_Sound.isEmpty());
}

// Straight 1 is credited 50 * 36 = 1800 and red 50 * 2 = 100. Red is counted after the straight
// bet and clears its cheer, so the number cue is the last sound. This spin is started from the
// icon on the table.
TEST_F(RouletteWindowTest, StraightAndRedOnOneLeaveNoCheer) {
    bet_menu->item_for(1)->trigger();
    bet_menu->item_for(kRedSpot)->trigger();
    script_spin(1);
    fx.click(spin_icon);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" 1, a Winner! You Win 1900 Dollars!")});
    EXPECT_EQ(fx.sound.cue_names(),
              (QStringList{QStringLiteral("roullete"), QStringLiteral("1roul")}));
    EXPECT_EQ(win_label->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// Tries the three ways to spin with an empty layout. No winning code is scripted, since none of
// them may get as far as drawing one.
TEST_F(RouletteWindowTest, SpinControlsNeedABet) {
    fx.random.push_upto(3, 0);
    w.control_panel_item()->trigger();
    spin_item->trigger();
    fx.click(c_spin);
    fx.click(table, {590, 235}); // where the hidden spin button lies
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(fx.sound.cue_names().isEmpty());
}

// New returns the stakes by resetting the bankroll to 10000 and refills the stacks, but it keeps
// the last drop, so a double-click in the next game still repeats the bet on 17.
TEST_F(RouletteWindowTest, NewGameClearsTheLayoutAndRestoresTheBankroll) {
    drop(top_white(), 17, {20, 31});
    bet_menu->item_for(kRedSpot)->trigger();
    w.new_item()->trigger();
    EXPECT_TRUE(stakes().empty());
    EXPECT_EQ(round().board().placed_count(), 0);
    EXPECT_EQ(bankroll(), Money::dollars(10000));
    EXPECT_EQ(w.chips().top_white(), 9);
    EXPECT_EQ(w.bankroll_figure()->text(), QStringLiteral("10000"));
    EXPECT_FALSE(spin_item->isEnabled());
    EXPECT_EQ(round().last_spot(), 17); // the last drop survives new games
}

TEST_F(RouletteWindowTest, PayoffsPanelShowsAndHides) {
    EXPECT_FALSE(payoff->isVisible());
    payoffs_item->trigger();
    EXPECT_TRUE(payoff->isVisible());
    EXPECT_EQ(payoff->title(), QStringLiteral("Payoffs of Winning Bets"));
    // The labels of a column share one object name, so rows are matched by position: names[i],
    // odds[i] and returns[i] have to describe the same bet.
    const QList<QLabel*> names = payoff->findChildren<QLabel*>(QStringLiteral("Label1"));
    const QList<QLabel*> odds = payoff->findChildren<QLabel*>(QStringLiteral("Label2"));
    ASSERT_EQ(names.size(), 11);
    ASSERT_EQ(odds.size(), 11);
    EXPECT_EQ(names[0]->text(), QStringLiteral("Straight Bet"));
    EXPECT_EQ(odds[0]->text(), QStringLiteral("35:1"));
    EXPECT_EQ(names[8]->text(), QStringLiteral("Red_Black"));
    // Each row's true return over the 38 pockets: 36/38 but the five-number bet's 35/38.
    const QList<QLabel*> returns = payoff->findChildren<QLabel*>(QStringLiteral("Label3"));
    ASSERT_EQ(returns.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(returns[i]->text(), names[i]->text() == QStringLiteral("Five - Number")
                                          ? QStringLiteral("92.11 %")
                                          : QStringLiteral("94.74 %"))
            << names[i]->text().toStdString();
    // Inside the window, every row showing.
    EXPECT_TRUE(w.background()->rect().contains(payoff->geometry()));
    for (QLabel* l : names + odds + returns)
        EXPECT_TRUE(payoff->rect().contains(l->geometry())) << l->text().toStdString();
    hide_item->trigger();
    EXPECT_FALSE(payoff->isVisible());
    // Opened a second time to check the other way of hiding it, a click on the panel itself.
    payoffs_item->trigger();
    fx.click(payoff, {10, 10});
    EXPECT_FALSE(payoff->isVisible());
}

TEST_F(RouletteWindowTest, GameOptionsShowOnlyOkAndCancel) {
    w.options_item()->trigger();
    OptionsDialog* dialog = nullptr;
    // The dialog is a window of its own and is found among the application's top-level widgets.
    // The menu action returns while it is still open, which lets the test inspect it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<OptionsDialog*>(top))
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->auto_bet_group->isVisible());
    EXPECT_FALSE(dialog->auto_deal->isVisible());
    EXPECT_FALSE(dialog->card_scoring->isVisible());
    EXPECT_FALSE(dialog->poker_buttons->isVisible());
    EXPECT_TRUE(dialog->ok_button->isVisible());
    EXPECT_TRUE(dialog->cancel_button->isVisible());
}

TEST_F(RouletteWindowTest, PanelDroppedOnTheTableIsCentredOnThePoint) {
    w.control_panel_item()->trigger();
    ASSERT_TRUE(w.control_panel()->isVisible());
    // The panel is gripped near its corner, yet it ends up centred on the release point, so the
    // grip offset must not enter the result.
    fx.press(w.control_panel(), {4, 4});
    fx.move(table, {630, 100});
    fx.release(table, {630, 100});
    // Builds the expected rectangle with the same integer halving and then takes its centre, so an
    // odd width or height does not cause a difference of one pixel.
    EXPECT_EQ(w.control_panel()->geometry().center(),
              QRect(QPoint(630, 100) -
                        QPoint(w.control_panel()->width() / 2, w.control_panel()->height() / 2),
                    w.control_panel()->size())
                  .center());
}

TEST_F(RouletteWindowTest, ClosingWritesTheSettingsForThisTable) {
    w.close();
    QApplication::processEvents();
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("form50"));
}

// Another table to switch to.
struct StandInTable : QWidget, Table {
    QString table_id() const override { return QStringLiteral("form1"); }
    void bring_to_front() override {}
};

// Closing, New and switching tables while the wheel turns or while the result is announced end
// the spin where it waits: nothing settles later, nothing is paid twice or into a new bankroll.
TEST(RouletteSpinEndedEarly, ClosingNewAndSwitchingEndTheSpinWhereItWaits) {
    using Act = testing::StepEnding;
    enum class During { Wheel, Announcement };
    struct Row {
        const char* what;
        Act act;
        During during;
        int bankroll_after; // dollars
    };
    const Row rows[] = {
        {"close while the wheel turns", Act::Close, During::Wheel, 10000 - 50},
        {"New while the wheel turns", Act::New, During::Wheel, 10000},
        {"switch while the wheel turns", Act::Switch, During::Wheel, 10000 - 50},
        {"close during the announcement", Act::Close, During::Announcement, 10000 - 50 + 1800},
        {"New during the announcement", Act::New, During::Announcement, 10000},
        {"switch during the announcement", Act::Switch, During::Announcement, 10000 - 50 + 1800},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row needs its own fixture, because closing or switching destroys the window.
        TableFixture<RouletteWindow> fx;
        // Gives the switch a destination, so that leaving roulette does not depend on another real
        // table.
        register_table(QStringLiteral("form1"), [](Player&) { return new StandInTable(); });
        // A QPointer becomes null when the window is deleted, which makes the deletion itself
        // testable and avoids a dangling pointer.
        QPointer<RouletteWindow> w(fx.window);
        testing::AnnouncementSpy messages{fx.window};
        // With waits held, triggering the spin returns while the spin is parked in its first wait.
        // The other tests let the waits run through.
        fx.clock.hold_waits(true);
        w->findChild<BetMenu*>(QStringLiteral("M_Bet"))->item_for(17)->trigger();
        fx.random.push_upto(3, 0);
        fx.random.push_spin(17);
        w->findChild<QAction*>(QStringLiteral("M_Spin"))->trigger();
        ASSERT_TRUE(w->step_running());
        if (row.during == During::Wheel) {
            // Five seconds is well short of the 14 seconds the wheel turns, so no result has been
            // announced yet.
            fx.clock.advance(5000);
            ASSERT_TRUE(messages.texts().isEmpty());
        } else {
            ASSERT_TRUE(fx.clock.run_until([&] { return messages.size() == 1; }));
            ASSERT_TRUE(w->step_running()); // the cheer waits for the announcement's cue
        }
        // Taken just before the step is ended, so that the comparison at the end shows anything
        // announced or played afterwards.
        const int messages_before = messages.size();
        const QStringList cues_before = fx.sound.cue_names();

        testing::end_step(*w, row.act);
        EXPECT_EQ(fx.clock.pending_waits(), 0);
        if (row.act == Act::New) {
            EXPECT_FALSE(w->step_running());
            EXPECT_TRUE(w->isEnabled());
            EXPECT_TRUE(w->round().board().stakes.empty());
            EXPECT_EQ(w->round().phase(), Phase::Betting);
            EXPECT_EQ(w->findChild<PictureBox*>(QStringLiteral("table"))->layer().pixel(320, 100),
                      qRgba(0, 0, 0, 0)); // the wheel is gone
            EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("M_Spin"))->isEnabled());
            EXPECT_EQ(w->bankroll_figure()->text(), QStringLiteral("10000"));
        } else {
            EXPECT_FALSE(w->isVisible());
            // deleteLater() takes effect when its DeferredDelete event is delivered, so those
            // events are sent explicitly. The second round handles deletions requested while the
            // first was being processed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(w.isNull());
        }
        // Longer than a whole spin, so a step that was still alive would have time to settle,
        // announce or play a sound.
        fx.clock.advance(20000);
        EXPECT_EQ(messages.size(), messages_before);
        EXPECT_EQ(fx.sound.cue_names(), cues_before);
        EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(row.bankroll_after));
    }
}

// Opens the table by its identifier as the program would. The addresses are compared because the
// window has to work on the caller's player, not on a copy with a separate bankroll.
TEST(RouletteRegistration, RegistersUnderItsIdentifier) {
    testing::GameFixture fx;
    register_roulette_table();
    ASSERT_TRUE(is_table_registered(QStringLiteral("form50")));
    QWidget* window = show_table(QStringLiteral("form50"), fx.player);
    ASSERT_NE(qobject_cast<RouletteWindow*>(window), nullptr);
    EXPECT_EQ(&qobject_cast<RouletteWindow*>(window)->player(), &fx.player);
}

} // namespace
} // namespace jkv::roulette
