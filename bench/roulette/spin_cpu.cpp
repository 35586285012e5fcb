// CPU time used by one whole spin of the roulette wheel on the real clock (about 14 s).
#include "roulette/bet_menu.h"
#include "roulette/form50.h"
#include "shell/services.h"
#include "shell/shared_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {
double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    jkv::install_services(jkv::real_services());
    jkv::shared().Data_Dir = QStringLiteral(JKV_DATA_DIR "/");
    auto* window = new jkv::Form50();
    window->show();
    QApplication::processEvents();
    window->bet_menu->item_for(17)->trigger();

    // The spin runs inside the call; the message window it opens closes itself after 3 s.
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpu_seconds();
    double wheel_cpu = 0;
    double wheel_seconds = 0;
    QObject::connect(window, &jkv::TableWindow::announced, [&] {
        wheel_cpu = cpu_seconds() - cpu0;
        wheel_seconds = wall.elapsed() / 1000.0;
    });
    window->start_spin();
    const double cpu = cpu_seconds() - cpu0;
    const double seconds = wall.elapsed() / 1000.0;
    std::printf("wheel turning: %.2f s wall, %.3f s CPU, %.1f %% of one core\n", wheel_seconds,
                wheel_cpu, 100.0 * wheel_cpu / wheel_seconds);
    std::printf("whole spin with the announcement: %.2f s wall, %.3f s CPU, %.1f %% of one core\n",
                seconds, cpu, 100.0 * cpu / seconds);
    window->close();
    return 0;
}
