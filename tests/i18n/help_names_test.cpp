// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace jkv::testing {
namespace {

// A menu title or a command as the program translates it.
struct Name {
    // Context and source together are the key of a translation. Both must match the program's own
    // strings to the letter, "&" included, or translate() hands back the source unchanged.
    const char* context;
    const char* source;
};

// The menus of the table windows' menu bar, in their order.
const Name kMenus[] = {
    {"TableMenus", "&Game"}, {"TableMenus", "&Play"},   {"TableMenus", "&Options"},
    {"TableMenus", "&View"}, {"TableMenus", "&Window"}, {"TableMenus", "&Help"},
};

// The menu items, buttons and options the help tells the player to choose.
const Name kCommands[] = {
    {"TableMenus", "&New"},
    {"TableMenus", "E&xit"},
    {"TableMenus", "&Game Options"},
    {"TableMenus", "&Control Panel"},
    {"TableMenus", "&Sounds"},
    {"TableMenus", "Card&backs"},
    {"TableMenus", "&Larger"},
    {"TableMenus", "&Smaller"},
    {"TableMenus", "&Statistics"},
    {"TableMenus", "&About Jackvale"},
    {"jkv::TableWindow", "C&lear Wager"},
    {"jkv::TableWindow", "&Repeat Wager"},
    {"jkv::slot_machine::SlotMachineWindow", "&Pull"},
    {"jkv::roulette::RouletteWindow", "&Spin"},
    {"jkv::roulette::RouletteWindow", "&Spin Wheel"},
    {"BetMenu", "&Bet  -  $50"},
    {"jkv::baccarat::BaccaratWindow", "&Bet"},
    {"jkv::baccarat::BaccaratWindow", "&Deal"},
    {"jkv::baccarat::BaccaratWindow", "Bet &Player"},
    {"jkv::baccarat::BaccaratWindow", "Bet &Banker"},
    {"jkv::baccarat::BaccaratWindow", "Bet &Tie"},
    {"jkv::baccarat::BaccaratWindow", "Hide"},
    {"jkv::blackjack::BlackjackWindow", "&Hit"},
    {"jkv::blackjack::BlackjackWindow", "&Stand"},
    {"jkv::blackjack::BlackjackWindow", "Spli&t"},
    {"jkv::blackjack::BlackjackWindow", "D&ouble Down"},
    {"jkv::poker::PokerWindow", "&Draw"},
    {"jkv::poker::MachineHand", "Hold"},
    {"jkv::poker::MachineHand", "Draw"},
    {"jkv::OptionsDialog", "Auto Deal"},
    {"jkv::OptionsDialog", "Card Scoring"},
};

// A text as the help writes it: no "&" marks, one blank between words, and the typographic
// apostrophe read as the plain one.
QString plain(QString text) {
    // Matches an "&" that no other "&" follows. "D&ouble Down" becomes "Double Down", while "&&"
    // loses one of its two and keeps a real ampersand.
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    text.remove(mark);
    text.replace(QChar(0x2019), QLatin1Char('\''));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    // Runs of blanks shrink to one and the ends are trimmed: "&Bet  -  $50" comes out as "Bet -
    // $50".
    return text.simplified();
}

// Names pass through the same plain() as the help's text, so the two can be compared directly.
QString translated(const Name& n) {
    return plain(QCoreApplication::translate(n.context, n.source));
}

// The help the program opens in a language ("" for English), as markup and as read.
struct Help {
    // Keeps the tags, which the test of the menu table needs to find a row.
    QString markup;
    QString text;
};

Help help_in(const QString& code) {
    // English lies in the data folder itself, another language in a folder named after its code,
    // such as "de/casino.html".
    const QString folder = code.isEmpty() ? QString() : code + QLatin1Char('/');
    QFile file(build_data_dir() + folder + QStringLiteral("casino.html"));
    // A missing file gives an empty Help, which SetUp then reports as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString markup = QString::fromUtf8(file.readAll());
    // Taken before the return statement, which changes markup in place.
    const QString text = plain(QTextDocumentFragment::fromHtml(markup).toPlainText());
    return {markup.replace(QChar::Nbsp, QLatin1Char(' ')).simplified(), text};
}

// Looks for the name as a whole word, in its exact case: "Draw" is not found inside "Drawing".
// Escaping keeps the "$" of "Bet - $50" literal, and the Unicode option makes accented letters
// count as parts of a word.
bool names(const QString& text, const QString& name) {
    const QRegularExpression word(
        QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name)),
        QRegularExpression::UseUnicodePropertiesOption);
    return text.contains(word);
}

class HelpInLanguage : public ::testing::TestWithParam<const char*> {
  protected:
    // English installs no translator, so translate() returns the sources themselves. For another
    // language a file that does not load ends the setup, and the test body does not run.
    void SetUp() override {
        const QString code = QString::fromLatin1(GetParam());
        if (!code.isEmpty()) {
            translator_ = std::make_unique<QTranslator>();
            ASSERT_TRUE(
                translator_->load(QStringLiteral(JKV_TEST_QM_DIR "/jackvale_%1.qm").arg(code)));
            QCoreApplication::installTranslator(translator_.get());
        }
        help_ = help_in(code);
        ASSERT_FALSE(help_.text.isEmpty()) << "no help in " << GetParam();
    }
    // Takes the translator out again, so that the next language does not start with this one still
    // installed.
    void TearDown() override {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }

    Help help_;

  private:
    // Stays null for English; TearDown tells by this whether there is something to remove.
    std::unique_ptr<QTranslator> translator_;
};

TEST_P(HelpInLanguage, ItsMenuTableHasARowForEachMenuByItsTitle) {
    for (const Name& menu : kMenus) {
        const QString title = translated(menu);
        // The title must fill the first cell of a row, so a mention elsewhere in the help does not
        // count.
        EXPECT_TRUE(help_.markup.contains(QStringLiteral("<tr><td>%1</td>").arg(title)))
            << menu.source << " is called \"" << title.toStdString() << '"';
    }
}

TEST_P(HelpInLanguage, ItNamesEachCommandAsTheProgramDoes) {
    for (const Name& command : kCommands) {
        const QString name = translated(command);
        // One mention anywhere in the help's text is enough. The check is not fatal, so a single
        // run lists the names that are missing.
        EXPECT_TRUE(names(help_.text, name)) << command.context << ' ' << command.source
                                             << " is called \"" << name.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpInLanguage, ::testing::Values("", "de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // A test's name cannot have an empty part, so English appears as
                             // "en".
                             return *info.param ? std::string(info.param) : std::string("en");
                         });

// The table of menus above is every menu a table shows, so that a new menu cannot go unnamed.
TEST(HelpMenus, TheTableOfMenusIsTheMenuBarOfEveryTable) {
    QStringList expected;
    for (const Name& menu : kMenus)
        expected << QString::fromLatin1(menu.source);
    for (const QString& id : kTableIds) {
        // Each table gets a program of its own, so nothing carries over from the table before.
        ProgramFixture fx;
        TableWindow* table = fx.open(id);
        ASSERT_NE(table, nullptr) << id.toStdString();
        QStringList shown;
        for (const QAction* a : table->menuBar()->actions())
            if (!a->isSeparator())
                shown << a->text();
        // Compares the raw texts, "&" marks included, so a menu added, dropped, renamed or moved
        // fails here. No translator is installed at this point, which is why the sources can stand
        // for the titles.
        EXPECT_EQ(shown, expected) << id.toStdString();
        fx.close(table);
    }
}

} // namespace
} // namespace jkv::testing
