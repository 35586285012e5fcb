// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/data_files.h"
#include "shell/real_services.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

using jkv::testing::GameFixture;

namespace {

// Tests the help viewer through the text browser window it opens, and the help page through its
// raw HTML. The viewer tests open the page for a table, find the window among Qt's top-level
// widgets by class and title, and check its scroll position, its text and whether it is still
// shown. The page tests read the built file and search it as plain text, so a change of markup can
// fail them as well as a change of content.
std::vector<QTextBrowser*> help_windows() {
    std::vector<QTextBrowser*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->windowTitle() == "Jackvale Help")
            found.push_back(b);
    return found;
}

QTextBrowser* visible_help() {
    for (QTextBrowser* b : help_windows())
        if (b->isVisible())
            return b;
    return nullptr;
}

QString help_text() {
    QFile f(jkv::testing::build_data_dir() + "casino.html");
    // A file that cannot be opened gives an empty string, which EveryContentsLinkHasItsSection
    // rejects before it looks for links.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(HelpViewer, OpensTheHelpFileAtItsContents) {
    GameFixture fx;
    auto help = jkv::make_help_viewer();
    QWidget table;
    help->open_contents(jkv::data_file("casino.html"), &table);
    QTextBrowser* b = visible_help();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->source().toLocalFile(),
              QFileInfo(fx.data_dir() + "casino.html").absoluteFilePath());
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(b->toPlainText().contains("Contents"));

    // Following a link moves away; opening again shows the contents once more.
    b->scrollToAnchor("poker");
    // The view must really have moved, or the zero checked after the second opening would prove
    // nothing.
    ASSERT_GT(b->verticalScrollBar()->value(), 0);
    help->open_contents(jkv::data_file("casino.html"), &table);
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
}

TEST(HelpViewer, OneViewerServesEveryTableAndClosesForTheOneThatOpenedIt) {
    GameFixture fx;
    auto help = jkv::make_help_viewer();
    QWidget slot_table, poker_table;
    help->open_contents(jkv::data_file("casino.html"), &slot_table);
    help->open_contents(jkv::data_file("casino.html"), &poker_table);
    // Hidden windows are counted too, so a second viewer would be found even if it were not on
    // show.
    EXPECT_EQ(help_windows().size(), 1u);
    // The second opening handed the help over to poker_table, so the close for slot_table must
    // leave it up.
    help->close(&slot_table);
    EXPECT_NE(visible_help(), nullptr);
    help->close(&poker_table);
    EXPECT_EQ(visible_help(), nullptr);
    help->close(&poker_table); // closing a closed help is harmless
}

TEST(HelpViewer, EscapeAndCtrlWCloseIt) {
    GameFixture fx;
    auto help = jkv::make_help_viewer();
    // One viewer serves both passes, so the second also shows that it opens again after Escape has
    // closed it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
        SCOPED_TRACE(keys.toString().toStdString());
        help->open_contents(jkv::data_file("casino.html"), nullptr);
        QTextBrowser* b = visible_help();
        ASSERT_NE(b, nullptr);
        b->activateWindow();
        // Qt matches a window's shortcuts while that window is active, so the keys must wait for
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(b));
        QTest::keySequence(b, keys);
        EXPECT_EQ(visible_help(), nullptr);
    }
}

TEST(HelpViewer, AMissingHelpFileSaysSoInTheViewer) {
    GameFixture fx;
    fx.remove_file("casino.html");
    auto help = jkv::make_help_viewer();
    help->open_contents(jkv::data_file("casino.html"), nullptr);
    QTextBrowser* b = visible_help();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->toPlainText().contains("could not be found"));
}

TEST(HelpFile, EveryContentsLinkHasItsSection) {
    const QString html = help_text();
    ASSERT_FALSE(html.isEmpty());
    QRegularExpression link(R"re(href="#([a-z]+)")re");
    int links = 0;
    for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
        const QString name = it.next().captured(1);
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(name)))
            << name.toStdString();
    }
    // Without a lower bound the loop would pass with no link matched and nothing checked.
    EXPECT_GE(links, 8);
}

TEST(HelpFile, TellsThePayoffsOfEveryTable) {
    const QString html = help_text();
    // Many of these strings run across table cells, which ties a bet to its payoff: a 9 to 1
    // elsewhere on the page does not satisfy the Tie entry.
    const char* facts[] = {
        "Bar</td><td>Bar</td><td>Bar</td><td align=\"right\">20", // slot machine
        "Straight</td><td>one number, 0 or 00</td><td>35 to 1",   // roulette
        "Five-number</td><td>0, 00, 1, 2, 3</td><td>6 to 1",
        "0.95 to 1",
        "Tie</td><td>9 to 1", // baccarat
        "1.5 to 1",
        "Insurance",
        "Split",
        "Double Down",                                                           // blackjack
        "Royal Flush (10, J, Q, K, A of one suit)</td><td align=\"right\">4000", // draw poker
        "Jacks Or Better",
    };
    for (const char* fact : facts)
        EXPECT_TRUE(html.contains(QString::fromUtf8(fact))) << fact;
}
