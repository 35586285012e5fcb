// SPDX-License-Identifier: GPL-3.0-or-later
// Processor time of whole slot machine pulls on the real clock: a losing pull (arm hold, reels)
// and a winning one (also the message, the win pause and the tray pause), each against the same
// window idling for as long, in the same process.
#include "shell/random_source.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "slots/outcome.h"
#include "slots/slot_machine_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <sys/resource.h>

namespace {

double cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The real clock with scripted draws, so that each run plays the outcome it names.
class ScriptedRandom final : public jkv::RandomSource {
  public:
    double next() override {
        if (script.empty())
            return 0.5;
        const double r = script.front();
        script.pop_front();
        return r;
    }
    void reseed() override {}
    void push_upto(int n, int v) { script.push_back(static_cast<double>(v) / n); }
    std::deque<double> script;
};

struct Run {
    double wall_ms = 0;
    double cpu_ms = 0;
    double percent() const { return wall_ms > 0 ? 100 * cpu_ms / wall_ms : 0; }
};

// Runs the event loop until done() holds, looking every 100 ms.
Run run_until(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer look;
    look.setInterval(100);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QElapsedTimer wall;
    const double cpu0 = cpu_ms();
    wall.start();
    look.start();
    loop.exec();
    return {static_cast<double>(wall.elapsed()), cpu_ms() - cpu0};
}

Run pull(jkv::slot_machine::SlotMachineWindow& w, ScriptedRandom& random, int r) {
    namespace sm = jkv::slot_machine;
    random.push_upto(sm::kOutcomeDraw, r);
    if (const int n = sm::second_draw_range(r))
        random.push_upto(n, 0);
    for (int delay : {0, 2, 5})
        random.push_upto(5, delay);
    w.add_wager(w.coin_slot(), jkv::Money::dollars(10), jkv::WagerSource::Typed);
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpu_ms();
    w.pull();
    run_until([&] { return !w.step_running(); });
    return {static_cast<double>(wall.elapsed()), cpu_ms() - cpu0};
}

Run idle(double ms) {
    QElapsedTimer wall;
    wall.start();
    return run_until([&] { return wall.elapsed() >= ms; });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    jkv::Services services = jkv::real_services();
    auto scripted = std::make_unique<ScriptedRandom>();
    ScriptedRandom& random = *scripted;
    services.random = std::move(scripted);
    jkv::install_services(std::move(services));
    jkv::shared().Data_Dir = QStringLiteral(JKV_DATA_DIR "/");
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;

    jkv::Player player;
    auto* w = new jkv::slot_machine::SlotMachineWindow(player);
    w->show();
    idle(1500); // the window settles, the opening cue ends

    std::printf("sound %s\n", jkv::shared().Sound_Active ? "on" : "off");
    struct Kind {
        const char* name;
        int r;
    };
    for (const Kind kind :
         {Kind{"losing pull (three lemons)", 76}, Kind{"winning pull (three bars)", 0}}) {
        Run sum_pull, sum_idle;
        for (int i = 0; i < runs; ++i) {
            const Run p = pull(*w, random, kind.r);
            const Run q = idle(p.wall_ms);
            std::printf("%s, run %d: %.0f ms, %.1f ms CPU = %.2f %% of a core; idle as long: "
                        "%.2f %%\n",
                        kind.name, i + 1, p.wall_ms, p.cpu_ms, p.percent(), q.percent());
            sum_pull.wall_ms += p.wall_ms;
            sum_pull.cpu_ms += p.cpu_ms;
            sum_idle.wall_ms += q.wall_ms;
            sum_idle.cpu_ms += q.cpu_ms;
        }
        std::printf("%s, mean: %.2f %% of a core during the pull, %.2f %% idle, ratio %.2f\n",
                    kind.name, sum_pull.percent(), sum_idle.percent(),
                    sum_idle.cpu_ms > 0 ? sum_pull.cpu_ms / sum_idle.cpu_ms : 0.0);
    }

    // Closing the window in the middle of the spin: how long until it is gone.
    random.push_upto(jkv::slot_machine::kOutcomeDraw, 0);
    for (int delay : {0, 2, 5})
        random.push_upto(5, delay);
    w->add_wager(w->coin_slot(), jkv::Money::dollars(10), jkv::WagerSource::Typed);
    w->pull();
    idle(3000); // past the arm hold, the reels running
    bool gone = false;
    double gone_ms = 0;
    QElapsedTimer closing;
    QObject::connect(w, &QObject::destroyed, [&] {
        gone = true;
        gone_ms = closing.nsecsElapsed() / 1e6;
    });
    closing.start();
    w->close();
    run_until([&] { return gone; });
    std::printf("closed mid-spin: gone after %.1f ms\n", gone_ms);
    if (!gone)
        delete w;
    return 0;
}
