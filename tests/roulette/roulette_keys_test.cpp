// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/picture_box.h"
#include "roulette/bet_places.h"
#include "roulette/layout.h"
#include "roulette/roulette_window.h"
#include "roulette/spot_label.h"
#include "shell/message.h"
#include "shell/shared_state.h"
#include "shell/twips.h"
#include "support/accessibility_spy.h"
#include "support/announcement_spy.h"
#include "support/find.h"
#include "support/table_fixture.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace jkv::roulette {
namespace {

using testing::TableFixture;

constexpr Qt::Key L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down;

// The table size for one test; the one before it afterwards.
struct TableScale {
    explicit TableScale(double scale) { set_table_scale(scale); }
    ~TableScale() { set_table_scale(saved); }
    double saved = table_scale();
};

struct RouletteKeys {
    explicit RouletteKeys(double scale = 1.0) : scale_(scale) {}
    TableScale scale_;
    TableFixture<RouletteWindow> fx;
    RouletteWindow& w = *fx.window;
    testing::AnnouncementSpy messages{fx.window};
    PictureBox* table = testing::find<PictureBox>(&w, QStringLiteral("table"));
    QToolButton* spin_icon = testing::find<QToolButton>(&w, QStringLiteral("Spin_icon"));

    static QWidget* focus() { return QApplication::focusWidget(); }
    // A key pressed and released where the focus is, as the player's keyboard sends it.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = focus();
        QTest::keyClick(to ? to : &w, k, mods);
    }
    void keys(const std::vector<Qt::Key>& ks) {
        for (Qt::Key k : ks)
            key(k);
    }
    // Tab until the focus is on target, at most twice round.
    bool tab_to(const QWidget* target) {
        for (int i = 0; i < 40 && focus() != target; ++i)
            key(Qt::Key_Tab);
        return focus() == target;
    }
    ChipWidget* top(ChipColour c) const { return w.chips().coin(w.chips().top(c)); }
    ChipStack* stack(ChipColour c) const { return w.chips().stack(c); }
    std::string place() const { return w.key_place().name; }
    QString layout_name() const { return table->accessibleName(); }
    // The current place's box in the pixels of the window's client area.
    QRect place_box() const {
        const TwipRect& r = w.key_place().rect;
        const QRect box = px_rect(r.left, r.top, r.width, r.height);
        return {table->mapTo(w.background(), box.topLeft()), box.size()};
    }
    void script_spin(int code) {
        fx.random.push_upto(3, 0);
        fx.random.push_spin(code);
    }
    Money bankroll() const { return fx.player.bankroll.balance(); }
};

// From "Straight 1" over 2 to 17, then onto its right edge.
const std::vector<Qt::Key> kToSplit17_20 = {U, U, R, R, R, R, R, R, R, R, R, R, R};

TEST(RouletteKeyPlay, AWholeGameByKeysPaysAsTheSameBetDroppedWithTheMouse) {
    RouletteKeys t;
    ASSERT_NE(t.focus(), nullptr);

    // A red chip picked, the layout walked to the split, the chip placed there.
    ASSERT_TRUE(t.tab_to(t.stack(ChipColour::Red)));
    t.key(Qt::Key_Return);
    ASSERT_EQ(t.w.picked_chip(), ChipColour::Red);
    ASSERT_TRUE(t.tab_to(t.table));
    EXPECT_EQ(t.place(), "Straight 1");
    t.keys(kToSplit17_20);
    ASSERT_EQ(t.place(), "Split 17 - 20");
    t.key(Qt::Key_Return);
    const Stakes& stakes = t.w.round().board().stakes;
    EXPECT_EQ(stakes.split_stake.on(17), Money::dollars(25));
    EXPECT_EQ(stakes.split_stake.on(20), Money::dollars(25));
    EXPECT_EQ(t.w.round().wagers().size(), 1u);
    EXPECT_EQ(t.bankroll(), Money::dollars(10000 - 25));
    EXPECT_EQ(t.w.chips().placed_count(), 1);
    EXPECT_EQ(t.w.chips().top_red(), 18);
    EXPECT_EQ(t.layout_name(), QStringLiteral("Split 17 - 20, 25 dollars on it"));
    EXPECT_EQ(t.w.round_wagers(),
              (std::vector<PlacedWager>{
                  {17, static_cast<int>(DropPosition::SplitRt), Money::dollars(25)}}));

    // The spin icon is next after the layout; Enter spins, and the fake clock runs the spin.
    ASSERT_TRUE(t.spin_icon->isVisible());
    t.key(Qt::Key_Tab);
    ASSERT_EQ(t.focus(), t.spin_icon);
    t.script_spin(20);
    t.key(Qt::Key_Return);
    EXPECT_EQ(t.messages.size(), 1);
    EXPECT_EQ(t.bankroll(), Money::dollars(10000 - 25 + 450));
    EXPECT_TRUE(t.w.round().board().stakes.empty());
    // Once the message has gone, keyboard play goes on on the layout, at the place it left.
    ASSERT_TRUE(t.fx.clock.run_until([] { return !message_window_open(); }));
    EXPECT_EQ(t.focus(), t.table);
    EXPECT_EQ(t.place(), "Split 17 - 20");
    EXPECT_EQ(t.layout_name(), QStringLiteral("Split 17 - 20, no bet"));

    // The same bet dropped with the mouse over 17's right edge pays the same.
    RouletteKeys m;
    m.fx.drag(m.top(ChipColour::Red), testing::find<SpotLabel>(&m.w, QStringLiteral("bet_17")),
              {40, 31});
    ASSERT_EQ(m.w.round().wagers(),
              (std::vector<Wager>{{BetKind::Split, {17, 20}, Money::dollars(25)}}));
    EXPECT_EQ(m.w.round_wagers(), t.w.last_round_wagers()); // what Repeat places again
    m.script_spin(20);
    m.fx.click(m.spin_icon);
    EXPECT_EQ(m.messages.texts(), t.messages.texts());
    EXPECT_EQ(m.bankroll(), t.bankroll());
}

TEST(RouletteKeyPlay, RepeatPlacesTheKeyboardsBetAgain) {
    RouletteKeys t;
    ASSERT_TRUE(t.tab_to(t.table));
    t.keys(kToSplit17_20);
    t.key(Qt::Key_Space); // no chip picked: the first stack's, a white one
    // The spin's shortcut from a stack: the focus is back on that stack afterwards.
    t.key(Qt::Key_Backtab, Qt::ShiftModifier);
    ChipStack* blue = t.stack(ChipColour::Blue);
    ASSERT_EQ(t.focus(), blue);
    t.script_spin(5);
    t.key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(t.bankroll(), Money::dollars(10000 - 10));
    ASSERT_TRUE(t.fx.clock.run_until([] { return !message_window_open(); }));
    EXPECT_EQ(t.focus(), blue);

    t.key(Qt::Key_Tab);
    ASSERT_EQ(t.focus(), t.table);

    t.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(t.w.round().board().stakes.split_stake.on(17), Money::dollars(10));
    EXPECT_EQ(t.w.round().board().stakes.split_stake.on(20), Money::dollars(10));
    EXPECT_EQ(t.bankroll(), Money::dollars(10000 - 20));
    EXPECT_EQ(t.layout_name(), QStringLiteral("Split 17 - 20, 10 dollars on it"));
}

TEST(RouletteKeyPlay, TheFocusMarkAndTheNameFollowTheArrows) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        RouletteKeys t(scale);
        testing::AccessibilitySpy events;
        ASSERT_TRUE(t.tab_to(t.table));
        FocusMark* mark = t.w.focus_mark();
        struct Row {
            std::vector<Qt::Key> keys;
            const char* place;
        };
        const Row rows[] = {
            {{}, "Straight 1"},
            {{U}, "Split 1 - 2"},
            {{R}, "Corner 1 - 2 - 4 - 5"},
            {{U}, "Split 2 - 5"},
            {{U}, "Corner 2 - 3 - 5 - 6"},
            {{U}, "Split 3 - 6"},
            {{U}, "Six Line 1 - 6"},
            {{L}, "Street 1 - 3"},
            {{L}, "Five Number"},
            {{D, D}, "Straight 0"},
            {{D, D}, "Low"},
            {{R, R, R}, "Black"},
        };
        int sent = 0;
        for (const Row& r : rows) {
            SCOPED_TRACE(r.place);
            t.keys(r.keys);
            ASSERT_EQ(t.place(), r.place);
            EXPECT_EQ(t.focus(), t.table);
            EXPECT_EQ(t.layout_name(), QString::fromLatin1(r.place) + ", no bet");
            // An empty number is worded alike on the layout and on its own place.
            if (r.place == std::string("Straight 0")) {
                auto* zero = t.w.findChild<QWidget*>(QStringLiteral("bet_0"));
                ASSERT_NE(zero, nullptr);
                EXPECT_EQ(zero->accessibleName(), t.layout_name());
            }
            sent += static_cast<int>(r.keys.size()); // every key there moves to a new place
            EXPECT_EQ(events.count(t.table, QAccessible::NameChanged), sent);
            // The mark lies around the place, close to it.
            ASSERT_EQ(mark->marked(), t.table);
            ASSERT_TRUE(mark->isVisible());
            const QRect box = t.place_box();
            EXPECT_TRUE(mark->geometry().contains(box));
            EXPECT_EQ(mark->geometry().center(), box.center());
            EXPECT_LE(mark->width(), box.width() + px_line(10));
            EXPECT_LE(mark->height(), box.height() + px_line(10));
        }
        // At the edge the walk stays and says nothing new.
        t.key(D);
        EXPECT_EQ(t.place(), "Black");
        EXPECT_EQ(events.count(t.table, QAccessible::NameChanged), sent);
        // Esc leaves the layout; the mark goes.
        t.key(Qt::Key_Escape);
        EXPECT_NE(t.focus(), t.table);
        EXPECT_FALSE(mark->isVisible());
    }
}

TEST(RouletteKeyPlay, TabReachesTheLayoutAndTheSpinIconOnlyWhileItShows) {
    RouletteKeys t;
    std::vector<QWidget*> order = t.w.keyboard_order();
    EXPECT_EQ(std::count(order.begin(), order.end(), t.table), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), t.spin_icon), 0);
    EXPECT_EQ(order.back(), t.table);
    ASSERT_TRUE(t.tab_to(t.table));
    t.key(Qt::Key_Return);
    order = t.w.keyboard_order();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), t.spin_icon);
    // A screen reader's press spins as Enter does.
    t.script_spin(1);
    QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(t.spin_icon);
    ASSERT_TRUE(icon && icon->actionInterface());
    icon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(t.messages.size(), 1);
    EXPECT_EQ(t.bankroll(), Money::dollars(10000 - 10 + 360));
}

} // namespace
} // namespace jkv::roulette

namespace jkv::roulette {
namespace {

double twips_to_pixels(double t) {
    return t * table_scale() / kTwipsPerPixel;
}

// At every size, the View menu's and those a dragged window gives, a chip dropped through the
// window system on the middle pixel of each of the 153 places makes that place's bet.
TEST(RouletteDrops, EveryPlaceTakesAChipOnItsMiddlePixelAtEverySize) {
    const BetPlaces places{build_layout()};
    ASSERT_EQ(places.size(), 153);
    for (const double scale : {1.0, 1.3, 1.5, 2.0, 2.37}) {
        SCOPED_TRACE(scale);
        RouletteKeys t(scale);
        for (const BetPlace& p : places.places()) {
            SCOPED_TRACE(p.name);
            // The pixel that holds the place's middle.
            const QPoint middle(
                static_cast<int>(std::floor(twips_to_pixels(p.rect.left + p.rect.width / 2.0))),
                static_cast<int>(std::floor(twips_to_pixels(p.rect.top + p.rect.height / 2.0))));
            QWidget* under = t.table->childAt(middle);
            ASSERT_NE(under, nullptr);
            t.fx.drag(t.top(ChipColour::White), under, under->mapFrom(t.table, middle));
            ASSERT_EQ(t.w.round().wagers().size(), 1u);
            EXPECT_EQ(t.w.round().wagers().front().kind, p.kind);
            EXPECT_EQ(t.w.round().wagers().front().codes, p.covers);
            t.w.clear_wagers();
        }
    }
}

} // namespace
} // namespace jkv::roulette
