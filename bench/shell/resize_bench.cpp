// SPDX-License-Identifier: GPL-3.0-or-later
// The time a table takes to open again at another size in the window that stays, after the
// window's edge was dragged, against the same change chosen in the View menu, in one process:
// 100 % to 150 % and back, each way both ways, alternating, at each table. The dragged window's
// time runs from the moment its edge has stayed still long enough (the resize plus the frame's
// wait) to the new table on the screen with the old one gone; the View menu's from the item's
// trigger.
// Usage: jkv_resize_bench [runs] [table identifiers...]
#include "baccarat/register.h"
#include "blackjack/register.h"
#include "poker/register.h"
#include "roulette/register.h"
#include "shell/data_folders.h"
#include "shell/player.h"
#include "shell/services.h"
#include "shell/table_frame.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "slots/register.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QElapsedTimer clock_;

void settle() {
    for (int k = 0; k < 5; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

jkv::TableFrame* frame_on_screen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<jkv::TableFrame*>(w); f && f->isVisible() && f->table())
            return f;
    return nullptr;
}

// The View menu's item, triggered; milliseconds until the new table is on the screen.
double choose_size(jkv::TableFrame* frame, const QString& caption) {
    for (QAction* a : frame->table()->findChildren<QAction*>())
        if (a->text() == caption) {
            const qint64 start = clock_.nsecsElapsed();
            a->trigger();
            settle();
            return static_cast<double>(clock_.nsecsElapsed() - start) / 1e6;
        }
    return -1;
}

// The window dragged to fit that size; milliseconds from the end of the settling wait (a precise
// timer of the frame's) until the new table is on the screen.
double drag_to(jkv::TableFrame* frame, double scale) {
    const QWidget* before = frame->table();
    const auto* main = qobject_cast<const QMainWindow*>(before);
    const int bars = main ? main->height() - main->centralWidget()->height() : 0;
    const qint64 start = clock_.nsecsElapsed();
    frame->resize(qRound(jkv::kTableClientWidthPx * scale),
                  qRound(jkv::kTableClientHeightPx * scale) + bars);
    QElapsedTimer waited;
    waited.start();
    while (frame->table() == before && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    settle();
    if (frame->table() == before)
        return -1;
    return static_cast<double>(clock_.nsecsElapsed() - start) / 1e6 - jkv::TableFrame::kSettleMs;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QStringList tables;
    for (int i = 2; i < argc; ++i)
        tables << QString::fromLocal8Bit(argv[i]);
    if (tables.isEmpty())
        tables = {QStringLiteral("form10"), QStringLiteral("form50"), QStringLiteral("form40"),
                  QStringLiteral("form1"), QStringLiteral("form30")};

    // A data folder of links to the build's files, so that the preferences written go there.
    QTemporaryDir dir;
    for (const QString& name : QDir(QStringLiteral(JKV_BENCH_DATA_DIR)).entryList(QDir::Files))
        QFile::link(QStringLiteral(JKV_BENCH_DATA_DIR "/") + name, dir.filePath(name));
    jkv::set_chosen_data_dir(dir.path() + QLatin1Char('/'));
    jkv::install_services(jkv::real_services());
    jkv::open_data_folders();
    jkv::register_slots_table();
    jkv::register_roulette_table();
    jkv::register_baccarat_table();
    jkv::register_blackjack_table();
    jkv::register_poker_table();
    clock_.start();

    int status = 0;
    jkv::Player player;
    std::printf("table   View menu ms   dragged ms   dragged / View (medians of %d, each way)\n",
                2 * runs);
    for (const QString& id : tables) {
        jkv::set_table_scale(1.0);
        jkv::show_table(id, player);
        settle();
        jkv::TableFrame* frame = frame_on_screen();
        if (!frame) {
            std::fprintf(stderr, "table %s did not open\n", qPrintable(id));
            return 1;
        }
        std::vector<double> menu, dragged;
        for (int r = 0; r < runs && frame; ++r) {
            menu.push_back(choose_size(frame, QStringLiteral("1&50 %")));
            menu.push_back(choose_size(frame, QStringLiteral("&100 %")));
            dragged.push_back(drag_to(frame, 1.5));
            dragged.push_back(drag_to(frame, 1.0));
        }
        if (std::count(menu.begin(), menu.end(), -1.0) ||
            std::count(dragged.begin(), dragged.end(), -1.0)) {
            std::fprintf(stderr, "table %s did not open again\n", qPrintable(id));
            status = 1;
        }
        const double m = median(menu), d = median(dragged);
        std::printf("%-6s  %12.1f  %11.1f   x%.2f\n", qPrintable(id), m, d, d / m);
        frame->close();
        settle();
    }
    return status;
}
