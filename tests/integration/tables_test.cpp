// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_fixture.h"
#include "shell/data_files.h"
#include "shell/shared_state.h"
#include "shell/startup.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace jkv::testing {
namespace {

// Runs the same checks over each identifier in kTableIds: the help file's life, the bankroll
// figure, a new game, menu letters, and a whole game with artwork absent or unreadable. Each test
// builds its own ProgramFixture, so bankroll, help and settings start afresh, and takes the
// identifier from its parameter. The window pointer is asserted first because all that follows
// dereferences it. Games are played through the table's TableDriver, wager() before play(), so one
// body serves tables with different rules.
class EveryTable : public ::testing::TestWithParam<QString> {};

TEST_P(EveryTable, HelpOpensTheHelpFileAndClosingTheTableClosesIt) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    QTest::keyClick(t, Qt::Key_F1);
    const QString help = data_file(QStringLiteral("casino.html"));
    EXPECT_TRUE(QFileInfo::exists(help));
    EXPECT_EQ(fx.help.opened, QStringList{help});
    EXPECT_TRUE(fx.help.is_open);

    fx.close(t);
    EXPECT_FALSE(fx.help.is_open);
    EXPECT_EQ(fx.help.closes, 1);
}

TEST_P(EveryTable, TheHelpAndTheWindowsDescriptionSayTheSpaceBarMinimisesTheTable) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    // The keyboard section of the help: its Keys item, up to the item's end.
    QFile file(data_file(QStringLiteral("casino.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // simplified() turns line breaks and runs of spaces into single spaces, so the phrase sought
    // below is found even where the HTML wraps it.
    const QString help = QString::fromUtf8(file.readAll()).simplified();
    const qsizetype keys = help.indexOf(QStringLiteral("<li><b>Keys</b>"));
    ASSERT_GE(keys, 0);
    // The closing tag is searched from the item's own start, since earlier items end with the same
    // tag; the difference of the two positions is the length mid() takes.
    const QString keys_item = help.mid(keys, help.indexOf(QStringLiteral("</li>"), keys) - keys);
    EXPECT_TRUE(keys_item.contains(QStringLiteral("the space bar minimises the table window")))
        << keys_item.toStdString();

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(t);
    ASSERT_NE(window, nullptr);
    const QString said = window->text(QAccessible::Description);
    for (const char* part : {"Tab", "Enter or Space", "Esc", "Space minimises the window"})
        EXPECT_TRUE(said.contains(QLatin1String(part))) << part << " in " << said.toStdString();
}

TEST_P(EveryTable, LeavingTheTableByItsGameMenuClosesTheHelpFileToo) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    t->help_item()->trigger();
    ASSERT_TRUE(fx.help.is_open);
    // Leaves by choosing the first entry of the table list rather than by closing the window, so
    // the help has to close on this path as well.
    t->table_items().front()->trigger();
    fx.flush();
    EXPECT_FALSE(fx.help.is_open);
    ASSERT_NE(fx.only_table(), nullptr);
}

TEST_P(EveryTable, TheBankrollFigureLooksTheSameWhileTheTableIsLockedForAGame) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    // The figure is a child of the window, so disabling the window disables it too, and Qt by
    // default greys the text of a disabled widget. Comparing the two images pixel by pixel catches
    // that.
    const QImage open = t->bankroll_figure()->grab().toImage();
    t->setEnabled(false); // as the tables lock themselves during play
    const QImage locked = t->bankroll_figure()->grab().toImage();
    t->setEnabled(true);
    EXPECT_EQ(open, locked);
}

TEST_P(EveryTable, NewGamePutsTheBankrollBackAndRebuildsThirtyChips) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    const TableDriver& d = driver(GetParam());
    d.wager(fx, *t);
    d.play(fx, *t);
    // Most of the money lost: the stacks come out short.
    fx.player.bankroll.reset(Money::dollars(120));
    // The bankroll was changed directly, so the stacks and the figure are brought up to date by
    // hand.
    t->build_chip_stacks();
    t->show_bankroll();
    // Without this the count of 30 after the new game would prove nothing: the stacks might have
    // been full all along.
    ASSERT_LT(t->chips().stack_count(), 30);

    QTest::keyClick(t, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(t->bankroll_figure()->text(), QStringLiteral("10000"));
    EXPECT_EQ(t->chips().stack_count(), 30);
    for (int k = 0; k < 30; ++k)
        EXPECT_NE(t->chips().coin(k), nullptr) << k;
    // The thirty chips take places 0 to 29, so the place after the last has to be empty.
    EXPECT_EQ(t->chips().coin(30), nullptr);
    for (int top : {t->chips().top_white(), t->chips().top_red(), t->chips().top_blue()}) {
        ASSERT_NE(t->chips().coin(top), nullptr);
        EXPECT_TRUE(t->chips().coin(top)->isEnabled()) << top;
    }
}

// Alt and a letter reach one item only: in the menu bar and in each of its menus, no two items
// share their underlined letter.
TEST_P(EveryTable, EveryMenuUnderlinesEachLetterOnce) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    // A doubled ampersand is a literal one, so the search skips both characters: in "A && B &Cut"
    // it passes the pair at 2 and 3, resumes at 4 and returns C. Upper case makes "&n" and "&N"
    // clash, and a text without a mnemonic gives the null QChar.
    const auto mnemonic = [](const QString& text) -> QChar {
        for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size();
             i = text.indexOf('&', i + 2))
            if (text[i + 1] != '&')
                return text[i + 1].toUpper();
        return {};
    };
    const auto check = [&](const QList<QAction*>& actions, const QString& where) {
        std::map<QChar, QString> seen;
        for (const QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QChar letter = mnemonic(a->text());
            if (letter.isNull())
                continue;
            // emplace() leaves an existing entry alone, so on a clash the iterator points at the
            // item that took the letter first and the message can name both.
            const auto [it, fresh] = seen.emplace(letter, a->text());
            EXPECT_TRUE(fresh) << where.toStdString() << ": \"" << a->text().toStdString()
                               << "\" and \"" << it->second.toStdString() << "\" share "
                               << QString(letter).toStdString();
        }
    };
    // Each call starts with an empty map, so a letter may serve once in the menu bar and again in
    // each menu.
    check(t->menuBar()->actions(), QStringLiteral("menu bar"));
    for (QAction* top : t->menuBar()->actions())
        if (top->menu())
            check(top->menu()->actions(), top->text());
    fx.close(t);
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryTable, ::testing::ValuesIn(kTableIds),
                         [](const auto& info) { return info.param.toStdString(); });

enum class Artwork { Missing, Damaged };

// GoogleTest finds this by argument-dependent lookup and prints the word in its failure messages.
void PrintTo(Artwork a, std::ostream* os) {
    *os << (a == Artwork::Missing ? "missing" : "damaged");
}

// Every picture and cue of the data directory replaced by bytes that are none.
void damage_artwork(const ProgramFixture& fx) {
    // The names stay and the contents change, so a lookup by name still succeeds and it is the
    // decoding that fails.
    const QStringList kinds = {"*.bmp", "*.ico", "*.png", "*.wav"};
    for (const QString& name : QDir(fx.data_dir()).entryList(kinds, QDir::Files))
        fx.write_file(name, QByteArray("not what the name says\r\n"));
}

class WithoutArtwork : public ::testing::TestWithParam<std::tuple<QString, Artwork>> {};

TEST_P(WithoutArtwork, TheTableOpensAndPlaysAGame) {
    const auto& [id, artwork] = GetParam();
    // The flag decides whether the data directory is filled: with false it stays empty, which the
    // Missing branch asserts.
    ProgramFixture fx(artwork == Artwork::Damaged);
    if (artwork == Artwork::Damaged)
        damage_artwork(fx);
    else
        ASSERT_TRUE(QDir(fx.data_dir()).isEmpty());
    // Goes through program start with the table as argument, after the artwork has been spoilt, so
    // that loading meets the bad files.
    ASSERT_TRUE(start_program({id}));
    TableWindow* t = fx.only_table();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->table_id(), id);
    EXPECT_EQ(t->chips().stack_count(), 30);

    // The spy is attached before the wager, so it counts what is announced from there to the end
    // of the game.
    QSignalSpy said(t, &TableWindow::announced);
    const TableDriver& d = driver(id);
    d.wager(fx, *t);
    ASSERT_EQ(d.staked(*t), Money::dollars(d.wager_dollars));
    d.play(fx, *t);
    EXPECT_GE(said.count(), 1);       // the result was announced
    EXPECT_EQ(d.staked(*t), Money()); // and the table cleared for the next game
    EXPECT_TRUE(t->isEnabled());
    t->grab(); // paints without its pictures

    // Closing has to record the table as the first line of the settings, even after a run without
    // artwork.
    fx.close(t);
    EXPECT_EQ(fx.settings_first_line(), id);
}

INSTANTIATE_TEST_SUITE_P(Tables, WithoutArtwork,
                         ::testing::Combine(::testing::ValuesIn(kTableIds),
                                            ::testing::Values(Artwork::Missing, Artwork::Damaged)),
                         [](const auto& info) {
                             return std::get<0>(info.param).toStdString() +
                                    (std::get<1>(info.param) == Artwork::Missing ? "_missing"
                                                                                 : "_damaged");
                         });

} // namespace
} // namespace jkv::testing
