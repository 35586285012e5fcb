#include "shell/sound.h"

#include "shell/services.h"

namespace jkv {

void open_sound_device() {
    services().sound->open();
}

bool wave_output_present() {
    return services().sound->open();
}

} // namespace jkv
