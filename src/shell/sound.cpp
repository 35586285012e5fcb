#include "shell/sound.h"

#include "shell/data_files.h"
#include "shell/services.h"
#include "shell/shared_state.h"

namespace jkv {

namespace {

QString cue_file(const QString& name) {
    return name.isEmpty() ? QString() : data_file(name + QStringLiteral(".wav"));
}

// Tries until the sound service takes the cue: while an earlier cue sounds it refuses, and the
// caller waits with the windows alive.
void start_cue(const QString& file) {
    game_clock().wait_until([&] { return services().sound->try_start(file); }, Pump::All);
}

QString without_leading_blanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace

void open_sound_device() {
    services().sound->open();
}

bool wave_output_present() {
    return services().sound->open();
}

void play_sound(const QString& name) {
    if (!shared().Sound_Active)
        return;
    start_cue(cue_file(name));
}

void play_pending() {
    if (shared().Pending_Sound.isEmpty())
        return;
    start_cue(cue_file(without_leading_blanks(shared().Pending_Sound)));
    shared().Pending_Sound.clear();
}

} // namespace jkv
