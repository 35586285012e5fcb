// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in German and in French against English, side by side: the time from process start to
// the first window (a table, and the welcome window), with the desktop's language set through
// LANGUAGE, all runs interleaved. A translated start loads the program's and Qt's translations and
// lays out longer texts; the ratios say what that costs.
// Usage: jkv_language_startup_bench [runs] [data directory] [identifier]
// The platform is offscreen unless JKV_BENCH_QPA names another (xcb under Xvfb).
#include "child_process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace jkv::bench;

namespace {

struct Row {
    std::string language;
    std::string what;
    std::vector<std::string> args;
    std::vector<double> ms;
};

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string data_dir = argc > 2 ? argv[2] : JKV_BENCH_DATA_DIR;
    const std::string table = argc > 3 ? argv[3] : "form10";
    const char* qpa = std::getenv("JKV_BENCH_QPA");
    const std::string platform = qpa && *qpa ? qpa : "offscreen";
    for (const char* needed : {"/jackvale_de.qm", "/jackvale_fr.qm", "/startup.bmp", "/jkv.INI"})
        if (access((data_dir + needed).c_str(), R_OK) != 0)
            std::fprintf(stderr, "no %s in %s: the runs do not measure what they say\n", needed + 1,
                         data_dir.c_str());
    // A language kept in the preferences would win over the desktop's.
    std::ifstream prefs(data_dir + "/jackvale.prefs");
    const std::string kept((std::istreambuf_iterator<char>(prefs)), {});
    if (kept.find("language") != std::string::npos)
        std::fprintf(stderr, "%s/jackvale.prefs chooses a language: every run speaks it\n",
                     data_dir.c_str());

    std::vector<Row> rows;
    for (const char* language : {"en", "de", "fr"}) {
        rows.push_back({language, "table " + table, {table, "--data-dir", data_dir}, {}});
        rows.push_back({language, "welcome window", {"--data-dir", data_dir}, {}});
    }
    // Interleaved, so that a change in the machine's load touches all alike.
    for (int i = 0; i < runs + 2; ++i) { // two warm-up runs of each
        for (Row& r : rows) {
            const Env env{{"QT_QPA_PLATFORM", platform},
                          {"JKV_EXIT_ON_FIRST_WINDOW", "1"},
                          {"LANGUAGE", r.language},
                          {"LC_ALL", ""},
                          {"LC_MESSAGES", ""}};
            const double ms = run_timed(JKV_PROGRAM, r.args, env);
            if (ms < 0) {
                std::fprintf(stderr, "a run of %s in %s failed\n", r.what.c_str(),
                             r.language.c_str());
                return 1;
            }
            if (i >= 2)
                r.ms.push_back(ms);
        }
    }
    std::printf("time to the first window by language, %d runs each, platform %s\n", runs,
                platform.c_str());
    for (const Row& r : rows) {
        const Stats s = stats_of(r.ms);
        std::printf("  %-3s %-20s median %7.1f ms  min %7.1f  max %7.1f\n", r.language.c_str(),
                    r.what.c_str(), s.median, s.low, s.high);
    }
    // The fastest runs too: on a busy machine they vary less than the medians.
    std::printf("ratios against English (medians, fastest runs)\n");
    for (std::size_t k = 2; k < rows.size(); ++k) {
        const Stats english = stats_of(rows[k % 2].ms);
        const Stats s = stats_of(rows[k].ms);
        std::printf("  %-3s %-20s %5.3f  %5.3f\n", rows[k].language.c_str(), rows[k].what.c_str(),
                    s.median / english.median, s.low / english.low);
    }
    return 0;
}
