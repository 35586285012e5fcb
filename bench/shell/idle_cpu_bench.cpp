// SPDX-License-Identifier: GPL-3.0-or-later
// Processor time of the program left alone at each table, against the bare reference window
// (same libraries, audio device opened the same way) in the same run; and how many output
// streams each holds on the audio server meanwhile (pactl, when the server is up).
// Usage: jkv_idle_cpu_bench [seconds measured] [data directory]
// Run it under scripts/with-audio.sh for a null sink; the platform is offscreen unless
// JKV_BENCH_QPA names another (xcb under Xvfb).
#include "child_process.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace jkv::bench;

namespace {

// The process's output streams on the audio server; -1 when pactl cannot tell.
int streams_of(pid_t pid) {
    FILE* p = popen("pactl list sink-inputs 2>/dev/null", "r");
    if (!p)
        return -1;
    const std::string ours = "application.process.id = \"" + std::to_string(pid) + "\"";
    std::string all;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), p)) > 0)
        all.append(buffer, n);
    if (pclose(p) != 0)
        return -1;
    int count = 0;
    for (size_t at = all.find(ours); at != std::string::npos; at = all.find(ours, at + 1))
        ++count;
    return count;
}

struct Subject {
    std::string what;
    std::string program;
    std::vector<std::string> args;
    double settle_s; // until it sits at its table
    Env env = {};
};

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    const std::string data_dir = argc > 2 ? argv[2] : JKV_BENCH_DATA_DIR;
    const char* qpa = std::getenv("JKV_BENCH_QPA");
    const std::string platform = qpa && *qpa ? qpa : "offscreen";
    if (chdir(data_dir.c_str()) != 0) {
        std::perror("data directory");
        return 1;
    }
    const Env env{{"QT_QPA_PLATFORM", platform}, {"JKV_EXIT_ON_FIRST_WINDOW", ""}};
    const std::vector<Subject> subjects = {
        {"bare window", JKV_BARE_WINDOW, {}, 3},
        {"bare, stream held open", JKV_BARE_WINDOW, {}, 3, {{"JKV_BARE_HOLD_STREAM", "1"}}},
        {"slot machine form10", JKV_PROGRAM, {"form10", "--data-dir", data_dir}, 3},
        {"roulette form50", JKV_PROGRAM, {"form50", "--data-dir", data_dir}, 3},
        {"baccarat form40", JKV_PROGRAM, {"form40", "--data-dir", data_dir}, 3},
        {"blackjack form1", JKV_PROGRAM, {"form1", "--data-dir", data_dir}, 3},
        {"draw poker form30", JKV_PROGRAM, {"form30", "--data-dir", data_dir}, 3},
        // The welcome animation and its theme first, then the table of the settings file.
        {"after welcome and theme", JKV_PROGRAM, {"--data-dir", data_dir}, 9},
    };
    std::printf("processor time while idle, %.0f s each after settling, platform %s\n", seconds,
                platform.c_str());
    double bare = 0;
    for (const Subject& s : subjects) {
        Env with = env;
        with.insert(with.end(), s.env.begin(), s.env.end());
        const pid_t pid = spawn(s.program, s.args, with);
        if (pid < 0) {
            std::fprintf(stderr, "%s did not start\n", s.what.c_str());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(s.settle_s));
        const double c0 = cpu_ms_of(pid);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const double c1 = cpu_ms_of(pid);
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        const int streams = streams_of(pid);
        end_child(pid);
        if (c0 < 0 || c1 < 0) {
            std::fprintf(stderr, "%s ended early\n", s.what.c_str());
            return 1;
        }
        const double percent = 100.0 * (c1 - c0) / wall;
        if (s.what == "bare window")
            bare = percent;
        std::printf("  %-26s %6.3f %% of a core (%+6.3f against bare)  streams held %d\n",
                    s.what.c_str(), percent, percent - bare, streams);
    }
    return 0;
}
