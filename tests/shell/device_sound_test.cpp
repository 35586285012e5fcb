#include "shell/real_services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "support/game_fixture.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using jkv::SoundOutput;

namespace {

bool audio_required() {
    return qEnvironmentVariable("JKV_REQUIRE_AUDIO") == "1";
}

// A mono 16-bit wave file of a tone of that length.
QByteArray tone_wave(int ms, int rate = 22050) {
    const int samples = rate * ms / 1000;
    QByteArray w;
    auto u16 = [&](unsigned v) { w.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto u32 = [&](unsigned v) { u16(v & 0xFFFF), u16(v >> 16); };
    w.append("RIFF");
    u32(36 + samples * 2);
    w.append("WAVEfmt ");
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    w.append("data");
    u32(samples * 2);
    for (int i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    return w;
}

// Polls in real time until the device is quiet; false when it still plays after the limit.
bool wait_quiet(SoundOutput& sound, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (sound.is_playing()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The device sound, opened, or the reason the test cannot run.
std::unique_ptr<SoundOutput> open_device() {
    auto sound = jkv::make_device_sound();
    if (!sound->open())
        return nullptr;
    return sound;
}

#define OPEN_DEVICE_OR_SKIP(sound)                                                                 \
    auto sound = open_device();                                                                    \
    if (!sound) {                                                                                  \
        if (audio_required())                                                                      \
            FAIL() << "JKV_REQUIRE_AUDIO=1 but no audio device opened";                            \
        GTEST_SKIP() << "no audio server reachable";                                               \
    }

// Forwards to the device and logs every start it accepted (S) or refused (R).
class WatchedSound final : public SoundOutput {
  public:
    explicit WatchedSound(std::unique_ptr<SoundOutput> inner) : inner_(std::move(inner)) {}
    bool open() override { return inner_->open(); }
    bool try_start(const QString& file) override {
        const bool ok = inner_->try_start(file);
        if (log.empty() || log.back() != (ok ? 'S' : 'R') || ok)
            log += ok ? 'S' : 'R';
        return ok;
    }
    bool is_playing() override { return inner_->is_playing(); }
    std::string log; // refusals in a row are logged once

  private:
    std::unique_ptr<SoundOutput> inner_;
};

} // namespace

TEST(DeviceSound, PlaysACueAndRefusesAnotherUntilItEnds) {
    OPEN_DEVICE_OR_SKIP(sound);
    QTemporaryDir dir;
    QFile f(dir.filePath("cue.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tone_wave(300));
    f.close();
    ASSERT_TRUE(sound->try_start(f.fileName()));
    EXPECT_TRUE(sound->is_playing());
    EXPECT_FALSE(sound->try_start(f.fileName()));
    EXPECT_TRUE(wait_quiet(*sound));
    EXPECT_TRUE(sound->try_start(f.fileName()));
    EXPECT_TRUE(wait_quiet(*sound));
    EXPECT_TRUE(sound->open());
}

TEST(DeviceSound, AMissingOrDamagedFileSoundsTheDefaultTone) {
    OPEN_DEVICE_OR_SKIP(sound);
    QTemporaryDir dir;
    QFile damaged(dir.filePath("damaged.wav"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("RIFF\x10\x00\x00\x00WAVEjunkjunkjunk");
    damaged.close();
    for (const QString& file : {dir.filePath("missing.wav"), damaged.fileName(), QString()}) {
        ASSERT_TRUE(sound->try_start(file)) << file.toStdString();
        EXPECT_TRUE(sound->is_playing()) << file.toStdString();
        EXPECT_TRUE(wait_quiet(*sound, std::chrono::seconds(3))) << file.toStdString();
    }
}

TEST(DeviceSound, TwoCuesThroughPlaySoundSoundOneAfterTheOther) {
    jkv::testing::GameFixture fx;
    auto device = open_device();
    if (!device) {
        if (audio_required())
            FAIL() << "JKV_REQUIRE_AUDIO=1 but no audio device opened";
        GTEST_SKIP() << "no audio server reachable";
    }
    fx.write_file("first.wav", tone_wave(250));
    fx.write_file("Second.WAV", tone_wave(100));
    auto watched = std::make_unique<WatchedSound>(std::move(device));
    WatchedSound* sound = watched.get();
    jkv::Services real = jkv::real_services();
    std::swap(jkv::services().clock, real.clock);
    std::unique_ptr<SoundOutput> fake = std::move(jkv::services().sound);
    jkv::services().sound = std::move(watched);

    jkv::shared().Sound_Active = -1;
    jkv::play_sound("first");
    jkv::play_sound("second");
    EXPECT_TRUE(wait_quiet(*sound));

    std::unique_ptr<SoundOutput> used = std::move(jkv::services().sound);
    jkv::services().sound = std::move(fake);
    std::swap(jkv::services().clock, real.clock);
    // The second cue waited for the first: refused while it sounded, then started.
    EXPECT_EQ(sound->log, "SRS");
}

TEST(DeviceSound, WithNoAudioDriverSoundIsSilentlyOff) {
    const QByteArray saved = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "jkv_no_such_driver");
    auto sound = jkv::make_device_sound();
    const bool opened = sound->open();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(sound->try_start(QStringLiteral("/no/such/cue.wav")));
    EXPECT_FALSE(sound->is_playing());
    EXPECT_FALSE(sound->open());
    sound.reset();
    if (saved.isNull())
        qunsetenv("SDL_AUDIODRIVER");
    else
        qputenv("SDL_AUDIODRIVER", saved);
}
