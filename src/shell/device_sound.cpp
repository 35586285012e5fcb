// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/real_services.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace jkv {

namespace {

using SteadyTime = std::chrono::steady_clock;

constexpr int kDefaultToneMs = 150;
// The cues are generated in this format: a device opened in it plays them without conversion.
constexpr int kCueRate = 22050;
constexpr int kCueChannels = 1;
constexpr Uint16 kCueFormat = AUDIO_S16SYS;
// 5.8 ms a block at the cue rate.
constexpr int kPeriodFrames = 128;
// A cue still "playing" this long after its end means the device has stopped consuming sound.
constexpr auto kStuckGrace = std::chrono::milliseconds(2000);
// While a cue sounds, how often the sound thread looks for the device going away.
constexpr auto kDeviceCheck = std::chrono::milliseconds(100);
// A block's time, rounded up.
constexpr auto kBlock = std::chrono::milliseconds(kPeriodFrames * 1000 / kCueRate + 1);

void put_u16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put_u16(out, v & 0xFFFF);
    put_u16(out, v >> 16);
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The tone a cue without a playable file sounds: a short 880 Hz beep, faded at both ends, as a
// mono 16-bit wave file in memory.
std::vector<std::uint8_t> default_tone_wave() {
    constexpr int rate = kCueRate;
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

enum class Answer { Pending, Present, Absent };

// What the GUI thread and the sound thread share, guarded by m; what SDL's audio thread writes
// is atomic, so that its callback never takes a lock nor waits.
struct Shared {
    std::mutex m;
    std::condition_variable wake;  // the sound thread waits on it
    std::condition_variable ended; // destruction waits on it
    Answer answer = Answer::Pending;
    bool busy = false;              // a cue was taken and has not ended (waiting or sounding)
    std::optional<QString> request; // a cue taken and not started yet
    bool expected = false;          // a cue is likely soon: have the stream open
    bool let_go = false;            // sounds are off: close the stream once no cue sounds
    bool stop = false;
    bool thread_ended = false;
    QObject* owner = nullptr; // told of every change of answer; null once gone
    // Written by the audio thread.
    std::atomic<bool> cue_done{false}; // the server has taken the cue's last block
    std::atomic<int> blocks_mixed{0};  // since the stream opened
    // Set before SDL starts, read only after.
    std::function<void(int)> cue_sounding;
    std::function<void()> cue_taken;
};

// One cue's sound as the audio thread mixes it. The mixer's music hook hands it over: the mixer
// changes its hook under its own lock, so that the audio thread has let go of the feed before
// it once the hook has changed, and the feed is the audio thread's alone in between.
struct Feed {
    Shared* shared = nullptr;
    const Uint8* data = nullptr;
    Uint32 left = 0;
    bool told = false;         // the first samples were mixed
    bool take_pending = false; // the cue's first block was mixed, the next one not yet
    bool end_pending = false;  // the cue's last block was mixed, the next one not yet
};

// The mixer's music hook, so that it can be in place before the stream opens (a channel cannot):
// copies the cue into the block, which the mixer has filled with silence. It never waits: while
// nothing sounds the sound thread pauses the device, and SDL calls no hook meanwhile. A cue has
// ended once the server has taken its last block, which it tells by asking for the next one.
void feed_cue(void* data, Uint8* stream, int len) {
    auto* feed = static_cast<Feed*>(data);
    Shared& shared = *feed->shared;
    const int blocks = shared.blocks_mixed.fetch_add(1);
    if (std::exchange(feed->take_pending, false) && shared.cue_taken)
        shared.cue_taken();
    if (std::exchange(feed->end_pending, false)) {
        shared.cue_done = true;
        // Notified without the lock, which this thread never takes: the sound thread also looks
        // again after a block's time at most.
        shared.wake.notify_all();
    }
    if (feed->left == 0 || len <= 0)
        return;
    const Uint32 n = std::min(feed->left, static_cast<Uint32>(len));
    SDL_memcpy(stream, feed->data, n);
    feed->data += n;
    feed->left -= n;
    if (!std::exchange(feed->told, true)) {
        feed->take_pending = true;
        if (shared.cue_sounding)
            shared.cue_sounding(blocks);
    }
    if (feed->left == 0)
        feed->end_pending = true;
}

// The device the mixer opened: the one audio device open in the process.
SDL_AudioDeviceID opened_device() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
}

void post_update(QObject* owner);

// A cue's sound in the device's format. The mixer only plays it (allocated = 0), this owns it.
struct Sound {
    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() { SDL_free(data); }
    Mix_Chunk chunk{};
    Uint8* data = nullptr;
    bool converted = false;
};

// The device's format, as it opened.
struct DeviceFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const DeviceFormat&) const = default;
};

// A wave file's sound in the device's format, converted only when the file is in another; null
// when it cannot be read. Needs no open mixer, so that it is ready before the stream opens.
std::unique_ptr<Sound> decode(SDL_RWops* wave, const DeviceFormat& device) {
    SDL_AudioSpec source{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!wave || !SDL_LoadWAV_RW(wave, 1, &source, &samples, &length))
        return nullptr;
    SDL_AudioCVT cvt{};
    const int needed =
        SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, device.format,
                          static_cast<Uint8>(device.channels), device.frequency);
    if (needed < 0) {
        SDL_FreeWAV(samples);
        return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    if (needed == 0) {
        sound->data = samples;
    } else {
        cvt.len = static_cast<int>(length);
        cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
        if (!cvt.buf) {
            SDL_FreeWAV(samples);
            return nullptr;
        }
        SDL_memcpy(cvt.buf, samples, length);
        SDL_FreeWAV(samples);
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        sound->data = cvt.buf;
        length = static_cast<Uint32>(cvt.len_cvt);
        sound->converted = true;
    }
    sound->chunk.allocated = 0;
    sound->chunk.abuf = sound->data;
    sound->chunk.alen = length;
    sound->chunk.volume = MIX_MAX_VOLUME;
    return sound;
}

// The sound thread: owns SDL and the mixer, opens the device, starts the cues it is handed and
// closes the stream when nothing has sounded for a while.
class Player {
  public:
    Player(std::shared_ptr<Shared> shared, DeviceSoundOptions options)
        : shared_(std::move(shared)), options_(std::move(options)) {
        shared_->cue_sounding = options_.cue_sounding;
        shared_->cue_taken = options_.cue_taken;
    }

    void run() {
        const bool up = start_sdl();
        const bool ok = up && open_stream();
        {
            std::lock_guard lock(shared_->m);
            shared_->answer = ok ? Answer::Present : Answer::Absent;
            if (!ok) {
                shared_->request.reset();
                shared_->busy = false;
            }
        }
        tell();
        if (ok) {
            idle_since_ = SteadyTime::now();
            serve();
        }
        stop_sdl(up);
        std::lock_guard lock(shared_->m);
        shared_->thread_ended = true;
        shared_->ended.notify_all();
    }

  private:
    bool start_sdl() {
        SDL_SetMainReady();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Jackvale");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Jackvale cues");
        return SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) == 0;
    }

    void stop_sdl(bool up) {
        if (stream_open_)
            close_stream();
        playing_sound_.reset();
        kept_.clear();
        tone_.reset();
        if (up)
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    }

    void serve() {
        for (;;) {
            std::optional<QString> next;
            bool finished = false;
            bool expected = false;
            {
                std::unique_lock lock(shared_->m);
                const auto ready = [&] {
                    return shared_->stop || shared_->cue_done || shared_->expected ||
                           shared_->let_go || (!playing_ && shared_->request.has_value());
                };
                if (playing_)
                    shared_->wake.wait_until(lock, next_look(), ready);
                else if (stream_open_ && options_.close_after)
                    shared_->wake.wait_until(lock, idle_since_ + *options_.close_after, ready);
                else
                    shared_->wake.wait(lock, ready);
                if (shared_->stop)
                    return;
                if (shared_->cue_done.exchange(false) && playing_) {
                    playing_ = false;
                    finished = true;
                    shared_->busy = false;
                    idle_since_ = SteadyTime::now();
                }
                if (!playing_ && shared_->request) {
                    next = std::move(shared_->request);
                    shared_->request.reset();
                }
                expected = std::exchange(shared_->expected, false);
                if (std::exchange(shared_->let_go, false))
                    let_go_ = true;
            }
            if (expected && !next && !playing_) {
                // Opened ahead, it is kept or closed as after a cue when none comes.
                if (!stream_open_) {
                    if (!start_stream())
                        return lose_device();
                    stream_started(); // sound kept in another format is decoded again
                }
                idle_since_ = SteadyTime::now();
            }
            if (finished) {
                // Nothing more is mixed: the device rests until the next cue.
                if (!next)
                    halt();
                playing_sound_.reset();
                tell();
            }
            if (next && !play(*next))
                return lose_device();
            if (playing_ && (device_removed() || SteadyTime::now() > ends_ + kStuckGrace))
                return lose_device();
            if (!playing_ && stream_open_ &&
                (let_go_ || (options_.close_after &&
                             SteadyTime::now() >= idle_since_ + *options_.close_after)))
                close_stream();
            if (!playing_)
                let_go_ = false;
        }
    }

    bool open_stream() { return start_stream() && stream_started(); }

    // When the sound thread looks again while a cue sounds: for the device going away, and a
    // block after the cue's end, should the audio thread's word of the end have come just before
    // the sound thread began to wait.
    SteadyTime::time_point next_look() const {
        const auto now = SteadyTime::now();
        const auto end = ends_ + 2 * kBlock;
        if (now < end)
            return std::min(now + kDeviceCheck, end);
        return now + std::min<SteadyTime::duration>(kBlock, kDeviceCheck);
    }

    // Only the opening: a cue handed over before it is mixed into the stream's first block.
    bool start_stream() {
        shared_->blocks_mixed = 0;
        if (!feed_)
            feed_ = std::make_unique<Feed>(Feed{shared_.get()});
        Mix_HookMusic(&feed_cue, feed_.get());
        if (Mix_OpenAudioDevice(kCueRate, kCueFormat, kCueChannels, kPeriodFrames, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                    SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
            Mix_HookMusic(nullptr, nullptr);
            return false;
        }
        device_ = opened_device();
        // Opened for no cue (at start, or ahead of one), it rests until the cue comes.
        if (feed_->left == 0)
            rest(true);
        return true;
    }

    // The rest of opening; false when the device came up in another format than before.
    bool stream_started() {
        stream_open_ = true;
        DeviceFormat opened;
        Mix_QuerySpec(&opened.frequency, &opened.format, &opened.channels);
        const bool same = opened == format_;
        const bool first = format_.frequency == 0;
        if (!same) {
            // Sound kept in another format would play wrongly.
            kept_.clear();
            tone_.reset();
            format_ = opened;
            tone_ = decode_tone();
        }
        if (options_.stream_changed)
            options_.stream_changed(true);
        return same || first;
    }

    void close_stream() {
        Mix_CloseAudio();
        // No hook of a closed stream stays with the mixer, which may outlive this.
        Mix_HookMusic(nullptr, nullptr);
        device_ = 0;
        stream_open_ = false;
        halt();
        if (options_.stream_changed)
            options_.stream_changed(false);
    }

    // A paused device calls no hook: nothing is mixed, and the next cue starts at its next block.
    void rest(bool paused) {
        if (device_)
            SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }

    // Makes feed the one the audio thread mixes (once the stream opens, when it is closed); the
    // one before is no longer read once the hook has changed.
    void hook(std::unique_ptr<Feed> feed) {
        if (stream_open_)
            Mix_HookMusic(&feed_cue, feed.get());
        feed_ = std::move(feed);
    }

    std::unique_ptr<Sound> decode_tone() const {
        const std::vector<std::uint8_t> wave = default_tone_wave();
        return decode(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), format_);
    }

    // The cue's sound: the file as it is when it is in the device's format (the cues are
    // generated so), otherwise converted once and kept; null when it cannot be read.
    Sound* load(const QString& file, std::unique_ptr<Sound>* owned) {
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return nullptr;
        if (const auto kept = kept_.find(file); kept != kept_.end())
            return kept->second.get();
        std::unique_ptr<Sound> sound =
            decode(SDL_RWFromFile(QFile::encodeName(file).constData(), "rb"), format_);
        if (!sound)
            return nullptr;
        Sound* raw = sound.get();
        if (sound->converted)
            kept_.emplace(file, std::move(sound));
        else
            *owned = std::move(sound);
        return raw;
    }

    // False when the device could not be opened again.
    bool play(const QString& file) {
        // The sound is ready and handed over before the stream opens: its first block carries it.
        std::unique_ptr<Sound> owned;
        Sound* sound = load(file, &owned);
        if (!sound)
            sound = tone_.get();
        const bool fresh = !stream_open_;
        bool started = start_cue(sound);
        if (fresh && !start_stream()) {
            halt();
            return false;
        }
        if (fresh && !stream_started()) {
            // Opened in another format after all: the sound is decoded again for it.
            halt();
            owned.reset();
            sound = load(file, &owned);
            if (!sound)
                sound = tone_.get();
            started = start_cue(sound);
        }
        if (!started) {
            {
                std::lock_guard lock(shared_->m);
                shared_->busy = false;
            }
            idle_since_ = SteadyTime::now();
            tell();
            return true;
        }
        playing_ = true;
        playing_sound_ = std::move(owned);
        ends_ = SteadyTime::now() + length_of(sound->chunk);
        return true;
    }

    bool start_cue(const Sound* sound) {
        if (!sound || sound->chunk.alen == 0)
            return false;
        shared_->cue_done = false;
        hook(std::make_unique<Feed>(Feed{shared_.get(), sound->chunk.abuf, sound->chunk.alen}));
        rest(false);
        return true;
    }

    // Nothing more is mixed: the sound can be freed after this, and the device rests.
    void halt() {
        rest(true);
        hook(std::make_unique<Feed>(Feed{shared_.get()}));
        shared_->cue_done = false;
    }

    // The audio server going away is reported as a removed output device.
    bool device_removed() {
        SDL_Event event;
        bool removed = false;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEADDED,
                              SDL_AUDIODEVICEREMOVED) > 0) {
            if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture)
                removed = true;
        }
        return removed;
    }

    void lose_device() {
        {
            std::lock_guard lock(shared_->m);
            shared_->answer = Answer::Absent;
            shared_->request.reset();
            shared_->busy = false;
        }
        if (stream_open_)
            close_stream();
        halt();
        playing_ = false;
        playing_sound_.reset();
        tell();
    }

    std::chrono::milliseconds length_of(const Mix_Chunk& chunk) const {
        const int bytes_per_frame = SDL_AUDIO_BITSIZE(format_.format) / 8 * format_.channels;
        if (bytes_per_frame <= 0 || format_.frequency <= 0)
            return std::chrono::milliseconds(0);
        const auto frames = static_cast<std::int64_t>(chunk.alen) / bytes_per_frame;
        return std::chrono::milliseconds(frames * 1000 / format_.frequency);
    }

    void tell() {
        std::lock_guard lock(shared_->m);
        if (shared_->owner)
            post_update(shared_->owner);
    }

    std::shared_ptr<Shared> shared_;
    DeviceSoundOptions options_;
    bool stream_open_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Feed> feed_; // what the mixer's hook reads now
    bool playing_ = false;
    bool let_go_ = false; // the stream closes once the cue now sounding has ended
    DeviceFormat format_;
    std::unique_ptr<Sound> tone_;
    std::unique_ptr<Sound> playing_sound_; // the sounding cue, unless kept
    std::map<QString, std::unique_ptr<Sound>> kept_;
    SteadyTime::time_point ends_{};
    SteadyTime::time_point idle_since_{};
};

// The GUI thread's side: hands cues to the sound thread and answers from what it last reported,
// so that no call waits on the audio server.
class DeviceSound final : public SoundOutput {
  public:
    explicit DeviceSound(DeviceSoundOptions options)
        : options_(std::move(options)), shared_(std::make_shared<Shared>()) {
        shared_->owner = this;
    }

    ~DeviceSound() override {
        std::unique_lock lock(shared_->m);
        shared_->owner = nullptr;
        if (!thread_.joinable())
            return;
        shared_->stop = true;
        shared_->wake.notify_all();
        const bool ended = shared_->ended.wait_for(lock, options_.exit_wait,
                                                   [&] { return shared_->thread_ended; });
        lock.unlock();
        // A thread stuck on a server that never answers is left to the end of the process.
        if (ended)
            thread_.join();
        else
            thread_.detach();
    }

    bool open() override {
        begin();
        return update();
    }

    bool try_start(const QString& file) override {
        if (!open())
            return true; // no device: nothing sounds and nobody waits
        std::lock_guard lock(shared_->m);
        if (shared_->busy)
            return false;
        shared_->busy = true;
        started_ = true;
        shared_->request = file;
        shared_->wake.notify_all();
        return true;
    }

    void expect_cue() override {
        if (!open())
            return;
        std::lock_guard lock(shared_->m);
        if (shared_->answer != Answer::Present)
            return;
        shared_->expected = true;
        shared_->wake.notify_all();
    }

    void let_go() override {
        std::lock_guard lock(shared_->m);
        shared_->let_go = true;
        shared_->wake.notify_all();
    }

    bool is_playing() override {
        if (!open())
            return false;
        std::lock_guard lock(shared_->m);
        return shared_->busy;
    }

    bool answered() override {
        begin();
        update();
        std::lock_guard lock(shared_->m);
        return shared_->answer != Answer::Pending || timed_out_;
    }

    // Brings the answer up to date (the deadline may have passed) and tells when it changed, and
    // when the cue it started has ended.
    bool update() {
        bool present = false;
        bool ended = false;
        {
            std::lock_guard lock(shared_->m);
            if (shared_->answer == Answer::Pending && !timed_out_ &&
                SteadyTime::now() >= deadline_) {
                timed_out_ = true;
                shared_->request.reset();
                shared_->busy = false;
            }
            present = shared_->answer == Answer::Present ||
                      (shared_->answer == Answer::Pending && !timed_out_);
            ended = started_ && !shared_->busy;
            if (ended)
                started_ = false;
        }
        if (present != reported_) {
            reported_ = present;
            emit presence_changed(present);
        }
        if (ended)
            emit cue_ended();
        return present;
    }

  private:
    void begin() {
        if (begun_)
            return;
        begun_ = true;
        deadline_ = SteadyTime::now() + options_.open_deadline;
        thread_ =
            std::thread([shared = shared_, options = options_] { Player(shared, options).run(); });
        if (QCoreApplication::instance())
            QTimer::singleShot(options_.open_deadline + std::chrono::milliseconds(1), this,
                               [this] { update(); });
    }

    DeviceSoundOptions options_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    bool begun_ = false;
    bool timed_out_ = false;
    bool reported_ = true; // what open() answers before the device has
    bool started_ = false; // a cue was taken and its end not told yet
    SteadyTime::time_point deadline_{};
};

void post_update(QObject* owner) {
    auto* sound = static_cast<DeviceSound*>(owner);
    QMetaObject::invokeMethod(
        sound, [sound] { sound->update(); }, Qt::QueuedConnection);
}

} // namespace

std::unique_ptr<SoundOutput> make_device_sound(DeviceSoundOptions options) {
    return std::make_unique<DeviceSound>(std::move(options));
}

} // namespace jkv
