// SPDX-License-Identifier: GPL-3.0-or-later
// Processor time that a step's wait takes on the real clock: a one-second wait of a coroutine,
// with and without user input held, the event loop running and no events to handle. The
// reference is the same event loop idling for the same second with no step at all.
#include "shell/services.h"
#include "shell/steps.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

namespace {
double cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Runs the event loop until the step ends; processor time and wall time in milliseconds.
template <class Make> std::pair<double, qint64> measure(Make make) {
    const qint64 t0 = jkv::game_clock().now_ms();
    const double c0 = cpu_ms();
    QEventLoop loop;
    jkv::Task<> step = make();
    step.start([&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    if (!step.done())
        loop.exec();
    return {cpu_ms() - c0, jkv::game_clock().now_ms() - t0};
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    jkv::install_services(jkv::real_services());
    QWidget window;
    window.show();
    const auto idle = measure([]() -> jkv::Task<> {
        QEventLoop wait;
        QTimer::singleShot(1000, &wait, &QEventLoop::quit);
        wait.exec(); // the reference: the loop with nothing but one timer
        co_return;
    });
    const auto plain = measure([]() -> jkv::Task<> { co_await jkv::wait_ms(1000); });
    const auto held = measure([&window]() -> jkv::Task<> {
        jkv::InputHold hold(&window);
        co_await jkv::wait_ms(1000);
    });
    for (const auto& [name, m] :
         {std::pair{"idle event loop", idle}, std::pair{"step waiting", plain},
          std::pair{"step waiting, input held", held}})
        std::printf("%-26s wall %5lld ms  cpu %6.2f ms  (%.2f %% of a core)\n", name,
                    static_cast<long long>(m.second), m.first, 100.0 * m.first / m.second);
    return 0;
}
