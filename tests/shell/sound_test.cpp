// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/steps.h"
#include "support/game_fixture.h"
#include "support/run_step.h"

#include <gtest/gtest.h>

using jkv::shared;
using jkv::testing::GameFixture;

namespace {
struct SoundFixture : GameFixture {
    SoundFixture() { shared().Sound_Active = true; }
};
} // namespace

TEST(SoundCues, TwoCuesAskedForAtOnceSoundOneAfterTheOther) {
    SoundFixture fx;
    fx.sound.cue_ms = 950;
    jkv::testing::run_to_end(jkv::cue("bj1"));
    jkv::testing::run_to_end(jkv::cue("bj2"));
    ASSERT_EQ(fx.sound.cue_names(), (QStringList{"bj1", "bj2"}));
    EXPECT_GE(fx.sound.started[1].at, fx.sound.started[0].at + 950);
    EXPECT_LT(fx.sound.started[1].at, fx.sound.started[0].at + 950 + 50);
    EXPECT_GT(fx.sound.refusals, 0);
    EXPECT_EQ(fx.clock.waits().back().mode, jkv::testing::Pump::All);
}

TEST(SoundCues, TheCallerGoesOnWhileItsCuePlays) {
    SoundFixture fx;
    const qint64 t0 = fx.clock.now_ms();
    jkv::testing::run_to_end(jkv::cue("theme"));
    EXPECT_EQ(fx.clock.now_ms(), t0);
    EXPECT_TRUE(fx.sound.is_playing());
}

TEST(SoundCues, ACueIsTheWaveFileOfItsNameInTheDataDirectoryWhateverItsCase) {
    struct Case {
        const char* asked;
        const char* on_disk;
    } cases[] = {{"bigcheer", "BigCheer.wav"},
                 {"Ooh", "ooh.wav"},
                 {"slot1", "slot1.wav"},
                 {"nosuchcue", nullptr}};
    for (const auto& c : cases) {
        SoundFixture fx;
        fx.remove_file(QString(c.asked).toLower() + ".wav"); // the build's own cue of that name
        if (c.on_disk)
            fx.write_file(c.on_disk, "RIFF");
        jkv::testing::run_to_end(jkv::cue(c.asked));
        ASSERT_EQ(fx.sound.started.size(), 1u);
        const QString expected =
            fx.data_dir() + (c.on_disk ? c.on_disk : QString(c.asked) + ".wav");
        EXPECT_EQ(fx.sound.started[0].file, expected);
    }
}

TEST(SoundCues, APendingCueWithALeadingBlankPlaysItsNumberFile) {
    SoundFixture fx;
    fx.write_file("7roul.wav", "RIFF");
    shared().Pending_Sound = " 7roul";
    jkv::testing::run_to_end(jkv::pending_cue());
    ASSERT_EQ(fx.sound.started.size(), 1u);
    EXPECT_EQ(fx.sound.started[0].file, fx.data_dir() + "7roul.wav");
    EXPECT_EQ(shared().Pending_Sound, "");
}

TEST(SoundCues, NoPendingCuePlaysNothing) {
    SoundFixture fx;
    jkv::testing::run_to_end(jkv::pending_cue());
    EXPECT_TRUE(fx.sound.started.empty());
}

TEST(SoundCues, AnEmptyNameAsksForTheDefaultSound) {
    SoundFixture fx;
    jkv::testing::run_to_end(jkv::cue(""));
    ASSERT_EQ(fx.sound.started.size(), 1u);
    EXPECT_EQ(fx.sound.started[0].file, "");
}

TEST(SoundCues, WithSoundOffNothingPlaysAndThePendingCueStays) {
    SoundFixture fx;
    shared().Sound_Active = false;
    shared().Pending_Sound = " 7roul";
    jkv::testing::run_to_end(jkv::cue("jingle1"));
    EXPECT_TRUE(fx.sound.started.empty());
    EXPECT_EQ(shared().Pending_Sound, " 7roul");
}

TEST(SoundCues, WaveOutputFollowsTheAudioDevice) {
    for (bool present : {true, false}) {
        SoundFixture fx;
        fx.sound.device_present = present;
        jkv::open_sound_device();
        EXPECT_EQ(jkv::wave_output_present(), present);
    }
}

TEST(SoundCues, WithNoDeviceACueNeverKeepsItsCallerWaiting) {
    SoundFixture fx;
    fx.sound.device_present = false;
    const qint64 t0 = fx.clock.now_ms();
    for (int i = 0; i < 5; ++i)
        jkv::testing::run_to_end(jkv::cue("bigcheer"));
    EXPECT_EQ(fx.clock.now_ms(), t0);
}
