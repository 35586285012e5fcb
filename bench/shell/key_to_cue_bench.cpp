// Key to cue: the time from the key that starts a play (Ctrl+P pulls the slot machine's arm,
// Ctrl+S spins the roulette wheel) to the window asking the sound service for the play's cue
// ("pullarm", "roullete"), on the real clock, the key sent through the window system as a
// player's is. Each play is ended by New right after its cue, and the next one starts from a
// table at rest. The slot machine is reported against roulette, measured in the same run.
// Usage: jkv_key_to_cue_bench [plays]   (QT_QPA_PLATFORM=offscreen)
#include "chips/table_window.h"
#include "roulette/bet_menu.h"
#include "roulette/roulette_window.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "slots/slot_machine_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

using SteadyTime = std::chrono::steady_clock;

// A device that is always free: it notes when each cue was asked for.
class NotedSound final : public jkv::SoundOutput {
  public:
    bool open() override { return true; }
    bool try_start(const QString& file) override {
        if (QFileInfo(file).completeBaseName() == awaited)
            asked_at = SteadyTime::now();
        return true;
    }
    bool is_playing() override { return false; }
    QString awaited;
    std::optional<SteadyTime::time_point> asked_at;
};

class ReadyPrompts final : public jkv::Prompts {
  public:
    std::unique_ptr<jkv::PendingWait>
    ask_input(QWidget*, const QString&, const QString&, const QString&,
              std::function<void(std::optional<QString>)> answered) override {
        answered(std::nullopt);
        return nullptr;
    }
    std::unique_ptr<jkv::PendingWait> ask_yes_no(QWidget*, const QString&, const QString&,
                                                 std::function<void(bool)> answered) override {
        answered(false);
        return nullptr;
    }
    std::unique_ptr<jkv::PendingWait> show_error(const QString&, const QString&,
                                                 std::function<void()> acknowledged) override {
        acknowledged();
        return nullptr;
    }
};

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Sends the key to the window and gives the milliseconds until the cue was asked for.
double key_to_cue(jkv::TableWindow& w, NotedSound& sound, const QString& cue, Qt::Key key) {
    sound.awaited = cue;
    sound.asked_at.reset();
    const SteadyTime::time_point pressed = SteadyTime::now();
    QTest::keyClick(w.windowHandle(), key, Qt::ControlModifier);
    QElapsedTimer limit;
    limit.start();
    while (!sound.asked_at && limit.elapsed() < 5000)
        QApplication::processEvents();
    const double ms =
        sound.asked_at
            ? std::chrono::duration<double, std::milli>(*sound.asked_at - pressed).count()
            : -1;
    w.new_item()->trigger(); // ends the play where it waits
    settle(50);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Table {
    const char* name;
    jkv::TableWindow* window;
    QString cue;
    Qt::Key key;
    std::function<void()> wager;
    std::vector<double> ms;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    jkv::Services services = jkv::real_services();
    auto noted = std::make_unique<NotedSound>();
    NotedSound& sound = *noted;
    services.sound = std::move(noted);
    services.prompts = std::make_unique<ReadyPrompts>();
    jkv::install_services(std::move(services));
    jkv::shared().Data_Dir = QStringLiteral(JKV_BENCH_DATA_DIR "/");
    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    auto* machine = new jkv::slot_machine::SlotMachineWindow;
    auto* roulette = new jkv::roulette::RouletteWindow;
    Table tables[] = {
        {"slot machine pull",
         machine,
         QStringLiteral("pullarm"),
         Qt::Key_P,
         [machine] {
             machine->add_wager(machine->coin_slot(), jkv::Money::dollars(10),
                                jkv::WagerSource::Typed);
         },
         {}},
        {"roulette spin",
         roulette,
         QStringLiteral("roullete"),
         Qt::Key_S,
         [roulette] {
             roulette->findChild<jkv::roulette::BetMenu*>(QStringLiteral("M_Bet"))
                 ->item_for(17)
                 ->trigger();
         },
         {}},
    };
    // Alternating, so that both see the same state of the machine.
    for (int i = 0; i < plays; ++i) {
        for (Table& t : tables) {
            t.window->show();
            t.window->raise();
            t.window->activateWindow();
            settle(i == 0 ? 1000 : 20); // the opening cue, the first frame
            t.wager();
            settle(10);
            const double ms = key_to_cue(*t.window, sound, t.cue, t.key);
            if (ms < 0) {
                std::printf("%s: the key asked for no cue\n", t.name);
                return 1;
            }
            t.ms.push_back(ms);
        }
    }
    for (const Table& t : tables)
        std::printf("%-18s key to cue, median of %d: %.2f ms (best %.2f ms)\n", t.name, plays,
                    median(t.ms), *std::min_element(t.ms.begin(), t.ms.end()));
    const double roulette_ms = median(tables[1].ms);
    std::printf("slot machine / roulette: %.2f\n",
                roulette_ms > 0 ? median(tables[0].ms) / roulette_ms : 0.0);
    delete machine;
    delete roulette;
    return 0;
}
