// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cues themselves are started by the steps of steps.h (cue, pending_cue).

namespace jkv {

// Opens the audio device through the sound service (once; later calls change nothing).
void open_sound_device();
// The wave-output test: true when the audio device opened and is still there (or is still
// opening).
bool wave_output_present();
// From now on a press of a mouse button or a key in any window, with Sounds on, tells the sound
// service that a cue is likely (SoundOutput::expect_cue): most cues answer a press.
void expect_cues_on_presses();

} // namespace jkv
