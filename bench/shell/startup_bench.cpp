// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the first window on the screen: the program without argument (its
// welcome window Form3), the program with a table identifier (that table's window, the slot
// machine "form10" by default) and the bare reference window, which links the same libraries and
// opens the audio device the same way. Each is run with the audio server the environment gives
// (scripts/with-audio.sh gives a null sink), with no audio server at all, and with a server that
// accepts the connection and never answers; every ratio is against the bare window in the same
// conditions, all runs interleaved. With the audio as given the bare window is also run showing a
// line of text, which reads the system's font list, to tell that part of a start from the rest.
// Usage: jkv_startup_bench [runs] [data directory] [identifier]
// The platform is offscreen unless JKV_BENCH_QPA names another (xcb under Xvfb).
// The data directory (the build's by default) needs its welcome picture "startup.bmp" and its
// settings file: without them the first window is a start-up error message.
#include "child_process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace jkv::bench;

namespace {

struct Conditions {
    const char* name;
    Env env;
};

struct Row {
    std::string what;
    std::string program;
    std::vector<std::string> args;
    Env env;
    std::vector<double> ms;
};

void print(const char* conditions, const Row& r) {
    const Stats s = stats_of(r.ms);
    std::printf("  %-24s %-30s median %7.1f ms  min %7.1f  max %7.1f\n", conditions, r.what.c_str(),
                s.median, s.low, s.high);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string data_dir = argc > 2 ? argv[2] : JKV_BENCH_DATA_DIR;
    const std::string table = argc > 3 ? argv[3] : "form10";
    const char* qpa = std::getenv("JKV_BENCH_QPA");
    const std::string platform = qpa && *qpa ? qpa : "offscreen";
    for (const char* needed : {"/startup.bmp", "/jkv.INI"})
        if (access((data_dir + needed).c_str(), R_OK) != 0)
            std::fprintf(stderr, "no %s in %s: measuring to the error message\n", needed + 1,
                         data_dir.c_str());
    if (chdir(data_dir.c_str()) != 0) {
        std::perror("data directory");
        return 1;
    }
    HungServer hung;
    const Env first{{"QT_QPA_PLATFORM", platform}, {"JKV_EXIT_ON_FIRST_WINDOW", "1"}};
    const Env past_welcome{{"QT_QPA_PLATFORM", platform}, {"JKV_EXIT_ON_FIRST_WINDOW", "table"}};
    const Conditions conditions[] = {
        {"audio as given", {}},
        {"no audio server", {{"PULSE_SERVER", "unix:/nonexistent/jkv-no-server"}}},
        {"server never answers", {{"PULSE_SERVER", hung.address()}}},
    };
    std::vector<std::vector<Row>> rows;
    Env with_text = first;
    with_text.emplace_back("JKV_BARE_TEXT", "1");
    for (const Conditions& c : conditions) {
        auto with = [&](Env base) {
            base.insert(base.end(), c.env.begin(), c.env.end());
            return base;
        };
        rows.push_back({
            {"bare window", JKV_BARE_WINDOW, {}, with(first), {}},
            {"table " + table, JKV_PROGRAM, {table, "--data-dir", data_dir}, with(first), {}},
            {"welcome window", JKV_PROGRAM, {"--data-dir", data_dir}, with(first), {}},
            {"welcome, then the table",
             JKV_PROGRAM,
             {"--data-dir", data_dir},
             with(past_welcome),
             {}},
        });
    }
    rows[0].push_back({"bare window, a line of text", JKV_BARE_WINDOW, {}, with_text, {}});
    // Interleaved, so that a change in the machine's load touches all alike.
    for (int i = 0; i < runs + 2; ++i) { // two warm-up runs of each
        for (auto& set : rows) {
            for (Row& r : set) {
                const double ms = run_timed(r.program, r.args, r.env);
                if (ms < 0) {
                    std::fprintf(stderr, "a run of %s failed\n", r.what.c_str());
                    return 1;
                }
                if (i >= 2)
                    r.ms.push_back(ms);
            }
        }
    }
    std::printf("time to the first window, %d runs each, platform %s\n", runs, platform.c_str());
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (const Row& r : rows[k])
            print(conditions[k].name, r);
    std::printf("ratios of medians against the bare window in the same conditions\n");
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double bare = stats_of(rows[k][0].ms).median;
        std::printf("  %-24s table / bare %5.2f   welcome / bare %5.2f\n", conditions[k].name,
                    stats_of(rows[k][1].ms).median / bare, stats_of(rows[k][2].ms).median / bare);
    }
    const double normal_full = stats_of(rows[0][3].ms).median;
    std::printf("  welcome then table, against audio as given: no server %5.2f, never answers "
                "%5.2f\n",
                stats_of(rows[1][3].ms).median / normal_full,
                stats_of(rows[2][3].ms).median / normal_full);
    std::printf("  table with a server that never answers / table with no server %5.2f\n",
                stats_of(rows[2][1].ms).median / stats_of(rows[1][1].ms).median);
    const double text = stats_of(rows[0][4].ms).median;
    std::printf("  audio as given, against the bare window with a line of text: table %5.2f, "
                "welcome %5.2f; that window / bare %5.2f\n",
                stats_of(rows[0][1].ms).median / text, stats_of(rows[0][2].ms).median / text,
                text / stats_of(rows[0][0].ms).median);
    return 0;
}
