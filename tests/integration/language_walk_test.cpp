// SPDX-License-Identifier: GPL-3.0-or-later
// Every table in German and in French, walked through its states: translated texts run longer,
// and nothing a player reads may be cut or covered.
#include "table_walks.h"

#include "shell/language.h"
#include "support/printing.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace jkv::testing {
namespace {

// The program's translation and Qt's own installed for a case, English again after it.
class InstalledLanguage {
  public:
    explicit InstalledLanguage(Language language) : installed_(install_language(language)) {}
    ~InstalledLanguage() { install_language(Language::English); }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;
    bool installed() const { return installed_; }

  private:
    bool installed_;
};

class EveryTableTranslated : public ::testing::TestWithParam<std::tuple<Language, QString>> {};

TEST_P(EveryTableTranslated, NothingAPlayerReadsIsCoveredInAnyState) {
    const auto& [language, id] = GetParam();
    ProgramFixture fx;
    const InstalledLanguage spoken(language);
    ASSERT_TRUE(spoken.installed()) << "no translation of the program or of Qt";
    ASSERT_NE(QCoreApplication::translate("jkv::OptionsDialog", "Automatic"),
              QStringLiteral("Automatic"));
    TableWindow* t = open_for_walk(fx, id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(coverings_over_walk(fx, *t, id), QStringList());
}

// The bankroll and a typed wager as the player writes them: grouped and with the decimal comma in
// German and French, as the program has always written them in English.
TEST(NumbersAtTheTable, TheBankrollAndATypedWagerFollowTheLanguage) {
    const struct {
        Language language;
        QString bankroll, wager_typed, wager_shown;
    } cases[] = {
        {Language::English, "10000", "12.5", "12.5"},
        {Language::German, "10.000", "12,5", "12,5"},
        {Language::French, QStringLiteral("10\u202f000"), "12,5", "12,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language_code(c.language).toStdString());
        ProgramFixture fx;
        const InstalledLanguage spoken(c.language);
        TableWindow* t = fx.open(QStringLiteral("form1"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->bankroll_figure()->text(), c.bankroll);
        fx.prompts.answer(c.wager_typed);
        t->findChild<QAction*>(QStringLiteral("M_Bet"))->trigger();
        EXPECT_EQ(driver(QStringLiteral("form1")).staked(*t), Money::cents(1250));
        EXPECT_TRUE(t->wager_areas().front().display()->text().endsWith(c.wager_shown))
            << t->wager_areas().front().display()->text().toStdString();
        fx.close(t);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryTableTranslated,
                         ::testing::Combine(::testing::Values(Language::German, Language::French),
                                            ::testing::ValuesIn(walked_tables())),
                         [](const auto& info) {
                             return language_code(std::get<0>(info.param)).toStdString() + "_" +
                                    std::get<1>(info.param).toStdString();
                         });

} // namespace
} // namespace jkv::testing
