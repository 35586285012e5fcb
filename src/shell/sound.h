#pragma once

#include <QString>

namespace jkv {

// Opens the audio device through the sound service (once; later calls change nothing).
void open_sound_device();
// The wave-output test: true when the audio device opened and is still there.
bool wave_output_present();
// Queues one cue: waits (events going on) until no earlier cue is sounding, then starts it.
void play_sound(const QString& name);
// Plays Pending_Sound (without its leading blanks) and clears it.
void play_pending();

} // namespace jkv
