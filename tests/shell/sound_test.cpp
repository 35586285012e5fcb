// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/steps.h"
#include "support/game_fixture.h"
#include "support/language.h"
#include "support/run_step.h"

#include <QDir>
#include <gtest/gtest.h>

using jkv::shared;
using jkv::testing::GameFixture;

namespace {
// Cues play while Sound_Active is set, so every test here starts with it on. A test that wants it
// off must clear it after building the fixture, whose constructor would otherwise set it again.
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
    // With a cue length of 950, a first cue started at 0 puts the second somewhere from 950 to
    // 999: after the first has ended, but without a noticeable gap. The refusals show that the
    // second was asked for and turned down while the first still played.
    EXPECT_GE(fx.sound.started[1].at, fx.sound.started[0].at + 950);
    EXPECT_LT(fx.sound.started[1].at, fx.sound.started[0].at + 950 + 50);
    EXPECT_GT(fx.sound.refusals, 0);
    EXPECT_EQ(fx.clock.waits().back().mode, jkv::testing::Pump::All);
}

TEST(SoundCues, TheCallerGoesOnWhileItsCuePlays) {
    SoundFixture fx;
    const qint64 t0 = fx.clock.now_ms();
    jkv::testing::run_to_end(jkv::cue("theme"));
    // Any wait inside cue() would have moved the fixture's clock, so an unchanged time means the
    // caller was not held up.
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
        // A file that exists is passed on in its spelling on disk. A missing one is still asked
        // for, under the name given: "nosuchcue" becomes nosuchcue.wav.
        const QString expected =
            fx.data_dir() + (c.on_disk ? c.on_disk : QString(c.asked) + ".wav");
        EXPECT_EQ(fx.sound.started[0].file, expected);
    }
}

// A mono 16-bit wave file of that many samples; data_bytes overrides the length its header gives.
QByteArray wave(int samples, qint64 data_bytes = -1, quint16 coding = 1,
                const QByteArray& before_data = QByteArray()) {
    QByteArray b;
    // Appends the low n bytes of v, lowest first, as the format wants: put(22050, 4) writes 22 56
    // 00 00 in hex.
    const auto put = [&b](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    // A negative data_bytes takes the true length, so 500 samples give 1000. Any other value goes
    // into the header alone: wave(10, 5000) promises 5000 bytes and carries 20.
    const quint32 data = quint32(data_bytes < 0 ? samples * 2 : data_bytes);
    b.append("RIFF");
    put(36 + data, 4);
    b.append("WAVEfmt ");
    put(16, 4);
    put(coding, 2);
    put(1, 2);
    put(22050, 4);
    put(44100, 4);
    put(2, 2);
    put(16, 2);
    b.append(before_data);
    b.append("data");
    put(data, 4);
    b.append(QByteArray(samples * 2, '\x10'));
    return b;
}

TEST(SoundCues, AWaveFileIsWholeWhenItsHeaderFormatAndDataAreThere) {
    // An odd-sized chunk is padded to an even length before the next.
    const QByteArray odd_list = QByteArray("LIST") + QByteArray("\x03\0\0\0abc\0", 8);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"a cue as the generator writes it", wave(500), true},
        {"IMA ADPCM", wave(500, -1, 0x11), true},
        {"an odd chunk before the data", wave(500, -1, 1, odd_list), true},
        {"cut short", wave(500).left(600), false},
        {"data longer than the file", wave(10, 5000), false},
        {"no samples", wave(0), false},
        {"a coding SDL does not read", wave(500, -1, 0x55), false},
        {"only the first four bytes", "RIFF", false},
        {"no wave at all", QByteArray(1000, 'x'), false},
        {"empty", QByteArray(), false},
    };
    SoundFixture fx;
    // wave(500) is 44 header bytes and 1000 data bytes, so left(600) keeps the whole header but
    // just 556 bytes of data. The odd LIST chunk gives its length as 3 but takes up 4, and a
    // reader that steps by 3 would miss the data chunk after it.
    for (const Case& c : cases) {
        fx.write_file("probe.wav", c.bytes);
        EXPECT_EQ(jkv::wave_file_intact(fx.data_dir() + "probe.wav"), c.whole) << c.what;
    }
    EXPECT_FALSE(jkv::wave_file_intact(fx.data_dir() + "nosuchfile.wav"));
}

TEST(SoundCues, ACueSoundsInTheProgramsLanguageAndInEnglishWhereThatIsMissingOrDamaged) {
    // A translated file is played if it passes as a whole wave; otherwise the name falls back to
    // the data directory itself. Each row gets a fresh fixture, so exactly one start is recorded
    // for it.
    struct Case {
        QLocale::Language language;
        const char* cue;
        const char* played; // in the data directory
    } cases[] = {
        {QLocale::German, "bj1", "de/bj1.wav"},
        {QLocale::German, "bj2", "bj2.wav"},     // no German bj2
        {QLocale::German, "bj3", "bj3.wav"},     // the German one cut short
        {QLocale::German, "bj4", "bj4.wav"},     // the German one no wave at all
        {QLocale::German, "theme", "theme.wav"}, // no spoken cue: in no language's folder
        {QLocale::French, "bac1", "FR/Bac1.WAV"},
        {QLocale::French, "bj1", "bj1.wav"}, // German only
        {QLocale::English, "bj1", "bj1.wav"},
        {QLocale::C, "bj1", "bj1.wav"},
    };
    for (const Case& c : cases) {
        SoundFixture fx;
        QDir(fx.data_dir()).mkpath("de");
        // The folder and the file in it are spelt in capitals, while the cue is asked for as
        // "bac1": the language lookup must ignore letter case too.
        QDir(fx.data_dir()).mkpath("FR");
        fx.write_file("de/bj1.wav", wave(400));
        fx.write_file("de/bj3.wav", wave(400).left(300));
        fx.write_file("de/bj4.wav", "RIFF");
        fx.write_file("FR/Bac1.WAV", wave(400));
        // Has to be in force before cue() runs, since that is where the folder is chosen; it lasts
        // until the end of the iteration.
        const jkv::testing::SpokenLanguage language(c.language);
        jkv::testing::run_to_end(jkv::cue(c.cue));
        ASSERT_EQ(fx.sound.started.size(), 1u);
        EXPECT_EQ(fx.sound.started[0].file, fx.data_dir() + c.played)
            << QLocale::languageToCode(c.language).toStdString() << " " << c.cue;
    }
}

TEST(SoundCues, APendingCueWithALeadingBlankPlaysItsNumberFile) {
    SoundFixture fx;
    fx.write_file("7roul.wav", "RIFF");
    // The leading blank is not part of the file's name and has to be dropped. The variable is
    // emptied once the cue is played, so a second call would not repeat it.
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
    // The empty name still reaches the sound as one start, with neither the directory nor ".wav"
    // added to it.
    ASSERT_EQ(fx.sound.started.size(), 1u);
    EXPECT_EQ(fx.sound.started[0].file, "");
}

TEST(SoundCues, WithSoundOffNothingPlaysAndThePendingCueStays) {
    SoundFixture fx;
    shared().Sound_Active = false;
    shared().Pending_Sound = " 7roul";
    jkv::testing::run_to_end(jkv::cue("jingle1"));
    EXPECT_TRUE(fx.sound.started.empty());
    // cue() must leave Pending_Sound alone, whether or not it plays anything itself.
    EXPECT_EQ(shared().Pending_Sound, " 7roul");
}

TEST(SoundCues, WaveOutputFollowsTheAudioDevice) {
    for (bool present : {true, false}) {
        SoundFixture fx;
        fx.sound.device_present = present;
        // The device is opened first, because wave_output_present() is expected to report what
        // that open found.
        jkv::open_sound_device();
        EXPECT_EQ(jkv::wave_output_present(), present);
    }
}

TEST(SoundCues, WithNoDeviceACueNeverKeepsItsCallerWaiting) {
    SoundFixture fx;
    fx.sound.device_present = false;
    const qint64 t0 = fx.clock.now_ms();
    // With a device the second cue would have to wait for the first to end. Without one, five in a
    // row must leave the clock where it was.
    for (int i = 0; i < 5; ++i)
        jkv::testing::run_to_end(jkv::cue("bigcheer"));
    EXPECT_EQ(fx.clock.now_ms(), t0);
}
