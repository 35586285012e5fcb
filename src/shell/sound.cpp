#include "shell/sound.h"

#include "shell/data_files.h"
#include "shell/services.h"
#include "shell/shared_state.h"

// Interim version; the complete sound cues replace it.
namespace jkv {
namespace {
bool g_wave_output = false;
}
void open_sound_device() { g_wave_output = services().sound->open(); }
bool wave_output_present() { return g_wave_output; }
void play_sound(const QString& name) {
    if (!shared().Sound_Active)
        return;
    const QString file = name.isEmpty() ? QString() : data_file(name + ".wav");
    game_clock().wait_until([&] { return services().sound->try_start(file); }, Pump::All);
}
void play_pending() {
    if (shared().Pending_Sound.isEmpty())
        return;
    const QString name = shared().Pending_Sound.trimmed();
    const QString file = name.isEmpty() ? QString() : data_file(name + ".wav");
    game_clock().wait_until([&] { return services().sound->try_start(file); }, Pump::All);
    shared().Pending_Sound.clear();
}
} // namespace jkv
