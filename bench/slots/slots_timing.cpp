// The slot machine's timing on the real clock and precise timers (run it with
// QT_QPA_PLATFORM=offscreen): how long the reels' run-up really takes against the sum of its 95
// intervals, and how much processor time the process spends during the 2150 ms arm hold.
#include "shell/services.h"
#include "shell/shared_state.h"
#include "slots/outcome.h"
#include "slots/slots_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The run-up's nominal length: the first tick after 1 ms, then each tick after the interval the
// one before set.
int nominal_run_up_ms() {
    jkv::slot_machine::SpinState s;
    int total = 1;
    for (int tick = 1; tick < 95; ++tick) {
        jkv::slot_machine::spin_step(s);
        total += jkv::slot_machine::tick_interval(s.spin_speed);
    }
    return total;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    jkv::install_services(jkv::real_services());
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const int nominal = nominal_run_up_ms();
    std::printf("run-up: nominal %d ms (sum of the 95 intervals)\n", nominal);

    double sum_run_up = 0, sum_hold_wall = 0, sum_hold_cpu = 0;
    for (int run = 0; run < runs; ++run) {
        jkv::shared().Bankroll = jkv::Money::dollars(10000);
        auto* w = new jkv::form10;
        w->show();
        app.processEvents();
        w->coin_slot().set_amount(jkv::Money::dollars(10));

        QElapsedTimer clock;
        int ticks = 0;
        qint64 started = 0, run_up_end = 0;
        QEventLoop loop;
        QObject::connect(w->Timer1.get(), &jkv::GameTimer::timeout, w, [&] {
            if (++ticks == 95) {
                run_up_end = clock.nsecsElapsed();
                w->Timer1->stop();
                loop.quit();
            }
        });
        const double cpu0 = cpu_ms();
        clock.start();
        w->pull(); // the arm hold, then Timer1 starts at 1 ms
        started = clock.nsecsElapsed();
        const double hold_cpu = cpu_ms() - cpu0;
        loop.exec();
        const double run_up = (run_up_end - started) / 1e6;
        std::printf("run %d: hold %.1f ms wall, %.1f ms CPU; run-up %.1f ms (%.2f x nominal)\n",
                    run + 1, started / 1e6, hold_cpu, run_up, run_up / nominal);
        sum_run_up += run_up;
        sum_hold_wall += started / 1e6;
        sum_hold_cpu += hold_cpu;
        delete w;
        app.processEvents();
    }
    std::printf("mean: hold %.1f ms wall, %.1f ms CPU (%.1f %% of one core); run-up %.1f ms "
                "against %d ms nominal\n",
                sum_hold_wall / runs, sum_hold_cpu / runs, 100 * sum_hold_cpu / sum_hold_wall,
                sum_run_up / runs, nominal);
    return 0;
}
