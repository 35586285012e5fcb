#include "shell/real_services.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace jkv {

namespace {

using SteadyTime = std::chrono::steady_clock;

constexpr int kChannel = 0;
constexpr int kDefaultToneMs = 150;
// A cue still "playing" this long after its end means the device has stopped consuming sound.
constexpr auto kStuckGrace = std::chrono::milliseconds(2000);

void put_u16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put_u16(out, v & 0xFFFF);
    put_u16(out, v >> 16);
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The tone a cue without a playable file sounds: a short 880 Hz beep, faded at both ends, as a
// mono 16-bit wave file in memory.
std::vector<std::uint8_t> default_tone_wave() {
    constexpr int rate = 22050;
    constexpr int samples = rate * kDefaultToneMs / 1000;
    constexpr int fade = rate * 10 / 1000;
    std::vector<std::uint8_t> wave;
    put_tag(wave, "RIFF");
    put_u32(wave, 36 + samples * 2);
    put_tag(wave, "WAVE");
    put_tag(wave, "fmt ");
    put_u32(wave, 16);
    put_u16(wave, 1); // PCM
    put_u16(wave, 1); // mono
    put_u32(wave, rate);
    put_u32(wave, rate * 2); // bytes a second
    put_u16(wave, 2);        // bytes a frame
    put_u16(wave, 16);       // bits a sample
    put_tag(wave, "data");
    put_u32(wave, samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double envelope = std::min({1.0, i / double(fade), (samples - 1 - i) / double(fade)});
        const double v = 0.4 * envelope * std::sin(2.0 * std::numbers::pi * 880.0 * i / rate);
        put_u16(wave,
                static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    return wave;
}

// SDL2_mixer on one channel. A cue is refused while the channel still plays; a finished cue's
// sound is freed before the next one starts.
class DeviceSound final : public SoundOutput {
  public:
    ~DeviceSound() override {
        if (!opened_)
            return;
        Mix_HaltChannel(-1);
        free_finished();
        if (tone_)
            Mix_FreeChunk(tone_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    }

    bool open() override {
        if (!tried_) {
            tried_ = true;
            opened_ = open_device();
        }
        check_device();
        return opened_ && !lost_;
    }

    bool try_start(const QString& file) override {
        if (!open())
            return true; // no device: nothing sounds and nobody waits
        if (channel_busy())
            return false;
        free_finished();
        Mix_Chunk* chunk = load(file);
        const bool own = chunk != nullptr;
        if (!chunk)
            chunk = tone_;
        if (!chunk || Mix_PlayChannel(kChannel, chunk, 0) < 0) {
            if (own)
                Mix_FreeChunk(chunk);
            return true;
        }
        playing_ = own ? chunk : nullptr;
        ends_ = SteadyTime::now() + length_of(chunk);
        return true;
    }

    bool is_playing() override { return open() && channel_busy(); }

  private:
    bool open_device() {
        SDL_SetMainReady();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Jackvale");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Jackvale cues");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0)
            return false;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
            return false;
        }
        Mix_AllocateChannels(1);
        Mix_QuerySpec(&frequency_, &format_, &channels_);
        const std::vector<std::uint8_t> wave = default_tone_wave();
        tone_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
        return true;
    }

    // The audio server going away is reported as a removed output device.
    void check_device() {
        if (!opened_ || lost_)
            return;
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEADDED,
                              SDL_AUDIODEVICEREMOVED) > 0) {
            if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture)
                lose_device();
        }
    }

    void lose_device() {
        lost_ = true;
        Mix_HaltChannel(-1);
        free_finished();
    }

    bool channel_busy() {
        if (!Mix_Playing(kChannel))
            return false;
        if (SteadyTime::now() > ends_ + kStuckGrace) {
            lose_device();
            return false;
        }
        return true;
    }

    Mix_Chunk* load(const QString& file) const {
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return nullptr;
        return Mix_LoadWAV(QFile::encodeName(file).constData());
    }

    std::chrono::milliseconds length_of(const Mix_Chunk* chunk) const {
        const int bytes_per_frame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
        if (bytes_per_frame <= 0 || frequency_ <= 0)
            return std::chrono::milliseconds(0);
        const auto frames = static_cast<std::int64_t>(chunk->alen) / bytes_per_frame;
        return std::chrono::milliseconds(frames * 1000 / frequency_);
    }

    void free_finished() {
        if (playing_ && !Mix_Playing(kChannel)) {
            Mix_FreeChunk(playing_);
            playing_ = nullptr;
        }
    }

    bool tried_ = false;
    bool opened_ = false;
    bool lost_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    Mix_Chunk* tone_ = nullptr;
    Mix_Chunk* playing_ = nullptr;
    SteadyTime::time_point ends_{};
};

} // namespace

std::unique_ptr<SoundOutput> make_device_sound() {
    return std::make_unique<DeviceSound>();
}

} // namespace jkv
