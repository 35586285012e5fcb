// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/player.h"
#include "support/fakes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace jkv::testing {

// One set of fake services, made before the fixture hands out references to them.
struct FakeServices {
    FakeServices();
    Services services;
    FakeClock* clock;
    FakeRandom* random;
    FakePrompts* prompts;
    FakeSound* sound;
    FakeBeeper* beeper;
    FakeHelp* help;
};

// Everything a test of a window needs: fake services installed, the shared state as before
// start-up, a player with a fresh bankroll, and a data directory of its own holding links to the
// build's data files (pictures, cues, help) and copies of those the program writes (settings, card
// back, shoe), so that writes never touch the build.
//
//     GameFixture fx;                       // fakes in, state reset, data directory ready
//     fx.random.push_upto(171, 0);          // script the next draw
//     fx.clock.run_until([&] { ... });      // drive timers in virtual time
class GameFixture : private FakeServices {
  public:
    explicit GameFixture(bool with_build_data = true);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    FakeClock& clock;
    FakeRandom& random;
    FakePrompts& prompts;
    FakeSound& sound;
    FakeBeeper& beeper;
    FakeHelp& help;
    // The player of the tables the test opens: a bankroll of 10,000 and no wagers recorded.
    Player player;

    // The data directory, ending in a separator (also shared().Data_Dir).
    QString data_dir() const;
    // Writes a file into the data directory (replacing a link to the build's file).
    void write_file(const QString& name, const QByteArray& bytes) const;
    QByteArray read_file(const QString& name) const;
    void remove_file(const QString& name) const;

  private:
    QTemporaryDir dir_;
    Services previous_;
};

// The build's data directory (generated pictures and cues, hand-written files).
QString build_data_dir();

} // namespace jkv::testing
