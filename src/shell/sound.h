// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cues themselves are started by the steps of steps.h (cue, pending_cue).

#include <QString>

namespace jkv {

// The wave file of the cue of that name (the data file "name.wav"): the one of the data language
// when it is there and whole, otherwise the English one, so that a cue missing or damaged in the
// player's language sounds in English. "" for no name.
QString cue_file(const QString& name);
// Whether the file at path is a wave file whose sound the player can play: its header, format
// and data chunk are there and the data is as long as the header says.
bool wave_file_intact(const QString& path);

// Opens the audio device through the sound service (once; later calls change nothing).
void open_sound_device();
// The wave-output test: true when the audio device opened and is still there (or is still
// opening).
bool wave_output_present();
// From now on a press of a mouse button or a key in any window, with Sounds on, tells the sound
// service that a cue is likely (SoundOutput::expect_cue): most cues answer a press.
void expect_cues_on_presses();

} // namespace jkv
