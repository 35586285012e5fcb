#include "shell/real_services.h"

// Placeholder until the SDL2_mixer backend lands: no device, so sound is off.
namespace jkv {
namespace {
class NoDevice final : public SoundOutput {
  public:
    bool open() override { return false; }
    bool try_start(const QString&) override { return true; }
    bool is_playing() override { return false; }
};
} // namespace
std::unique_ptr<SoundOutput> make_device_sound() { return std::make_unique<NoDevice>(); }
} // namespace jkv
