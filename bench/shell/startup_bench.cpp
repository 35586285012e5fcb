// Time from process start to the first window on the screen, under the offscreen platform: the
// program without argument (its welcome window Form3) and the program with a table identifier
// (that table's window, the slot machine "form10" by default), each against a bare Qt window.
// Usage: jkv_startup_bench [runs] [data directory] [identifier]
// The data directory (the build's by default) needs its welcome picture "startup.bmp" and its
// settings file: without them the first window is a start-up error message.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <numeric>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Runs the program once in the data directory; milliseconds until it ended, or -1.
double run_once(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stats {
    double median, mean, low, high;
};

Stats stats(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], std::accumulate(v.begin(), v.end(), 0.0) / v.size(), v.front(),
            v.back()};
}

void print(const char* what, const Stats& s) {
    std::printf("%-22s median %7.1f ms  mean %7.1f  min %7.1f  max %7.1f\n", what, s.median, s.mean,
                s.low, s.high);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string data_dir = argc > 2 ? argv[2] : JKV_BENCH_DATA_DIR;
    const std::string table = argc > 3 ? argv[3] : "form10";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("JKV_EXIT_ON_FIRST_WINDOW", "1", 1);
    for (const char* needed : {"/startup.bmp", "/jkv.INI"})
        if (access((data_dir + needed).c_str(), R_OK) != 0)
            std::fprintf(stderr, "no %s in %s: measuring to the error message\n", needed + 1,
                         data_dir.c_str());
    if (chdir(data_dir.c_str()) != 0) {
        std::perror("data directory");
        return 1;
    }
    // Interleaved, so that a change in the machine's load touches all three alike.
    std::vector<double> welcome, table_window, bare;
    for (int i = 0; i < runs + 2; ++i) { // two warm-up runs of each
        const double w = run_once(JKV_PROGRAM, {});
        const double t = run_once(JKV_PROGRAM, {table});
        const double b = run_once(JKV_BARE_WINDOW, {});
        if (w < 0 || t < 0 || b < 0) {
            std::fprintf(stderr, "a run failed (welcome %.1f, table %.1f, bare %.1f)\n", w, t, b);
            return 1;
        }
        if (i >= 2) {
            welcome.push_back(w);
            table_window.push_back(t);
            bare.push_back(b);
        }
    }
    const Stats sw = stats(welcome), st = stats(table_window), sb = stats(bare);
    std::printf("time to the first window, %d runs each, offscreen\n", runs);
    print("jackvale (welcome)", sw);
    print(("jackvale " + table + " (table)").c_str(), st);
    print("bare window", sb);
    std::printf("ratio welcome / bare (medians) %.2f\n", sw.median / sb.median);
    std::printf("ratio table / bare (medians)   %.2f\n", st.median / sb.median);
    return 0;
}
