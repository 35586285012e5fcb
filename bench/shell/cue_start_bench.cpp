// SPDX-License-Identifier: GPL-3.0-or-later
// Cue start: the time from asking for a cue to its first samples being mixed for the device, and
// to the server taking the block that carries them (the audio thread is asked for the next one).
// The program's sound service is measured after a second of silence as it runs (the stream left
// paused), and with the stream closed after 400 ms: reopened for the cue, opened at the press of
// the control the cue answers (told 40 ms before the cue), and still open (one cue right after
// another); in the same run, against the floor of the
// mixer (device open in the cue format, sound already in memory) and against loading each cue
// file and converting it to 44.1 kHz stereo on every play. Also the memory the cues take in the
// device's format.
// Usage: jkv_cue_start_bench [data directory] [all]   ("all": every cue file, not a sample)
// Run it under scripts/with-audio.sh for a null sink.
#define SDL_MAIN_HANDLED
#include "shell/real_services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

namespace {

using SteadyTime = std::chrono::steady_clock;
// From the press of a control to the cue it starts at its release: well under a human click.
constexpr auto kPressToCue = std::chrono::milliseconds(40);
// Silence before each cue of the after-silence column, and how many times each cue is played so.
constexpr auto kSilence = std::chrono::milliseconds(1000);
constexpr int kSilentRounds = 3;

double ms_between(SteadyTime::time_point a, SteadyTime::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

template <class Done> bool wait_until(Done done, std::chrono::milliseconds limit) {
    const auto end = SteadyTime::now() + limit;
    while (!done()) {
        if (SteadyTime::now() > end)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::atomic<SteadyTime::rep> g_mixed{0};
std::atomic<int> g_mixes{0};

void note_mix() {
    g_mixed.store(SteadyTime::now().time_since_epoch().count());
    ++g_mixes;
}

SteadyTime::time_point last_mix() {
    return SteadyTime::time_point(SteadyTime::duration(g_mixed.load()));
}

std::atomic<SteadyTime::rep> g_taken{0};
std::atomic<int> g_takes{0};

SteadyTime::time_point last_take() {
    return SteadyTime::time_point(SteadyTime::duration(g_taken.load()));
}

void first_mix_effect(int, void*, int, void* told) {
    auto* flag = static_cast<bool*>(told);
    if (!*flag) {
        *flag = true;
        note_mix();
    }
}

struct Row {
    QString name;
    qint64 bytes = 0;
    double closed = 0, pressed = 0, open = 0, floor = 0, today = 0, today_load = 0;
    double closed_taken = 0, pressed_taken = 0, open_taken = 0;
};

// The mixer alone, on a device opened in the given format: each cue played with a first-mix
// effect; load_each loads (and converts) the file at every play, as a service without kept
// sound does. False when the device did not open.
bool mixer_run(std::vector<Row>& rows, const QDir& dir, int rate, int channels, int frames,
               bool load_each) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, channels, frames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    for (Row& r : rows) {
        const QByteArray file = QFile::encodeName(dir.filePath(r.name + ".wav"));
        Mix_Chunk* kept = load_each ? nullptr : Mix_LoadWAV(file.constData());
        bool told = false;
        const int before = g_mixes.load();
        const auto t0 = SteadyTime::now();
        Mix_Chunk* chunk = load_each ? Mix_LoadWAV(file.constData()) : kept;
        const auto loaded = SteadyTime::now();
        Mix_RegisterEffect(0, &first_mix_effect, nullptr, &told);
        Mix_PlayChannel(0, chunk, 0);
        while (g_mixes.load() == before)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const double latency = ms_between(t0, last_mix());
        Mix_HaltChannel(0);
        Mix_FreeChunk(chunk);
        if (load_each) {
            r.today = latency;
            r.today_load = ms_between(t0, loaded);
        } else {
            r.floor = latency;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(JKV_BENCH_DATA_DIR));
    const bool all = argc > 2 && QByteArray(argv[2]) == "all";
    std::vector<Row> rows;
    qint64 total_bytes = 0;
    int files = 0;
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.wav")}, QDir::Files)) {
        total_bytes += f.size() - 44;
        ++files;
    }
    const QStringList sample = {"pullarm", "roullete", "theme",  "bigcheer", "jingle1",
                                "jingle2", "slot1",    "17roul", "bac1",     "bj1",
                                "poke2",   "ahh",      "ooh"};
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        if (all || sample.contains(f.completeBaseName()))
            rows.push_back({f.completeBaseName(), f.size() - 44});
    if (rows.empty()) {
        std::fprintf(stderr, "no cue files in %s\n", qPrintable(dir.path()));
        return 1;
    }

    std::atomic<bool> stream_open{false};
    jkv::DeviceSoundOptions options;
    options.cue_sounding = [](int) { note_mix(); };
    options.cue_taken = [] {
        g_taken.store(SteadyTime::now().time_since_epoch().count());
        ++g_takes;
    };
    options.stream_changed = [&](bool open) { stream_open = open; };
    // One cue: request to first samples mixed and to the server taking them; false on a failure.
    const auto measure = [&](jkv::SoundOutput& sound, const Row& r, double* mixed, double* taken) {
        const int before = g_mixes.load();
        const int takes_before = g_takes.load();
        const auto t0 = SteadyTime::now();
        if (!sound.try_start(dir.filePath(r.name + ".wav")))
            return false;
        if (!wait_until([&] { return g_mixes.load() != before; }, std::chrono::seconds(5)) ||
            !wait_until([&] { return g_takes.load() != takes_before; }, std::chrono::seconds(5))) {
            std::fprintf(stderr, "%s: not mixed or not taken\n", qPrintable(r.name));
            return false;
        }
        *mixed = ms_between(t0, last_mix());
        *taken = ms_between(t0, last_take());
        // The next cue is asked for the moment this one ends, as play_sound does.
        wait_until([&] { return !sound.is_playing(); }, std::chrono::seconds(30));
        return true;
    };
    const auto open_sound = [&](const jkv::DeviceSoundOptions& with) {
        auto sound = jkv::make_device_sound(with);
        sound->open();
        if (!wait_until([&] { return sound->answered(); }, std::chrono::seconds(10)) ||
            !sound->open()) {
            std::fprintf(stderr, "no audio device: run under scripts/with-audio.sh\n");
            sound.reset();
        }
        return sound;
    };
    // After silence, as the program runs: the stream left open and paused between cues.
    std::vector<double> silent_mixed, silent_taken;
    {
        auto sound = open_sound(options);
        if (!sound)
            return 1;
        for (int round = 0; round < kSilentRounds; ++round) {
            for (const Row& r : rows) {
                wait_until([] { return false; }, kSilence);
                double mixed = 0, taken = 0;
                if (!measure(*sound, r, &mixed, &taken))
                    return 1;
                silent_mixed.push_back(mixed);
                silent_taken.push_back(taken);
            }
        }
    }
    // With the stream closed after 400 ms: reopened for the cue, or at a press 40 ms before it;
    // then cue after cue on the open stream.
    {
        jkv::DeviceSoundOptions shut = options;
        shut.close_after = std::chrono::milliseconds(400);
        auto sound = open_sound(shut);
        if (!sound)
            return 1;
        const std::pair<double Row::*, double Row::*> columns[] = {
            {&Row::closed, &Row::closed_taken},
            {&Row::pressed, &Row::pressed_taken},
            {&Row::open, &Row::open_taken}};
        for (const auto& [column, taken_column] : columns) {
            for (Row& r : rows) {
                if (column != &Row::open &&
                    !wait_until([&] { return !stream_open.load(); }, std::chrono::seconds(10)))
                    return 1;
                if (column == &Row::pressed) {
                    // The press of a control the cue answers, a click's press before its release.
                    sound->expect_cue();
                    wait_until([] { return false; }, kPressToCue);
                }
                if (!measure(*sound, r, &(r.*column), &(r.*taken_column)))
                    return 1;
            }
        }
    }
    const bool floor_ok = mixer_run(rows, dir, 22050, 1, 128, false);
    const bool today_ok = mixer_run(rows, dir, 44100, 2, 1024, true);
    if (!floor_ok || !today_ok) {
        std::fprintf(stderr, "the mixer alone did not open\n");
        return 1;
    }

    std::printf("cue start, request to first samples mixed, ms\n");
    std::printf("  %-10s %9s %12s %12s %12s %12s %14s %10s\n", "cue", "kB", "stream shut",
                "after press", "stream open", "mixer floor", "load+convert", "(load)");
    auto column = [&](double Row::*field) {
        std::vector<double> v;
        for (const Row& r : rows)
            v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return std::pair{v[v.size() / 2], v.back()};
    };
    for (const Row& r : rows)
        std::printf("  %-10s %9.1f %12.2f %12.2f %12.2f %12.2f %14.2f %10.2f   taken %6.2f %6.2f "
                    "%6.2f\n",
                    qPrintable(r.name), r.bytes / 1024.0, r.closed, r.pressed, r.open, r.floor,
                    r.today, r.today_load, r.closed_taken, r.pressed_taken, r.open_taken);
    const auto [closed_med, closed_max] = column(&Row::closed);
    const auto [pressed_med, pressed_max] = column(&Row::pressed);
    const auto [open_med, open_max] = column(&Row::open);
    const auto [floor_med, floor_max] = column(&Row::floor);
    const auto [today_med, today_max] = column(&Row::today);
    const auto [closed_taken_med, closed_taken_max] = column(&Row::closed_taken);
    const auto [pressed_taken_med, pressed_taken_max] = column(&Row::pressed_taken);
    const auto [open_taken_med, open_taken_max] = column(&Row::open_taken);
    std::printf("  median / max: stream shut %.2f / %.2f, after a press %.2f / %.2f, stream open "
                "%.2f / %.2f, floor %.2f / %.2f, load+convert %.2f / %.2f\n",
                closed_med, closed_max, pressed_med, pressed_max, open_med, open_max, floor_med,
                floor_max, today_med, today_max);
    const auto median_max = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return std::pair{v[v.size() / 2], v.back()};
    };
    const auto [silent_med, silent_max] = median_max(silent_mixed);
    const auto [silent_taken_med, silent_taken_max] = median_max(silent_taken);
    std::printf("  after %lld ms of silence, stream paused (%zu cues), median / max: mixed %.2f / "
                "%.2f, taken by the server %.2f / %.2f\n",
                static_cast<long long>(kSilence.count()), silent_mixed.size(), silent_med,
                silent_max, silent_taken_med, silent_taken_max);
    std::printf("  request to the server taking the cue's first block, median / max: stream shut "
                "%.2f / %.2f, after a press %.2f / %.2f, stream open %.2f / %.2f\n",
                closed_taken_med, closed_taken_max, pressed_taken_med, pressed_taken_max,
                open_taken_med, open_taken_max);
    std::printf("  ratios of medians against the mixer floor: stream shut %.2f, stream open "
                "%.2f, load+convert %.2f\n",
                closed_med / floor_med, open_med / floor_med, today_med / floor_med);
    std::printf("memory: %d cue files, %.1f MB of sound in the device format (22.05 kHz mono, "
                "as generated), %.1f MB if converted to 44.1 kHz stereo; the service holds only "
                "the cue that sounds\n",
                files, total_bytes / 1048576.0, 4 * total_bytes / 1048576.0);
    return 0;
}
