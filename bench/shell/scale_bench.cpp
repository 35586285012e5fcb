// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of a table at 1x, 1.5x and 2x, against the program as it was before
// it had 2x pictures (a baseline program, when given) and against the same program with only its
// 1x files; all runs interleaved, every ratio against the 1x run of this program.
// Usage: jkv_scale_bench [runs] [identifier] [baseline program]
// Conditions: device pixel ratio 1 and 2 (QT_SCALE_FACTOR), table size 100, 150 and 200 % (the
// preferences file), the 2x and 3x files present or taken away.
#include "child_process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace jkv::bench;
namespace fs = std::filesystem;

namespace {

struct Run {
    double ms = -1;
    double max_rss_mb = -1;
};

// The child from start to its end at its first window, and its peak resident memory.
Run run_once(const std::string& program, const std::vector<std::string>& args, const Env& env) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(program, args, env);
    if (pid < 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {ms, usage.ru_maxrss / 1024.0};
}

// A data folder of links to the build's files: with or without the 2x and 3x pictures, and with
// a preferences file giving the table size.
std::string data_folder(const std::string& build, bool variants, int percent) {
    char pattern[] = "/tmp/jkv-scale-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    for (const auto& entry : fs::directory_iterator(build)) {
        const std::string name = entry.path().filename().string();
        if (!variants && name.find('@') != std::string::npos)
            continue;
        fs::create_symlink(entry.path(), fs::path(dir) / name);
    }
    std::ofstream(fs::path(dir) / "jackvale.prefs") << "table size = " << percent << " %\n";
    return dir;
}

struct Condition {
    std::string name;
    std::string program;
    std::string dir;
    std::string ratio;
    std::vector<Run> runs;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string id = argc > 2 ? argv[2] : "form50";
    const std::string baseline = argc > 3 ? argv[3] : "";
    const std::string build = JKV_BENCH_DATA_DIR;
    const std::string full_100 = data_folder(build, true, 100);
    const std::string full_150 = data_folder(build, true, 150);
    const std::string full_200 = data_folder(build, true, 200);
    const std::string plain_100 = data_folder(build, false, 100);

    std::vector<Condition> conditions = {
        {"ratio 1, 100 %", JKV_PROGRAM, full_100, "1", {}},
        {"ratio 2, 100 %", JKV_PROGRAM, full_100, "2", {}},
        {"ratio 1, 150 %", JKV_PROGRAM, full_150, "1", {}},
        {"ratio 1, 200 %", JKV_PROGRAM, full_200, "1", {}},
        {"ratio 2, 1x files only", JKV_PROGRAM, plain_100, "2", {}},
    };
    if (!baseline.empty()) {
        conditions.push_back({"baseline, ratio 1", baseline, plain_100, "1", {}});
        conditions.push_back({"baseline, ratio 2", baseline, plain_100, "2", {}});
    }
    const char* platform = std::getenv("JKV_BENCH_QPA");
    for (int r = 0; r < runs; ++r)
        for (Condition& c : conditions) {
            if (chdir(c.dir.c_str()) != 0)
                return 1;
            const Env env = {{"QT_QPA_PLATFORM", platform ? platform : "offscreen"},
                             {"QT_SCALE_FACTOR", c.ratio},
                             {"JKV_EXIT_ON_FIRST_WINDOW", "1"},
                             {"PULSE_SERVER", "unix:/nonexistent"}};
            // An older build given as the baseline finds its data in the current folder.
            std::vector<std::string> args{id};
            if (c.program == JKV_PROGRAM)
                args.insert(args.end(), {"--data-dir", c.dir});
            c.runs.push_back(run_once(c.program, args, env));
        }

    std::printf("table %s to its first window, %d runs each (median; peak resident memory)\n",
                id.c_str(), runs);
    const auto column = [](const Condition& c, double Run::*field) {
        std::vector<double> v;
        for (const Run& r : c.runs)
            if (r.ms >= 0)
                v.push_back(r.*field);
        return median(v);
    };
    const double ref_ms = column(conditions[0], &Run::ms);
    const double ref_mb = column(conditions[0], &Run::max_rss_mb);
    for (const Condition& c : conditions) {
        const double ms = column(c, &Run::ms), mb = column(c, &Run::max_rss_mb);
        std::printf("  %-24s %7.1f ms (x%.2f)   %6.1f MB (x%.2f)\n", c.name.c_str(), ms,
                    ms / ref_ms, mb, mb / ref_mb);
    }
    for (const std::string& d : {full_100, full_150, full_200, plain_100})
        fs::remove_all(d);
    return 0;
}
