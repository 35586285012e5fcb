// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/real_services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/steps.h"
#include "sound_test_kit.h"
#include "support/game_fixture.h"
#include "support/run_step.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using jkv::SoundOutput;

namespace {

using jkv::testing::audio_required;
using jkv::testing::tone_wave;
using jkv::testing::wait_for;
using jkv::testing::wait_quiet;

// The device sound, opened, or the reason the test cannot run.
std::unique_ptr<SoundOutput> open_device(jkv::DeviceSoundOptions options = {}) {
    auto sound = jkv::make_device_sound(std::move(options));
    sound->open();
    if (!wait_for([&] { return sound->answered(); }) || !sound->open())
        return nullptr;
    return sound;
}

#define OPEN_DEVICE_OR_SKIP(sound, ...)                                                            \
    auto sound = open_device(__VA_ARGS__);                                                         \
    if (!sound) {                                                                                  \
        if (audio_required())                                                                      \
            FAIL() << "JKV_REQUIRE_AUDIO=1 but no audio device opened";                            \
        GTEST_SKIP() << "no audio server reachable";                                               \
    }

// Forwards to the device and logs every start it accepted (S) or refused (R).
class WatchedSound final : public SoundOutput {
  public:
    explicit WatchedSound(std::unique_ptr<SoundOutput> inner) : inner_(std::move(inner)) {
        connect(inner_.get(), &SoundOutput::cue_ended, this, &SoundOutput::cue_ended);
    }
    bool open() override { return inner_->open(); }
    bool try_start(const QString& file) override {
        const bool ok = inner_->try_start(file);
        if (log.empty() || log.back() != (ok ? 'S' : 'R') || ok)
            log += ok ? 'S' : 'R';
        return ok;
    }
    bool is_playing() override { return inner_->is_playing(); }
    bool answered() override { return inner_->answered(); }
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

// A step waits for the end the device tells: once for each cue it took, with the device free by
// then, and not before the cue has sounded its length.
TEST(DeviceSound, TellsTheEndOfEachCueItTook) {
    OPEN_DEVICE_OR_SKIP(sound);
    QSignalSpy ended(sound.get(), &SoundOutput::cue_ended);
    jkv::testing::ToneFile cue(200);
    for (int n = 1; n <= 2; ++n) {
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(sound->try_start(cue.path()));
        ASSERT_TRUE(wait_for([&] { return ended.count() == n; })) << n;
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
        EXPECT_FALSE(sound->is_playing());
    }
    // No end is told twice: what comes in a little while later changes nothing.
    wait_for([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(ended.count(), 2);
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

    jkv::shared().Sound_Active = true;
    jkv::testing::run_to_end(jkv::cue("first"));
    jkv::testing::run_to_end(jkv::cue("second"));
    EXPECT_TRUE(wait_quiet(*sound));

    std::unique_ptr<SoundOutput> used = std::move(jkv::services().sound);
    jkv::services().sound = std::move(fake);
    std::swap(jkv::services().clock, real.clock);
    // The second cue waited for the first: refused while it sounded, then started.
    EXPECT_EQ(sound->log, "SRS");
}

// This process's streams on the server, as the server lists them (other tests may play at the
// same time).
int streams_on_server() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return -1;
    const QByteArray ours = "application.process.id = \"" +
                            QByteArray::number(QCoreApplication::applicationPid()) + "\"";
    return static_cast<int>(pactl.readAllStandardOutput().count(ours));
}

// What the output stream did, in order (o: opened, c: closed), as the sound thread tells it.
struct StreamLog {
    std::mutex m;
    std::string events;
    void watch(jkv::DeviceSoundOptions& options) {
        options.stream_changed = [this](bool open) {
            std::lock_guard lock(m);
            events += open ? 'o' : 'c';
        };
    }
    bool is(const char* want) {
        std::lock_guard lock(m);
        return events == want;
    }
};

TEST(DeviceSound, TheStreamClosesWhileSilentAndOpensAgainForTheNextCue) {
    std::mutex m;
    StreamLog stream;
    std::atomic<int> sounded{0};
    std::vector<int> blocks_before; // for each cue, the blocks its stream mixed before it
    jkv::DeviceSoundOptions options;
    options.close_after = std::chrono::milliseconds(100);
    stream.watch(options);
    options.cue_sounding = [&](int blocks) {
        {
            std::lock_guard lock(m);
            blocks_before.push_back(blocks);
        }
        ++sounded;
    };
    OPEN_DEVICE_OR_SKIP(sound, std::move(options));
    jkv::testing::ToneFile cue(600);

    // Silent from the open on: closed after the grace.
    EXPECT_TRUE(wait_for([&] { return stream.is("oc"); }));
    EXPECT_EQ(streams_on_server(), 0);
    ASSERT_TRUE(sound->try_start(cue.path()));
    ASSERT_TRUE(wait_for([&] { return sounded == 1; }));
    EXPECT_TRUE(stream.is("oco"));
    EXPECT_EQ(streams_on_server(), 1);
    EXPECT_TRUE(sound->is_playing());
    EXPECT_TRUE(wait_quiet(*sound));
    EXPECT_TRUE(wait_for([&] { return stream.is("ococ"); }));
    EXPECT_EQ(streams_on_server(), 0);
    // Still the same device: the next cue opens the stream again and sounds.
    EXPECT_TRUE(sound->open());
    ASSERT_TRUE(sound->try_start(cue.path()));
    EXPECT_TRUE(wait_for([&] { return sounded == 2; }));
    EXPECT_TRUE(stream.is("ococo"));
    EXPECT_TRUE(wait_quiet(*sound));
    // A cue that opens the stream is handed over before it starts: no silent block ahead of it.
    std::lock_guard lock(m);
    EXPECT_EQ(blocks_before, (std::vector<int>{0, 0}));
}

TEST(DeviceSound, AnExpectedCueOpensTheStreamAheadWhichClosesAgainWhenNoneComes) {
    StreamLog stream;
    std::atomic<int> sounded{0};
    jkv::DeviceSoundOptions options;
    options.close_after = std::chrono::milliseconds(100);
    stream.watch(options);
    options.cue_sounding = [&](int) { ++sounded; };
    OPEN_DEVICE_OR_SKIP(sound, std::move(options));
    jkv::testing::ToneFile cue(100);
    ASSERT_TRUE(wait_for([&] { return stream.is("oc"); }));

    // Told and left without a cue: open, then shut again as after a cue.
    sound->expect_cue();
    EXPECT_TRUE(wait_for([&] { return stream.is("oco"); }));
    EXPECT_EQ(streams_on_server(), 1);
    EXPECT_TRUE(wait_for([&] { return stream.is("ococ"); }));
    EXPECT_EQ(sounded, 0);
    // Told, then the cue: it sounds on the stream opened for it, which is not opened twice.
    sound->expect_cue();
    EXPECT_TRUE(wait_for([&] { return stream.is("ococo"); }));
    sound->expect_cue(); // told again while open: nothing changes
    ASSERT_TRUE(sound->try_start(cue.path()));
    EXPECT_TRUE(wait_for([&] { return sounded == 1; }));
    EXPECT_TRUE(wait_quiet(*sound));
    EXPECT_TRUE(wait_for([&] { return stream.is("ocococ"); }));
}

TEST(DeviceSound, SoundsOffLetTheStreamGoOnceTheCueHasEnded) {
    StreamLog stream;
    std::atomic<int> sounded{0};
    jkv::DeviceSoundOptions options;
    options.close_after = std::chrono::minutes(10); // only the let-go closes it here
    stream.watch(options);
    options.cue_sounding = [&](int) { ++sounded; };
    OPEN_DEVICE_OR_SKIP(sound, std::move(options));
    jkv::testing::ToneFile cue(300);
    ASSERT_TRUE(wait_for([&] { return stream.is("o"); }));
    sound->let_go();
    EXPECT_TRUE(wait_for([&] { return stream.is("oc"); }));
    EXPECT_EQ(streams_on_server(), 0);

    // Let go while a cue sounds: the cue plays out, then the stream goes.
    ASSERT_TRUE(sound->try_start(cue.path()));
    EXPECT_TRUE(wait_for([&] { return sounded == 1; }));
    sound->let_go();
    EXPECT_TRUE(sound->is_playing());
    EXPECT_TRUE(wait_quiet(*sound));
    EXPECT_TRUE(wait_for([&] { return stream.is("ococ"); }));
    EXPECT_EQ(streams_on_server(), 0);
}

TEST(DeviceSound, CuesOneAfterTheOtherKeepTheStreamOpen) {
    std::atomic<int> opened{0};
    std::mutex m;
    std::vector<int> blocks_before;
    jkv::DeviceSoundOptions options;
    options.close_after = std::chrono::milliseconds(2000);
    options.stream_changed = [&](bool open) { opened += open ? 1 : 0; };
    options.cue_sounding = [&](int blocks) {
        std::lock_guard lock(m);
        blocks_before.push_back(blocks);
    };
    OPEN_DEVICE_OR_SKIP(sound, std::move(options));
    jkv::testing::ToneFile cue(100);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(wait_for([&] { return sound->try_start(cue.path()); }));
        EXPECT_TRUE(wait_quiet(*sound));
    }
    EXPECT_EQ(opened, 1);
    // Each cue follows the last one's blocks on the same stream.
    std::lock_guard lock(m);
    ASSERT_EQ(blocks_before.size(), 3u);
    EXPECT_LT(blocks_before[0], blocks_before[1]);
    EXPECT_LT(blocks_before[1], blocks_before[2]);
}

TEST(DeviceSound, WhileSilentTheStreamStaysOpenAndMixesNothingUntilTheNextCue) {
    std::mutex m;
    StreamLog stream;
    std::vector<int> blocks_before;
    jkv::DeviceSoundOptions options; // as the program has them: the stream is never closed
    stream.watch(options);
    options.cue_sounding = [&](int blocks) {
        std::lock_guard lock(m);
        blocks_before.push_back(blocks);
    };
    const auto cues = [&] {
        std::lock_guard lock(m);
        return blocks_before.size();
    };
    OPEN_DEVICE_OR_SKIP(sound, std::move(options));
    jkv::testing::ToneFile cue(100);
    // Silences of different lengths between the same cue: a stream that streamed silence would
    // mix more blocks in the longer one.
    for (const int silence_ms : {0, 50, 400}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(silence_ms));
        const std::size_t before = cues();
        ASSERT_TRUE(sound->try_start(cue.path()));
        ASSERT_TRUE(wait_for([&] { return cues() == before + 1; }));
        ASSERT_TRUE(wait_quiet(*sound));
    }
    EXPECT_EQ(streams_on_server(), 1);
    std::lock_guard lock(m);
    EXPECT_TRUE(stream.is("o"));
    ASSERT_EQ(blocks_before.size(), 3u);
    EXPECT_GT(blocks_before[1], blocks_before[0]);
    EXPECT_EQ(blocks_before[2] - blocks_before[1], blocks_before[1] - blocks_before[0]);
}
