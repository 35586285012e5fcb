#pragma once

#include "shell/services.h"

namespace jkv {

// The sound service on the real audio device (SDL2_mixer, one channel).
std::unique_ptr<SoundOutput> make_device_sound();
// The program's own help viewer window.
std::unique_ptr<HelpViewer> make_help_viewer();

} // namespace jkv
