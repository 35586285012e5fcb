// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <chrono>
#include <functional>
#include <optional>

namespace jkv {

// How the device sound behaves in time, and what it tells an observer.
struct DeviceSoundOptions {
    // A first open that has not answered by then counts as no device; a later answer still turns
    // sound on.
    std::chrono::milliseconds open_deadline{1000};
    // While silent the device is paused: nothing is mixed, and the next cue starts at the
    // stream's next block, but SDL still hands the server silence. Set, the stream is closed this
    // long after the last cue ended, so that neither works; a reopen takes about 19 ms on a
    // PulseAudio null sink, which a press saves by opening it ahead (expect_cue).
    std::optional<std::chrono::milliseconds> close_after;
    // How long destruction waits for the background thread (stuck on a dead server, it is left).
    std::chrono::milliseconds exit_wait{300};
    // Called on the audio thread when a started cue's first samples are mixed, with how many
    // blocks the stream had mixed before them (0 when the cue opened the stream).
    std::function<void(int)> cue_sounding;
    // Called on the audio thread when the server has taken the block that carries a started cue's
    // first samples (the stream mixes its next block).
    std::function<void()> cue_taken;
    // Called on the sound thread when the output stream opens (true) or closes (false).
    std::function<void(bool)> stream_changed;
};

// How the program's own device sound behaves.
DeviceSoundOptions program_sound_options();
// The sound service on the real audio device (SDL2_mixer, one cue at a time): a thread of its own
// opens, starts and closes, and SDL's audio callback only copies the cue, never waiting.
std::unique_ptr<SoundOutput> make_device_sound(DeviceSoundOptions options = {});
// The prompts as the player sees them: Qt's input and message boxes, at the table size.
std::unique_ptr<Prompts> make_dialog_prompts();
// The program's own help viewer window.
std::unique_ptr<HelpViewer> make_help_viewer();

} // namespace jkv
