// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen in the Options dialog: kept in the preferences, spoken by the table made
// again at once between games, and during a game from the next table window on.
#include "program_fixture.h"

#include "shell/language.h"
#include "shell/message.h"
#include "shell/message_window.h"
#include "shell/options_dialog.h"
#include "shell/preferences.h"
#include "shell/startup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv::testing {
namespace {

// Takes the language setting through its two ways in: a preferences file read when the program
// starts, and the Options dialog of an open table. The installed language and the player's choice
// are set through free functions and not through the fixture, so each test declares an
// EnglishAfterwards, whose destructor puts both back even when an ASSERT returns early. Declared
// after the ProgramFixture, it is destroyed first, while the fixture still stands. The tests that
// use the dialog share choose_in_options, then look at the preference, the choice, the installed
// language or the table window.
struct EnglishAfterwards {
    ~EnglishAfterwards() {
        install_language(Language::English);
        choose_language(LanguageChoice::Automatic, nullptr);
    }
};

// Chooses the language in the table's Options dialog and presses OK, as a player does.
void choose_in_options(TableWindow& t, const QString& item) {
    t.options_item()->trigger();
    auto* d = t.findChild<OptionsDialog*>();
    // A failed ASSERT here leaves only this helper; the calling test goes on to its own
    // expectations.
    ASSERT_NE(d, nullptr);
    // findText gives -1 for a text that is not in the list, and setting that index would merely
    // empty the selection.
    const int index = d->language->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    d->language->setCurrentIndex(index);
    QTest::mouseClick(d->ok_button, Qt::LeftButton);
    // Between games OK has the table made again, so after this the caller may hold a window that
    // is gone.
    ProgramFixture::flush();
}

TEST(LanguageChoice, AStoredChoiceSpeaksFromTheFirstWindowOfAStart) {
    ProgramFixture fx;
    EnglishAfterwards english;
    fx.write_file(QString::fromLatin1(kPreferencesFileName), "language = fr\n");
    ASSERT_TRUE(start_program({QStringLiteral("form1")}));
    TableWindow* t = fx.only_table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(installed_language(), Language::French);
    EXPECT_EQ(t->bankroll_figure()->text(), QStringLiteral("10\u202f000"));
}

TEST(LanguageChoice, BetweenGamesTheTableIsMadeAgainAtOnceInTheLanguageChosen) {
    ProgramFixture fx;
    EnglishAfterwards english;
    // A QPointer turns null when its window is deleted, so the comparison further down never reads
    // a dangling pointer.
    QPointer<TableWindow> before = fx.open(QStringLiteral("form1"));
    ASSERT_NE(before, nullptr);
    choose_in_options(*before, QStringLiteral("Deutsch"));
    EXPECT_EQ(read_preferences().language, LanguageChoice::German);
    EXPECT_EQ(installed_language(), Language::German);
    TableWindow* after = fx.only_table();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.data());
    EXPECT_EQ(after->table_id(), QStringLiteral("form1"));
    EXPECT_EQ(after->bankroll_figure()->text(), QStringLiteral("10.000"));
    // The dialog of the new table shows the choice.
    after->options_item()->trigger();
    auto* d = after->findChild<OptionsDialog*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->language->currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(d->language->itemText(0), QStringLiteral("Automatisch"));
}

TEST(LanguageChoice, DuringAGameItWaitsForTheNextTableWindow) {
    ProgramFixture fx;
    EnglishAfterwards english;
    TableWindow* t = fx.open(QStringLiteral("form1"));
    ASSERT_NE(t, nullptr);
    // The driver's wager of 10 dollars puts a game under way, and the 10000 becomes the 9990
    // expected below.
    driver(QStringLiteral("form1")).wager(fx, *t);
    choose_in_options(*t, QStringLiteral("Fran\u00e7ais"));
    EXPECT_EQ(read_preferences().language, LanguageChoice::French);
    EXPECT_EQ(installed_language(), Language::English);
    EXPECT_EQ(fx.only_table(), t);
    EXPECT_EQ(t->bankroll_figure()->text(), QStringLiteral("9990"));

    TableWindow* next = fx.open(QStringLiteral("form30"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(installed_language(), Language::French);
}

TEST(LanguageChoice, AChoiceThatCannotBeKeptIsSaidAndStillHoldsForNow) {
    ProgramFixture fx;
    EnglishAfterwards english;
    // A folder where the preferences file goes: nothing can replace it.
    fx.remove_file(QString::fromLatin1(kPreferencesFileName));
    // mkdir fails where the name is already taken, hence the removal first.
    ASSERT_TRUE(QDir(fx.data_dir()).mkdir(QString::fromLatin1(kPreferencesFileName)));
    TableWindow* t = fx.open(QStringLiteral("form1"));
    ASSERT_NE(t, nullptr);
    // With a wager down the switch to German waits, which is why the message is expected in
    // English.
    driver(QStringLiteral("form1")).wager(fx, *t);
    choose_in_options(*t, QStringLiteral("Deutsch"));
    MessageWindow* shown = open_message_window();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(
        shown->text_label->text().contains(QStringLiteral("The language could not be kept: ")))
        << shown->text_label->text().toStdString();
    EXPECT_EQ(language_choice(), LanguageChoice::German);
}

} // namespace
} // namespace jkv::testing
