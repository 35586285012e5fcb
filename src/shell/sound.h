#pragma once

// The cues themselves are started by the steps of steps.h (cue, pending_cue).

namespace jkv {

// Opens the audio device through the sound service (once; later calls change nothing).
void open_sound_device();
// The wave-output test: true when the audio device opened and is still there (or is still
// opening).
bool wave_output_present();

} // namespace jkv
