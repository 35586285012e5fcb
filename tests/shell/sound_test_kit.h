// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

namespace jkv::testing {

inline bool audio_required() {
    return qEnvironmentVariable("JKV_REQUIRE_AUDIO") == "1";
}

// A mono 16-bit wave file of a tone of that length.
inline QByteArray tone_wave(int ms, int rate = 22050) {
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

// A tone of that length as a file in a directory of its own.
class ToneFile {
  public:
    explicit ToneFile(int ms) : path_(dir_.filePath(QStringLiteral("cue.wav"))) {
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly))
            f.write(tone_wave(ms));
    }
    const QString& path() const { return path_; }

  private:
    QTemporaryDir dir_;
    QString path_;
};

// Waits in real time, events going on, until done() holds; false when it still does not after
// the limit.
inline bool wait_for(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QCoreApplication::processEvents();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

inline bool wait_quiet(SoundOutput& sound,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return wait_for([&] { return !sound.is_playing(); }, limit);
}

// Sets environment variables for the life of the object; a null value unsets one.
class ScopedEnvironment {
  public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> vars) {
        for (const auto& [name, value] : vars) {
            saved_.emplace_back(name, qgetenv(name));
            set(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    static void set(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

} // namespace jkv::testing
