// SPDX-License-Identifier: GPL-3.0-or-later
// Key to cue: the time from the key that starts a play (Ctrl+P pulls the slot machine's arm,
// Ctrl+S spins the roulette wheel) to the window asking the sound service for the play's cue
// ("pullarm", "roullete"), on the real clock, the key sent through the window system as a
// player's is. Each play is ended by New right after its cue, and the next one starts from a
// table at rest. The slot machine is reported against roulette, measured in the same run.
// With "device" the cues go to the real audio device as the program has it, and the time to
// their first samples mixed is reported too (run under scripts/with-audio.sh; each cue plays out
// before the next play).
// Usage: jkv_key_to_cue_bench [plays] [device]   (QT_QPA_PLATFORM=offscreen)
#include "chips/table_window.h"
#include "roulette/bet_menu.h"
#include "roulette/roulette_window.h"
#include "shell/player.h"
#include "shell/real_services.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "slots/slot_machine_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

using SteadyTime = std::chrono::steady_clock;

std::atomic<SteadyTime::rep> g_sounding{0};
std::atomic<int> g_soundings{0};

// The sound service the windows use: it notes when each play's cue was asked for, and hands it
// to the real device when there is one (whose audio thread notes its first samples mixed);
// without one it is always free.
class NotedSound final : public jkv::SoundOutput {
  public:
    explicit NotedSound(std::unique_ptr<jkv::SoundOutput> device) : device_(std::move(device)) {
        if (device_)
            connect(device_.get(), &SoundOutput::cue_ended, this, &SoundOutput::cue_ended);
    }
    bool open() override { return !device_ || device_->open(); }
    bool try_start(const QString& file) override {
        if (device_ && !device_->try_start(file))
            return false;
        if (QFileInfo(file).completeBaseName() == awaited) {
            asked_at = SteadyTime::now();
            soundings_before = g_soundings.load();
        }
        return true;
    }
    bool is_playing() override { return device_ && device_->is_playing(); }
    bool answered() override { return !device_ || device_->answered(); }
    void expect_cue() override {
        if (device_)
            device_->expect_cue();
    }
    bool on_device() const { return device_ != nullptr; }
    QString awaited;
    std::optional<SteadyTime::time_point> asked_at;
    int soundings_before = 0;

  private:
    std::unique_ptr<jkv::SoundOutput> device_;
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
    std::unique_ptr<jkv::PendingWait>
    ask_choice(QWidget*, const QString&, const QString&, const QStringList&,
               std::function<void(std::optional<int>)> answered) override {
        answered(std::nullopt);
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

struct Timing {
    double asked = -1;   // key to the cue asked for
    double sounding = 0; // key to its first samples mixed (on the device only)
};

double ms_since(SteadyTime::time_point from, SteadyTime::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Sends the key to the window: how long until the cue was asked for, and until it sounded.
Timing key_to_cue(jkv::TableWindow& w, NotedSound& sound, const QString& cue, Qt::Key key) {
    sound.awaited = cue;
    sound.asked_at.reset();
    const SteadyTime::time_point pressed = SteadyTime::now();
    QTest::keyClick(w.windowHandle(), key, Qt::ControlModifier);
    QElapsedTimer limit;
    limit.start();
    while (!sound.asked_at && limit.elapsed() < 5000)
        QApplication::processEvents();
    Timing t;
    if (sound.asked_at) {
        t.asked = ms_since(pressed, *sound.asked_at);
        while (sound.on_device() && g_soundings.load() == sound.soundings_before &&
               limit.elapsed() < 5000)
            QApplication::processEvents();
        if (sound.on_device())
            t.sounding =
                ms_since(pressed, SteadyTime::time_point(SteadyTime::duration(g_sounding.load())));
    }
    w.new_item()->trigger(); // ends the play where it waits
    // The cue plays out before the next play.
    while (sound.is_playing() && limit.elapsed() < 30000)
        settle(5);
    settle(50);
    return t;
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
    std::vector<double> ms, sounding_ms;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    jkv::Services services = jkv::real_services();
    const bool on_device = argc > 2 && QByteArray(argv[2]) == "device";
    std::unique_ptr<jkv::SoundOutput> device;
    if (on_device) {
        jkv::DeviceSoundOptions options = jkv::program_sound_options();
        options.cue_sounding = [](int) {
            g_sounding.store(SteadyTime::now().time_since_epoch().count());
            ++g_soundings;
        };
        device = jkv::make_device_sound(std::move(options));
        device->open();
        QElapsedTimer waited;
        waited.start();
        while (!device->answered() && waited.elapsed() < 10000)
            settle(10);
        if (!device->open()) {
            std::fprintf(stderr, "no audio device: run under scripts/with-audio.sh\n");
            return 1;
        }
    }
    auto noted = std::make_unique<NotedSound>(std::move(device));
    NotedSound& sound = *noted;
    services.sound = std::move(noted);
    services.prompts = std::make_unique<ReadyPrompts>();
    jkv::install_services(std::move(services));
    jkv::shared().Data_Dir = QStringLiteral(JKV_BENCH_DATA_DIR "/");
    jkv::expect_cues_on_presses(); // as the program does: a press readies the device
    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    jkv::Player player;
    auto* machine = new jkv::slot_machine::SlotMachineWindow(player);
    auto* roulette = new jkv::roulette::RouletteWindow(player);
    Table tables[] = {
        {"slot machine pull",
         machine,
         QStringLiteral("pullarm"),
         Qt::Key_P,
         [machine] {
             machine->add_wager(machine->coin_slot(), jkv::Money::dollars(10),
                                jkv::WagerSource::Typed);
         },
         {},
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
         {},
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
            const Timing timing = key_to_cue(*t.window, sound, t.cue, t.key);
            if (timing.asked < 0) {
                std::printf("%s: the key asked for no cue\n", t.name);
                return 1;
            }
            t.ms.push_back(timing.asked);
            t.sounding_ms.push_back(timing.sounding);
        }
    }
    for (const Table& t : tables)
        std::printf("%-18s key to cue, median of %d: %.2f ms (best %.2f ms)\n", t.name, plays,
                    median(t.ms), *std::min_element(t.ms.begin(), t.ms.end()));
    const double roulette_ms = median(tables[1].ms);
    std::printf("slot machine / roulette, key to cue asked for: %.2f\n",
                roulette_ms > 0 ? median(tables[0].ms) / roulette_ms : 0.0);
    if (sound.on_device()) {
        for (const Table& t : tables)
            std::printf("%-18s key to first samples mixed, median: %.2f ms (best %.2f ms)\n",
                        t.name, median(t.sounding_ms),
                        *std::min_element(t.sounding_ms.begin(), t.sounding_ms.end()));
        const double roulette_sounding = median(tables[1].sounding_ms);
        std::printf("slot machine / roulette, key to first samples mixed: %.2f\n",
                    roulette_sounding > 0 ? median(tables[0].sounding_ms) / roulette_sounding
                                          : 0.0);
    }
    delete machine;
    delete roulette;
    return 0;
}
