// SPDX-License-Identifier: GPL-3.0-or-later
// Every table at each size of the View menu: laid out through the one twips conversion, playing a
// game, and the View menu's commands.

#include "chips/table_window.h"
#include "integration/program_fixture.h"
#include "shell/preferences.h"
#include "shell/shared_state.h"
#include "shell/startup.h"
#include "shell/table_frame.h"
#include "shell/twips.h"
#include "support/geometry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace jkv::testing {
namespace {

// Puts the table size back after a case.
struct TableScaleGuard {
    double saved = table_scale();
    ~TableScaleGuard() { set_table_scale(saved); }
};

struct Shape {
    QRect geometry; // in the client area
    double points;  // of a control that writes text; 0 for one that does not
    bool laid_out;  // placed or sized by a layout from its text's size, not from twips
};

// Every named control of a table, where it lies in the client area and its font size.
std::map<QString, Shape> shapes(TableWindow& t) {
    std::map<QString, Shape> out;
    for (QWidget* w : t.background()->findChildren<QWidget*>()) {
        // Unnamed parts of Qt's, and templates never placed.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            !w->testAttribute(Qt::WA_Resized) || w->window() != t.window())
            continue;
        const QRect g(w->mapTo(t.background(), QPoint(0, 0)), w->size());
        out.emplace(w->objectName() + QLatin1Char('#') + QString::number(out.size()),
                    Shape{g, text_points(w), in_a_layout(w)});
    }
    return out;
}

std::map<QString, Shape> shapes_at(const QString& id, double scale) {
    TableScaleGuard guard;
    set_table_scale(scale);
    ProgramFixture fx;
    TableWindow* t = fx.open(id);
    std::map<QString, Shape> s = t ? shapes(*t) : std::map<QString, Shape>{};
    if (t)
        fx.close(t);
    return s;
}

class TableSize : public ::testing::TestWithParam<std::tuple<QString, double>> {};

TEST_P(TableSize, TheTableOpensScaledAndPlaysAGame) {
    const auto& [id, scale] = GetParam();
    TableScaleGuard guard;
    ProgramFixture fx;
    // Chosen at an earlier start.
    ASSERT_TRUE(write_preferences(Preferences{scale}, nullptr));
    ASSERT_TRUE(start_program({id}));
    EXPECT_EQ(table_scale(), scale);
    TableWindow* t = fx.only_table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->background()->size(), QSize(static_cast<int>(std::lround(640 * scale)),
                                             static_cast<int>(std::lround(460 * scale))));
    EXPECT_EQ(t->chips().stack_count(), 30);
    for (QAction* a : t->size_items())
        EXPECT_EQ(a->isChecked(),
                  a == t->size_items()[static_cast<std::size_t>(scale == 1.0   ? 0
                                                                : scale == 1.5 ? 1
                                                                               : 2)]);

    QSignalSpy said(t, &TableWindow::announced);
    const TableDriver& d = driver(id);
    d.wager(fx, *t);
    ASSERT_EQ(d.staked(*t), Money::dollars(d.wager_dollars));
    d.play(fx, *t);
    EXPECT_GE(said.count(), 1);
    EXPECT_EQ(d.staked(*t), Money());
    t->grab();
    fx.close(t);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableSize,
                         ::testing::Combine(::testing::ValuesIn(kTableIds),
                                            ::testing::Values(1.0, 1.5, 2.0)),
                         [](const auto& info) {
                             return std::get<0>(info.param).toStdString() + "_" +
                                    std::to_string(std::lround(std::get<1>(info.param) * 100));
                         });

// Every position, size and font of a table at 150 % and 200 % is its 100 % one times the size: a
// control placed or a font made past the twips conversion shows here.
class EveryControlScales : public ::testing::TestWithParam<QString> {};

TEST_P(EveryControlScales, AtEachSize) {
    const QString id = GetParam();
    const std::map<QString, Shape> base = shapes_at(id, 1.0);
    ASSERT_FALSE(base.empty());
    for (const double scale : {1.5, 2.0}) {
        const std::map<QString, Shape> scaled = shapes_at(id, scale);
        ASSERT_EQ(scaled.size(), base.size()) << scale;
        for (const auto& [name, b] : base) {
            const Shape& s = scaled.at(name);
            const QRect& g = b.geometry;
            EXPECT_NEAR(s.points, b.points * scale, 0.01) << qPrintable(name) << " at " << scale;
            // A layout places its controls by their text's size: the fonts above are what scales.
            if (b.laid_out)
                continue;
            // Rounded once from twips: within a pixel and a half of the exact product.
            const double tol = 1.5 + 0.5 * scale;
            EXPECT_NEAR(s.geometry.x(), g.x() * scale, tol) << qPrintable(name) << " at " << scale;
            EXPECT_NEAR(s.geometry.y(), g.y() * scale, tol) << qPrintable(name) << " at " << scale;
            EXPECT_NEAR(s.geometry.width(), g.width() * scale, tol)
                << qPrintable(name) << " at " << scale;
            EXPECT_NEAR(s.geometry.height(), g.height() * scale, tol)
                << qPrintable(name) << " at " << scale;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryControlScales, ::testing::ValuesIn(kTableIds),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(ViewMenu, ASizeItemOpensTheTableAfreshAtItsSizeAndKeepsIt) {
    TableScaleGuard guard;
    set_table_scale(1.0);
    ProgramFixture fx;
    TableWindow* t = fx.open(QStringLiteral("form10"));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->smaller_item()->isEnabled());
    EXPECT_TRUE(t->larger_item()->isEnabled());
    t->size_items()[1]->trigger(); // 150 %
    ProgramFixture::flush();
    TableWindow* bigger = fx.only_table();
    ASSERT_NE(bigger, nullptr);
    EXPECT_EQ(bigger->table_id(), QStringLiteral("form10"));
    EXPECT_EQ(bigger->background()->size(), QSize(960, 690));
    EXPECT_TRUE(bigger->size_items()[1]->isChecked());
    EXPECT_EQ(read_preferences().table_scale, 1.5);
    QFile prefs(preferences_file_path());
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_EQ(prefs.readAll(), QByteArray("table size = 150 %\n"));
    // The settings file keeps its own lines only.
    EXPECT_FALSE(fx.read_file(QStringLiteral("jkv.INI")).contains("150"));

    bigger->larger_item()->trigger(); // Ctrl+Plus: 200 %
    ProgramFixture::flush();
    TableWindow* biggest = fx.only_table();
    ASSERT_NE(biggest, nullptr);
    EXPECT_EQ(biggest->background()->size(), QSize(1280, 920));
    EXPECT_FALSE(biggest->larger_item()->isEnabled());
    EXPECT_EQ(biggest->larger_item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(biggest->smaller_item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    biggest->smaller_item()->trigger();
    ProgramFixture::flush();
    ASSERT_NE(fx.only_table(), nullptr);
    EXPECT_EQ(fx.only_table()->background()->size(), QSize(960, 690));
    fx.close(fx.only_table());
}

// At every table, roulette's layout as the card tables' areas: a wager out keeps the size.
TEST(ViewMenu, TheSizeStaysWhileAWagerIsOnTheTable) {
    TableScaleGuard guard;
    set_table_scale(1.0);
    ProgramFixture fx;
    for (const QString& id : kTableIds) {
        SCOPED_TRACE(id.toStdString());
        TableWindow* t = fx.open(id);
        ASSERT_NE(t, nullptr);
        driver(id).wager(fx, *t);
        QSignalSpy said(t, &TableWindow::announced);
        t->size_items()[2]->trigger();
        ProgramFixture::flush();
        ASSERT_EQ(fx.only_table(), t);
        EXPECT_EQ(table_scale(), 1.0);
        EXPECT_TRUE(t->size_items()[0]->isChecked());
        ASSERT_EQ(said.count(), 1);
        EXPECT_EQ(said.at(0).at(0).toString(),
                  QStringLiteral("The table size can be changed between games."));
        EXPECT_EQ(driver(id).staked(*t), Money::dollars(driver(id).wager_dollars));
        fx.close(t);
    }
}

TEST(ViewMenu, TheFirstStartTakesTheSizeThatFitsAndALaterOneTheSizeKept) {
    TableScaleGuard guard;
    ProgramFixture fx;
    set_table_scale(2.0);
    apply_table_size_preference(); // no preferences yet: what fits the 800 x 600 screen
    EXPECT_EQ(table_scale(), 1.0);
    ASSERT_TRUE(write_preferences(Preferences{1.5}, nullptr));
    apply_table_size_preference();
    EXPECT_EQ(table_scale(), 1.5);
}

} // namespace
} // namespace jkv::testing

namespace jkv::testing {
namespace {

// The window around a table, dragged to another size.
struct DraggedWindow {
    TableScaleGuard guard;
    ProgramFixture fx;
    TableWindow* table = nullptr;
    TableFrame* frame = nullptr;

    explicit DraggedWindow(const QString& id) {
        set_table_scale(1.0);
        table = fx.open(id);
        frame = table ? table_frame(table) : nullptr;
    }
    int bars() const { return table->height() - table->background()->height(); }
    // The edge let go at a client area of that size; the edge then stays still.
    void drag_to(QSize client) {
        frame->resize(client.width(), client.height() + bars());
        settle();
    }
    void settle() {
        fx.clock.advance(TableFrame::kSettleMs);
        ProgramFixture::flush();
        table = fx.only_table();
    }
};

TEST(DraggedWindow, TheTableOpensAgainAtTheSizeThatFitsInTheSameWindow) {
    DraggedWindow d(QStringLiteral("form50"));
    ASSERT_NE(d.frame, nullptr);
    const QPointer<TableFrame> frame = d.frame;
    const QPointer<TableWindow> before = d.table;
    // 835 x 600 fits 130 % (832 x 598) and no more.
    d.drag_to({835, 600});
    ASSERT_TRUE(frame);
    EXPECT_FALSE(before);
    ASSERT_NE(d.table, nullptr);
    EXPECT_EQ(table_frame(d.table), frame.data());
    EXPECT_EQ(table_scale(), 1.3);
    EXPECT_EQ(d.table->background()->size(), QSize(832, 598));
    // Centred, with what is left on both sides.
    EXPECT_EQ(d.table->x(), 1);
    EXPECT_EQ(read_preferences().table_scale, 1.3);
    for (QAction* a : d.table->size_items())
        EXPECT_FALSE(a->isChecked());
    // What is left around the table shows the table's colour; the menu bar keeps its own.
    const QImage shown = frame->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, shown.height() / 2), d.table->surround_colour());
    EXPECT_EQ(d.table->menuBar()->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));

    // A small move of the edge opens nothing.
    const QPointer<TableWindow> at_130 = d.table;
    d.drag_to({837, 601});
    EXPECT_EQ(d.table, at_130.data());
    // Smaller than 100 % the window cannot go.
    d.frame->resize(100, 100);
    EXPECT_GE(d.frame->width(), 640);
    EXPECT_GE(d.frame->height(), 460 + d.bars());
    d.settle();
    EXPECT_EQ(table_scale(), 1.0);
    ASSERT_NE(d.table, nullptr);
    EXPECT_EQ(d.table->background()->size(), QSize(640, 460));
    d.fx.close(d.table);
    // The window goes with its table.
    ProgramFixture::flush();
    EXPECT_FALSE(frame);
}

TEST(DraggedWindow, ASizeChosenInTheViewMenuGivesTheWindowTheTablesSize) {
    DraggedWindow d(QStringLiteral("form10"));
    ASSERT_NE(d.frame, nullptr);
    d.drag_to({900, 700});
    ASSERT_NE(d.table, nullptr);
    EXPECT_EQ(table_scale(), 1.4);
    d.table->size_items()[1]->trigger(); // 150 %
    ProgramFixture::flush();
    d.table = d.fx.only_table();
    ASSERT_NE(d.table, nullptr);
    EXPECT_EQ(table_frame(d.table), d.frame);
    EXPECT_EQ(d.frame->size(), d.table->size());
    EXPECT_EQ(d.table->background()->size(), QSize(960, 690));
    d.settle();
    EXPECT_EQ(table_scale(), 1.5);
    d.fx.close(d.table);
}

// At every table: the table keeps its size, centred, while a wager is out, and takes the new
// size once the game is over.
TEST(DraggedWindow, AGameUnderWayKeepsItsSizeUntilItIsOver) {
    for (const QString& id : kTableIds) {
        SCOPED_TRACE(id.toStdString());
        DraggedWindow d(id);
        ASSERT_NE(d.frame, nullptr);
        const TableDriver& driver_of = driver(id);
        driver_of.wager(d.fx, *d.table);
        const QPointer<TableWindow> playing = d.table;
        d.drag_to({1000, 800});
        ASSERT_EQ(d.table, playing.data());
        EXPECT_EQ(table_scale(), 1.0);
        EXPECT_EQ(d.frame->waiting_scale(), 1.56);
        EXPECT_EQ(d.table->pos(), QPoint((d.frame->width() - 640) / 2,
                                         (d.frame->height() - d.table->height()) / 2));
        EXPECT_EQ(driver_of.staked(*d.table), Money::dollars(driver_of.wager_dollars));
        driver_of.play(d.fx, *d.table);
        d.settle();
        ASSERT_NE(d.table, nullptr);
        EXPECT_NE(d.table, playing.data());
        EXPECT_EQ(table_scale(), 1.56);
        EXPECT_EQ(d.frame->waiting_scale(), std::nullopt);
        EXPECT_EQ(d.table->background()->size(), QSize(998, 718));
        d.fx.close(d.table);
    }
}

TEST(DraggedWindow, FullScreenIsAViewCommandOfItsOwnKey) {
    DraggedWindow d(QStringLiteral("form40"));
    ASSERT_NE(d.frame, nullptr);
    QAction* item = d.table->full_screen_item();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(d.table->view_menu()->actions().contains(item));
    EXPECT_TRUE(item->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)));
    EXPECT_FALSE(item->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    // Its letter is its own in the View menu.
    int f = 0;
    for (QAction* a : d.table->view_menu()->actions())
        f += a->text().contains(QLatin1String("&F"), Qt::CaseInsensitive) ? 1 : 0;
    EXPECT_EQ(f, 1);
    item->trigger();
    EXPECT_TRUE(d.frame->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(item->isChecked());
    d.settle();
    ASSERT_NE(d.table, nullptr);
    EXPECT_TRUE(d.table->full_screen_item()->isChecked());
    d.table->full_screen_item()->trigger();
    EXPECT_FALSE(d.frame->windowState() & Qt::WindowFullScreen);
    d.fx.close(d.table);
}

} // namespace
} // namespace jkv::testing
