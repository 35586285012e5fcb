// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_fixture.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/startup.h"
#include "shell/welcome_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

namespace jkv::testing {
namespace {

// Records the windows as they come on the screen: "welcome" or the table's identifier, and how
// many steps of the welcome slides had run by then.
class ShowOrder : public QObject {
  public:
    // A filter on the application object sees the events of every object in the program, so
    // windows created later need no hook of their own. It has to be in place before start_program
    // is called.
    ShowOrder() { qApp->installEventFilter(this); }
    ~ShowOrder() override { qApp->removeEventFilter(this); }
    QStringList shown;
    int slide_steps = 0;
    // The value -1 means that no table has come yet, which keeps it apart from 0, a table that
    // came before any slide step.
    int steps_before_table = -1;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* welcome = qobject_cast<WelcomeWindow*>(watched)) {
            shown << QStringLiteral("welcome");
            // Counting starts when the welcome window is shown. With this object as the context,
            // the connection ends when either side is destroyed.
            connect(welcome, &WelcomeWindow::copy_moved, this, [this] { ++slide_steps; });
        } else if (auto* table = qobject_cast<TableWindow*>(watched)) {
            shown << table->table_id();
            // Only the first table sets the count; tables shown later leave it alone.
            if (steps_before_table < 0)
                steps_before_table = slide_steps;
        }
        // Returning false lets the event go on to its window, so watching changes nothing.
        return false;
    }
};

// Counts visible top-level windows of any kind, so a welcome or message window left open shows up
// here although open_tables would pass over it.
int visible_windows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

// The Game menu item of table `from` that leads to table `to`.
struct Switch {
    const char* from;
    // The caption is compared as a whole, with its ampersand and capitals: the slot machine has
    // "Black&Jack" where roulette has "Black&jack".
    const char* caption;
    const char* to;
};

// Googletest finds this function by the argument's type and uses it to name the failing pair;
// without it the parameter would be printed as raw bytes.
void PrintTo(const Switch& s, std::ostream* os) {
    *os << s.from << " " << s.caption << " " << s.to;
}

QAction* game_item(TableWindow& t, const QString& caption) {
    for (QAction* a : t.game_menu()->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// Every table's Game menu, item by item.
const Switch kSwitches[] = {
    {"form10", "&Baccarat", "form40"}, {"form10", "Black&Jack", "form1"},
    {"form10", "&Roulette", "form50"}, {"form10", "&Poker", "form30"},
    {"form50", "Black&jack", "form1"}, {"form50", "&Baccarat", "form40"},
    {"form50", "&Poker", "form30"},    {"form50", "&Slots", "form10"},
    {"form40", "Black&jack", "form1"}, {"form40", "&Poker", "form30"},
    {"form40", "&Roulette", "form50"}, {"form40", "&Slots", "form10"},
    {"form1", "&Baccarat", "form40"},  {"form1", "&Poker", "form30"},
    {"form1", "&Roulette", "form50"},  {"form1", "&Slots", "form10"},
    {"form30", "&Baccarat", "form40"}, {"form30", "Black&Jack", "form1"},
    {"form30", "&Roulette", "form50"}, {"form30", "&Slots", "form10"},
};

// Switches through the Game menu and lets the closed window go.
void switch_by_menu(ProgramFixture& fx, TableWindow& from, const QString& caption) {
    QAction* item = game_item(from, caption);
    ASSERT_NE(item, nullptr) << caption.toStdString();
    // The window passed as from is closed by this and deleted by the flush that follows, so
    // callers must not touch it afterwards.
    item->trigger();
    fx.flush();
}

TEST(ProgramStart, ASettingsFileNamingRouletteOpensItAfterTheWelcomeAnimation) {
    ProgramFixture fx;
    fx.write_settings(QStringLiteral("form50"));
    // The observer is made before the start, or it would miss the welcome window.
    ShowOrder order;
    ASSERT_TRUE(start_program({}));
    EXPECT_EQ(order.shown, (QStringList{"welcome", "form50"}));
    EXPECT_GT(order.steps_before_table, 100); // both lines slid before the table came
    ASSERT_NE(fx.only_table(), nullptr);
    EXPECT_EQ(fx.only_table()->table_id(), QStringLiteral("form50"));
    EXPECT_EQ(visible_windows(), 1); // the welcome window has gone
    EXPECT_TRUE(fx.prompts.errors_shown.empty());
}

TEST(ProgramStart, ACommandLineSlotMachineOpensAtOnceWhateverTheFileSays) {
    // Each turn has a fresh fixture, so the settings file and tables of one case do not reach the
    // next. The empty and the nonsense line show that a bad file does no harm when the command
    // line names a table.
    for (const char* first_line : {"form50", "form40", "form1", "form30", "", "nonsense"}) {
        SCOPED_TRACE(first_line);
        ProgramFixture fx;
        fx.write_settings(QString::fromLatin1(first_line));
        ShowOrder order;
        ASSERT_TRUE(start_program({QStringLiteral("form10")}));
        EXPECT_EQ(order.shown, QStringList{"form10"});
        EXPECT_EQ(order.slide_steps, 0);
        ASSERT_NE(fx.only_table(), nullptr);
        EXPECT_EQ(fx.only_table()->table_id(), QStringLiteral("form10"));
    }
}

// The first three cases pair a bad argument with a file that names a real table, so the start may
// not fall back to the file. "Form10" also shows that capitals matter.
TEST(ProgramStart, AnUnknownIdentifierOpensNothing) {
    struct Case {
        const char* argument; // nullptr: none, the file decides
        const char* first_line;
    } cases[] = {{"form2", "form10"},
                 {"Form10", "form10"},
                 {"slots", "form50"},
                 {nullptr, "form99"},
                 {nullptr, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.argument ? c.argument : "(none)") + " / " + c.first_line);
        ProgramFixture fx;
        fx.write_settings(QString::fromLatin1(c.first_line));
        const QStringList arguments =
            c.argument ? QStringList{QString::fromLatin1(c.argument)} : QStringList{};
        EXPECT_FALSE(start_program(arguments));
        EXPECT_TRUE(fx.open_tables().empty());
        EXPECT_EQ(visible_windows(), 0);
    }
}

TEST(TableSwitching, TheSettingsFileNamesTheTableLeftAndTheNextStartOpensIt) {
    ProgramFixture fx;
    fx.write_settings(QStringLiteral("form50"));
    ASSERT_TRUE(start_program({QStringLiteral("form10")}));
    TableWindow* slot_machine = fx.only_table();
    ASSERT_NE(slot_machine, nullptr);

    switch_by_menu(fx, *slot_machine, QStringLiteral("&Baccarat"));
    // The file started as form50 and now names the table that was left, not form40, which has just
    // opened.
    EXPECT_EQ(fx.settings_first_line(), QStringLiteral("form10"));
    TableWindow* baccarat = fx.only_table();
    ASSERT_NE(baccarat, nullptr);
    EXPECT_EQ(baccarat->table_id(), QStringLiteral("form40"));

    fx.close(baccarat);
    // Closing the last table writes its name too, which the start without arguments below then
    // reads.
    EXPECT_EQ(fx.settings_first_line(), QStringLiteral("form40"));
    EXPECT_TRUE(fx.open_tables().empty());

    ASSERT_TRUE(start_program({}));
    ASSERT_NE(fx.only_table(), nullptr);
    EXPECT_EQ(fx.only_table()->table_id(), QStringLiteral("form40"));
}

TEST(TableSwitching, TheBankrollGoesUnchangedToTheNextTableAndARestartGivesTenThousand) {
    ProgramFixture fx;
    ASSERT_TRUE(start_program({QStringLiteral("form10")}));
    TableWindow* slot_machine = fx.only_table();
    ASSERT_NE(slot_machine, nullptr);
    driver("form10").wager(fx, *slot_machine);
    driver("form10").play(fx, *slot_machine);
    const Money carried = slot_machine->bankroll().balance();
    // The round has to change the balance, or a carried bankroll could not be told from the ten
    // thousand of a fresh start.
    ASSERT_NE(carried, Money::dollars(10000));
    driver("form10").wager(fx, *slot_machine); // a wager left in the slot goes with the switch

    // Only the address of the player is compared later, so the reference is taken while the slot
    // machine window still exists.
    const Player& slot_machine_player = slot_machine->player();
    switch_by_menu(fx, *slot_machine, QStringLiteral("Black&Jack"));
    TableWindow* blackjack = fx.only_table();
    ASSERT_NE(blackjack, nullptr);
    EXPECT_EQ(&blackjack->player(), &slot_machine_player);
    // The $10 left in the slot was already taken from the bankroll when it was wagered and does
    // not come back on the switch.
    EXPECT_EQ(blackjack->bankroll().balance(), carried - Money::dollars(10));
    // The figure shows whole dollars, so any cents in the balance are rounded down before the
    // comparison.
    EXPECT_EQ(blackjack->bankroll_figure()->text(),
              QString::number((carried - Money::dollars(10)).floor_dollars()));

    fx.close(blackjack);
    ASSERT_TRUE(start_program({}));
    ASSERT_NE(fx.only_table(), nullptr);
    // The two kinds of state part here: the table comes back from the settings file, while the
    // bankroll starts anew.
    EXPECT_EQ(fx.only_table()->table_id(), QStringLiteral("form1"));
    EXPECT_EQ(fx.only_table()->bankroll().balance(), Money::dollars(10000));
    EXPECT_EQ(fx.only_table()->bankroll_figure()->text(), QStringLiteral("10000"));
}

class GameMenu : public ::testing::TestWithParam<Switch> {};

TEST_P(GameMenu, ReachesTheOtherTableLeavingOneWindowAndNamingTheTableLeft) {
    const Switch& s = GetParam();
    ProgramFixture fx;
    ASSERT_TRUE(start_program({QString::fromLatin1(s.from)}));
    // A QPointer turns null when its window is deleted, which lets the test see that the old table
    // is really gone and not merely hidden.
    QPointer<TableWindow> from = fx.only_table();
    ASSERT_NE(from, nullptr);
    ASSERT_EQ(from->table_id(), QString::fromLatin1(s.from));

    switch_by_menu(fx, *from, QString::fromLatin1(s.caption));
    EXPECT_TRUE(from.isNull()); // closed and gone
    const std::vector<TableWindow*> open = fx.open_tables();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.front()->table_id(), QString::fromLatin1(s.to));
    EXPECT_TRUE(open.front()->isActiveWindow());
    EXPECT_EQ(fx.settings_first_line(), QString::fromLatin1(s.from));
}

INSTANTIATE_TEST_SUITE_P(EveryPair, GameMenu, ::testing::ValuesIn(kSwitches), [](const auto& info) {
    // The pair forms the name, as in form10_to_form40, and stays unique because no table lists the
    // same target twice.
    return std::string(info.param.from) + "_to_" + info.param.to;
});

// Lists of strings compare in order, so this also fixes the order of the menu: the slot machine
// must offer baccarat, blackjack, roulette and poker in turn. The rows of kSwitches for one table
// therefore have to stand in menu order.
TEST(GameMenuItems, EveryTableOffersExactlyTheOtherFour) {
    for (const QString& id : kTableIds) {
        SCOPED_TRACE(id.toStdString());
        ProgramFixture fx;
        TableWindow* t = fx.open(id);
        ASSERT_NE(t, nullptr);
        QStringList offered;
        for (QAction* a : t->table_items())
            offered << a->text();
        QStringList expected;
        for (const Switch& s : kSwitches)
            if (id == QString::fromLatin1(s.from))
                expected << QString::fromLatin1(s.caption);
        EXPECT_EQ(offered, expected);
    }
}

} // namespace
} // namespace jkv::testing
