// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game at each table played by keys alone, from the first wager to the settlement, and
// paid as the same game played through the table's own commands is.

#include "cards/card_picture.h"
#include "poker/poker_window.h"
#include "program_fixture.h"
#include "shell/message.h"
#include "shell/shared_state.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv::testing {
namespace {

// The player's keyboard: every key goes where the focus is.
class Keys {
  public:
    // Keeps references, so the fixture and the table must outlive this object.
    Keys(ProgramFixture& fx, TableWindow& t) : fx_(fx), t_(t) {}

    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_TRUE(to && t_.isAncestorOf(to)) << "the keyboard stays with the table, not with "
                                               << (to ? to->metaObject()->className() : "nothing");
        QTest::keyClick(to, static_cast<Qt::Key>(key), mods);
    }
    // Tab until the focus is on a control that passes the test; fails after a whole round.
    void tab_until(const std::function<bool(QWidget*)>& wanted, const char* what) {
        const std::size_t round = t_.keyboard_order().size() + 1;
        for (std::size_t i = 0; i < round; ++i) {
            if (QWidget* f = QApplication::focusWidget(); f && wanted(f))
                return;
            press(Qt::Key_Tab);
        }
        FAIL() << "Tab never reaches " << what;
    }
    void tab_to(QWidget* w, const char* what) {
        ASSERT_NE(w, nullptr) << what;
        tab_until([w](QWidget* f) { return f == w; }, what);
    }
    void tab_to(const char* object_name) {
        tab_to(t_.findChild<QWidget*>(QLatin1String(object_name)), object_name);
    }
    void expect_focus_on(const char* object_name) {
        const QWidget* f = QApplication::focusWidget();
        EXPECT_EQ(f, t_.findChild<QWidget*>(QLatin1String(object_name)))
            << "the focus is on " << (f ? f->objectName().toStdString() : "nothing");
    }
    // The white chip picked, and placed on the first wager area.
    void wager_a_white_chip() {
        tab_to(t_.chips().stack(ChipColour::White), "the white stack");
        press(Qt::Key_Space);
        tab_to(t_.wager_areas().front().target(), "the wager area");
        press(Qt::Key_Return);
    }
    void let_messages_close() {
        fx_.clock.run_until([] { return !message_window_open(); });
    }
    void let_the_step_end() {
        fx_.clock.run_until([this] { return !t_.step_running(); });
    }

  private:
    ProgramFixture& fx_;
    TableWindow& t_;
};

// One table's script of keys. It starts with the wager already down and must return with no step
// running, which the test checks afterwards.
struct KeyGame {
    QString id;
    // From the wager on the table to the settlement.
    std::function<void(ProgramFixture&, TableWindow&, Keys&)> play;
};

const std::vector<KeyGame>& key_games() {
    static const std::vector<KeyGame> games = {
        {QStringLiteral("form10"),
         [](ProgramFixture&, TableWindow&, Keys& keys) {
             keys.tab_to("c_pull");
             keys.press(Qt::Key_Space);
             keys.let_the_step_end();
             keys.let_messages_close();
         }},
        {QStringLiteral("form40"),
         [](ProgramFixture&, TableWindow&, Keys& keys) {
             keys.tab_to("C_deal");
             keys.press(Qt::Key_Space);
             keys.let_the_step_end();
             keys.let_messages_close();
         }},
        {QStringLiteral("form1"),
         [](ProgramFixture&, TableWindow&, Keys& keys) {
             keys.tab_to("C_deal");
             keys.press(Qt::Key_Space);
             keys.let_the_step_end();
             keys.let_messages_close();
             // The deal leaves the focus on the first play control, Hit.
             keys.expect_focus_on("C_hit");
             keys.tab_to("c_stand");
             keys.press(Qt::Key_Space);
             keys.let_the_step_end();
             keys.let_messages_close();
         }},
        {QStringLiteral("form30"),
         [](ProgramFixture&, TableWindow& t, Keys& keys) {
             auto& poker = dynamic_cast<poker::PokerWindow&>(t);
             keys.tab_to("C_deal");
             keys.press(Qt::Key_Space);
             keys.let_the_step_end();
             // The deal leaves the focus on the first card: Space marks it to be drawn and
             // holds it again; the arrow goes on.
             QWidget* first = QApplication::focusWidget();
             EXPECT_EQ(first, t.findChild<CardPicture*>(QStringLiteral("card_1")))
                 << "the focus is on " << (first ? first->metaObject()->className() : "nothing");
             keys.press(Qt::Key_Space);
             EXPECT_TRUE(poker.round().marked_to_draw(0));
             keys.press(Qt::Key_Space);
             EXPECT_FALSE(poker.round().marked_to_draw(0));
             keys.press(Qt::Key_Right);
             EXPECT_NE(QApplication::focusWidget(), first);
             EXPECT_TRUE(qobject_cast<CardPicture*>(QApplication::focusWidget()));
             keys.tab_to("c_draw");
             keys.press(Qt::Key_Space);
             keys.let_the_step_end();
             keys.let_messages_close();
         }},
    };
    return games;
}

class KeyboardGame : public ::testing::TestWithParam<KeyGame> {};

TEST_P(KeyboardGame, AWholeGameByKeysIsPaidAsTheSameGameByCommands) {
    const KeyGame& game = GetParam();
    const TableDriver& d = driver(game.id);
    ASSERT_EQ(d.wager_dollars, 10) << "the driver's wager is one white chip";
    Money by_commands;
    {
        ProgramFixture fx;
        TableWindow* t = fx.open(game.id);
        ASSERT_NE(t, nullptr);
        d.wager(fx, *t);
        d.play(fx, *t);
        by_commands = fx.player.bankroll.balance();
    }
    ProgramFixture fx;
    shared().Control_Panel_Visible = true;
    TableWindow* t = fx.open(game.id);
    ASSERT_NE(t, nullptr);
    Keys keys(fx, *t);
    keys.wager_a_white_chip();
    EXPECT_EQ(d.staked(*t), Money::dollars(10));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 10));
    d.script(fx);
    game.play(fx, *t, keys);
    EXPECT_FALSE(t->step_running());
    EXPECT_EQ(fx.player.bankroll.balance(), by_commands);
    EXPECT_EQ(d.staked(*t), Money()) << "the table is cleared for the next game";
}

INSTANTIATE_TEST_SUITE_P(EveryCardTableAndTheMachine, KeyboardGame,
                         ::testing::ValuesIn(key_games()),
                         [](const auto& info) { return info.param.id.toStdString(); });

} // namespace
} // namespace jkv::testing
