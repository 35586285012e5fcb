// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's font: menus, dialogs (the options, the card backs) and the statistics window take
// its face and size, and at a large-text setting nothing in them is cut off; the tables' painted
// texts keep their faces.
#include "program_fixture.h"

#include "cards/cardbacks.h"
#include "history/statistics_window.h"
#include "shell/options_dialog.h"
#include "support/coverings.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

namespace jkv::testing {
namespace {

// The desktop's font for one case, the tests' own again after it.
class DesktopFont {
  public:
    explicit DesktopFont(double points) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        QApplication::setFont(f);
    }
    ~DesktopFont() { QApplication::setFont(saved_); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

  private:
    QFont saved_ = QApplication::font();
};

history::StatisticsWindow* open_statistics_of(TableWindow& t) {
    t.findChild<QAction*>(QStringLiteral("M_statistics"))->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<history::StatisticsWindow*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

class LargeDesktopFont : public ::testing::TestWithParam<std::tuple<QString, double>> {};

TEST_P(LargeDesktopFont, MenusDialogsAndStatisticsFollowItAndNothingIsCutOff) {
    const auto& [id, points] = GetParam();
    ProgramFixture fx;
    const DesktopFont desktop(points);
    TableWindow* t = fx.open(id);
    ASSERT_NE(t, nullptr);
    const QFont figure = t->bankroll_figure()->font();
    EXPECT_EQ(t->menuBar()->font().pointSizeF(), points);

    OptionsDialog* d = [&] {
        t->options_item()->trigger();
        return t->findChild<OptionsDialog*>();
    }();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ok_button->font().pointSizeF(), points);
    EXPECT_EQ(describe(find_coverings(d, CoverRules{})), QString());
    EXPECT_EQ(describe(find_cut_texts(d)), QString());
    d->cancel();

    history::StatisticsWindow* s = open_statistics_of(*t);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->font().pointSizeF(), points);
    EXPECT_EQ(describe(find_coverings(s, CoverRules{})), QString());
    EXPECT_EQ(describe(find_cut_texts(s)), QString());
    s->close();

    auto* chooser = new Cardbacks(t);
    chooser->open_chooser();
    EXPECT_EQ(chooser->Done->font().pointSizeF(), points);
    EXPECT_EQ(describe(find_coverings(chooser, CoverRules{})), QString());
    EXPECT_EQ(describe(find_cut_texts(chooser)), QString());
    chooser->reject();

    // The table's own texts are designed: the desktop's size leaves them as they are.
    EXPECT_EQ(t->bankroll_figure()->font(), figure);
    EXPECT_NE(t->bankroll_figure()->font().pointSizeF(), points);
}

INSTANTIATE_TEST_SUITE_P(Tables, LargeDesktopFont,
                         ::testing::Combine(::testing::ValuesIn(kTableIds),
                                            ::testing::Values(8.0, 11.0, 14.0)),
                         [](const auto& info) {
                             return std::get<0>(info.param).toStdString() + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param))) +
                                    "pt";
                         });

} // namespace
} // namespace jkv::testing
