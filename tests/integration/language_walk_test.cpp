// SPDX-License-Identifier: GPL-3.0-or-later
// Every table in German and in French, walked through its states: translated texts run longer,
// and nothing a player reads may be cut or covered.
#include "table_walks.h"

#include "shell/language.h"
#include "support/printing.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace jkv::testing {
namespace {

// The program's translation and Qt's own installed for a case, English again after it.
class SpokenLanguage {
  public:
    explicit SpokenLanguage(Language language) : installed_(install_language(language)) {}
    ~SpokenLanguage() { install_language(Language::English); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
    bool installed() const { return installed_; }

  private:
    bool installed_;
};

class EveryTableTranslated : public ::testing::TestWithParam<std::tuple<Language, QString>> {};

TEST_P(EveryTableTranslated, NothingAPlayerReadsIsCoveredInAnyState) {
    const auto& [language, id] = GetParam();
    ProgramFixture fx;
    const SpokenLanguage spoken(language);
    ASSERT_TRUE(spoken.installed()) << "no translation of the program or of Qt";
    ASSERT_NE(QCoreApplication::translate("jkv::OptionsDialog", "Automatic"),
              QStringLiteral("Automatic"));
    TableWindow* t = open_for_walk(fx, id);
    ASSERT_NE(t, nullptr);
    const std::vector<TableState> walk = table_walk(id);
    ASSERT_FALSE(walk.empty());
    for (const TableState& state : walk) {
        state.reach(fx, *t);
        EXPECT_EQ(describe(coverings_on_screen(*t)), QString()) << state.name.toStdString();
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
