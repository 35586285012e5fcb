// SPDX-License-Identifier: GPL-3.0-or-later
// The device sound's open in the background: a server that never answers, one that answers
// late, no driver at all, and the cues asked for while the open is under way.
#include "held_audio_server.h"
#include "shell/real_services.h"
#include "sound_test_kit.h"

#include <QSignalSpy>
#include <atomic>
#include <gtest/gtest.h>

using jkv::SoundOutput;
using namespace jkv::testing;
using namespace std::chrono_literals;

namespace {

// A device sound whose every first mix of a cue is counted; the sound thread is waited for at
// the end, so that the environment can be restored after it.
struct CountedSound {
    explicit CountedSound(std::chrono::milliseconds deadline) {
        jkv::DeviceSoundOptions options;
        options.open_deadline = deadline;
        options.exit_wait = 20s;
        options.cue_sounding = [this](int) { ++sounded; };
        sound = jkv::make_device_sound(std::move(options));
        presence = std::make_unique<QSignalSpy>(sound.get(), &SoundOutput::presence_changed);
    }
    std::vector<bool> answers() const {
        std::vector<bool> a;
        for (const QList<QVariant>& signal : *presence)
            a.push_back(signal.at(0).toBool());
        return a;
    }
    std::atomic<int> sounded{0};
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<QSignalSpy> presence;
};

#define REAL_SERVER_OR_SKIP(path)                                                                  \
    const QString path = real_audio_server_path();                                                 \
    if (path.isEmpty()) {                                                                          \
        if (audio_required())                                                                      \
            FAIL() << "JKV_REQUIRE_AUDIO=1 but PULSE_SERVER names no local server";                \
        GTEST_SKIP() << "no audio server to relay to";                                             \
    }

} // namespace

TEST(SoundOpen, AServerThatNeverAnswersIsNoDeviceFromTheDeadlineOn) {
    HeldAudioServer server;
    ASSERT_TRUE(server.listening());
    ScopedEnvironment env{{"PULSE_SERVER", server.address().toUtf8()},
                          {"SDL_AUDIODRIVER", "pulseaudio"}};
    {
        CountedSound s(300ms);
        SoundOutput& sound = *s.sound;
        EXPECT_TRUE(sound.open()); // not answered yet: present, so the Sounds item is on
        EXPECT_FALSE(sound.answered());
        ASSERT_TRUE(wait_for([&] { return server.connections() > 0; }));
        EXPECT_TRUE(sound.open());
        EXPECT_TRUE(sound.try_start(QString())); // kept for when the device opens
        EXPECT_TRUE(sound.is_playing());
        EXPECT_FALSE(sound.try_start(QString())); // waits behind the kept cue

        // The deadline alone turns it off, with no call on the service meanwhile.
        ASSERT_TRUE(wait_for([&] { return !s.presence->isEmpty(); }, 5s));
        EXPECT_EQ(s.answers(), std::vector<bool>{false});
        EXPECT_TRUE(sound.answered());
        EXPECT_FALSE(sound.open());
        EXPECT_FALSE(sound.is_playing()); // the kept cue was dropped
        EXPECT_TRUE(sound.try_start(QString()));
        EXPECT_FALSE(sound.is_playing());
        server.hang_up(); // lets the sound thread end
    }
}

TEST(SoundOpen, ACueAskedBeforeTheOpenAnsweredSoundsOnceTheDeviceIsOpen) {
    REAL_SERVER_OR_SKIP(upstream);
    HeldAudioServer server(upstream);
    ASSERT_TRUE(server.listening());
    ScopedEnvironment env{{"PULSE_SERVER", server.address().toUtf8()},
                          {"SDL_AUDIODRIVER", "pulseaudio"}};
    ToneFile cue(300);
    CountedSound s(20s);
    SoundOutput& sound = *s.sound;
    EXPECT_TRUE(sound.open());
    ASSERT_TRUE(wait_for([&] { return server.connections() > 0; }));
    EXPECT_TRUE(sound.try_start(cue.path()));
    EXPECT_FALSE(sound.try_start(cue.path()));
    EXPECT_FALSE(sound.answered());
    EXPECT_EQ(s.sounded, 0);

    server.release();
    ASSERT_TRUE(wait_for([&] { return s.sounded == 1; })) << "the kept cue never sounded";
    EXPECT_TRUE(sound.answered());
    EXPECT_TRUE(sound.open());
    EXPECT_TRUE(wait_quiet(sound));
    EXPECT_TRUE(sound.try_start(cue.path()));
    EXPECT_TRUE(wait_for([&] { return s.sounded == 2; }));
    EXPECT_TRUE(s.answers().empty()); // present all along
}

TEST(SoundOpen, AServerThatAnswersAfterTheDeadlineTurnsSoundOnLate) {
    REAL_SERVER_OR_SKIP(upstream);
    HeldAudioServer server(upstream);
    ASSERT_TRUE(server.listening());
    ScopedEnvironment env{{"PULSE_SERVER", server.address().toUtf8()},
                          {"SDL_AUDIODRIVER", "pulseaudio"}};
    ToneFile cue(200);
    CountedSound s(300ms);
    SoundOutput& sound = *s.sound;
    EXPECT_TRUE(sound.open());
    ASSERT_TRUE(wait_for([&] { return server.connections() > 0; }));
    EXPECT_TRUE(sound.try_start(cue.path()));
    ASSERT_TRUE(wait_for([&] { return !sound.open(); }, 5s));
    EXPECT_FALSE(sound.is_playing());

    server.release();
    ASSERT_TRUE(wait_for([&] { return s.answers().size() == 2; }));
    EXPECT_EQ(s.answers(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(sound.open());
    EXPECT_EQ(s.sounded, 0); // the cue dropped at the deadline stays dropped
    EXPECT_TRUE(sound.try_start(cue.path()));
    EXPECT_TRUE(wait_for([&] { return s.sounded == 1; }));
    EXPECT_TRUE(wait_quiet(sound));
}

TEST(SoundOpen, WithNoAudioDriverACueAskedMeanwhileIsDroppedAndSoundIsOff) {
    ScopedEnvironment env{{"SDL_AUDIODRIVER", "jkv_no_such_driver"}};
    {
        CountedSound s(5s);
        SoundOutput& sound = *s.sound;
        sound.open();
        EXPECT_TRUE(sound.try_start(QStringLiteral("/no/such/cue.wav")));
        ASSERT_TRUE(wait_for([&] { return sound.answered(); }));
        EXPECT_FALSE(sound.open());
        EXPECT_FALSE(sound.is_playing());
        EXPECT_TRUE(sound.try_start(QStringLiteral("/no/such/cue.wav")));
        EXPECT_FALSE(sound.is_playing());
        EXPECT_EQ(s.answers(), std::vector<bool>{false});
        EXPECT_EQ(s.sounded, 0);
    }
}
