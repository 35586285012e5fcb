// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of one process through ten changes of table size, 100 % to 200 % and back, at
// blackjack and at roulette, each time back at 100 % against the first visit at 100 %.
// Usage: jkv_size_cycle_bench [cycles] [table identifiers...]
#include "blackjack/register.h"
#include "roulette/register.h"
#include "shell/data_folders.h"
#include "shell/player.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"
#include "shell/twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The table on the screen, once the one it replaced is gone.
QWidget* settle() {
    for (int k = 0; k < 5; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<QAction*>(QStringLiteral("M_statistics")))
            return w;
    return nullptr;
}

// Chooses the size from the table's View menu, as the player does.
QWidget* choose_size(QWidget* table, const QString& caption) {
    for (QAction* a : table->findChildren<QAction*>())
        if (a->text() == caption) {
            a->trigger();
            return settle();
        }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QStringList tables;
    for (int i = 2; i < argc; ++i)
        tables << QString::fromLocal8Bit(argv[i]);
    if (tables.isEmpty())
        tables = {QStringLiteral("form1"), QStringLiteral("form50")};

    // A data folder of links to the build's files, so that the preferences written go there.
    QTemporaryDir dir;
    for (const QString& name : QDir(QStringLiteral(JKV_BENCH_DATA_DIR)).entryList(QDir::Files))
        QFile::link(QStringLiteral(JKV_BENCH_DATA_DIR "/") + name, dir.filePath(name));
    jkv::set_chosen_data_dir(dir.path() + QLatin1Char('/'));
    jkv::install_services(jkv::real_services());
    jkv::open_data_folders();
    jkv::register_blackjack_table();
    jkv::register_roulette_table();

    int status = 0;
    jkv::Player player;
    for (const QString& id : tables) {
        jkv::set_table_scale(1.0);
        jkv::show_table(id, player);
        QWidget* table = settle();
        if (!table) {
            std::fprintf(stderr, "table %s did not open\n", qPrintable(id));
            return 1;
        }
        const double first = resident_mb();
        std::printf("table %s: %.1f MB resident at the first visit at 100 %%\n", qPrintable(id),
                    first);
        for (int c = 1; c <= cycles && table; ++c) {
            table = choose_size(table, QStringLiteral("&200 %"));
            const double large = resident_mb();
            if (table)
                table = choose_size(table, QStringLiteral("&100 %"));
            const double back = resident_mb();
            std::printf("  cycle %2d: %6.1f MB at 200 %%, %6.1f MB back at 100 %% (%+6.1f MB, "
                        "x%.2f)\n",
                        c, large, back, back - first, back / first);
        }
        if (!table) {
            std::fprintf(stderr, "the size of table %s could not be changed\n", qPrintable(id));
            status = 1;
        }
        if (table) {
            table->close();
            settle();
        }
    }
    return status;
}
