// Processor time that the program's waits take on the real clock: a busy wait and a pause of one
// second each, with the event pump running and no events to handle.
#include "shell/services.h"

#include <QApplication>
#include <cstdio>
#include <sys/resource.h>

namespace {
double cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    jkv::install_services(jkv::real_services());
    for (const auto& [name, mode] : {std::pair{"busy wait (paint only)", jkv::Pump::PaintOnly},
                                     std::pair{"pause (all events)", jkv::Pump::All}}) {
        const qint64 t0 = jkv::game_clock().now_ms();
        const double c0 = cpu_ms();
        jkv::game_clock().wait_ms(1000, mode);
        const double cpu = cpu_ms() - c0;
        const qint64 wall = jkv::game_clock().now_ms() - t0;
        std::printf("%-24s wall %5lld ms  cpu %6.1f ms  (%.1f %% of a core)\n", name,
                    static_cast<long long>(wall), cpu, 100.0 * cpu / wall);
    }
    return 0;
}
