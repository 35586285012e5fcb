// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time used by one whole spin of the roulette wheel on the real clock (about 14 s), and the
// time from closing the window in the middle of a spin to the window being gone, against closing
// a window with no spin running.
#include "roulette/bet_menu.h"
#include "roulette/roulette_window.h"
#include "shell/services.h"
#include "shell/shared_state.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

using jkv::roulette::RouletteWindow;

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A shown window with a $50 bet on 17.
RouletteWindow* window_with_a_bet() {
    static jkv::Player player;
    auto* window = new RouletteWindow(player);
    window->show();
    QApplication::processEvents();
    window->findChild<jkv::roulette::BetMenu*>(QStringLiteral("M_Bet"))->item_for(17)->trigger();
    return window;
}

void spin(RouletteWindow* window) {
    window->findChild<QAction*>(QStringLiteral("M_Spin"))->trigger();
}

// Milliseconds from close() to the window's deletion, after `after_ms` of the spin (none: no
// spin at all).
double close_to_gone_ms(int after_ms) {
    RouletteWindow* window = window_with_a_bet();
    QEventLoop loop;
    QElapsedTimer since_close;
    double gone_ms = -1;
    QObject::connect(window, &QObject::destroyed, &loop, [&] {
        gone_ms = since_close.nsecsElapsed() / 1e6;
        loop.quit();
    });
    if (after_ms >= 0)
        spin(window);
    QTimer::singleShot(std::max(after_ms, 0), window, [&] {
        since_close.start();
        window->close();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit); // not reached when all goes well
    loop.exec();
    return gone_ms;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    jkv::install_services(jkv::real_services());
    jkv::shared().Data_Dir = QStringLiteral(JKV_DATA_DIR "/");

    RouletteWindow* window = window_with_a_bet();
    QEventLoop loop;
    QElapsedTimer wall;
    double wheel_cpu = 0;
    double wheel_seconds = 0;
    double cpu0 = 0;
    QObject::connect(window, &jkv::TableWindow::announced, [&] {
        wheel_cpu = cpu_seconds() - cpu0;
        wheel_seconds = wall.elapsed() / 1000.0;
    });
    wall.start();
    cpu0 = cpu_seconds();
    spin(window);
    // The spin ends by clearing the layout: its one chip goes.
    QObject::connect(window->chips().coin(100), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpu_seconds() - cpu0;
    const double seconds = wall.elapsed() / 1000.0;
    std::printf("wheel turning: %.2f s wall, %.3f s CPU, %.2f %% of one core\n", wheel_seconds,
                wheel_cpu, 100.0 * wheel_cpu / wheel_seconds);
    std::printf("whole spin with the announcement: %.2f s wall, %.3f s CPU, %.2f %% of one core\n",
                seconds, cpu, 100.0 * cpu / seconds);
    window->close();
    QApplication::processEvents();

    const double reference = close_to_gone_ms(-1);
    std::printf("closing with no spin: %.2f ms to gone\n", reference);
    for (int after : {100, 5000, 13900}) {
        const double ms = close_to_gone_ms(after);
        std::printf("closing %d ms into a spin: %.2f ms to gone (%.2f x the reference)\n", after,
                    ms, ms / reference);
    }
    return 0;
}
