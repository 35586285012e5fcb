// Time from process start to the first window on the screen: the program (its welcome window
// Form3, or the first table with a table identifier as argument) against a bare Qt window, both
// under the offscreen platform. Usage: jkv_startup_bench [runs] [data directory] [identifier]
// The data directory (the build's by default) needs its welcome picture "startup.bmp": without it
// the first window is the start-up error message.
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

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string data_dir = argc > 2 ? argv[2] : JKV_BENCH_DATA_DIR;
    std::vector<std::string> args;
    if (argc > 3)
        args.emplace_back(argv[3]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("JKV_EXIT_ON_FIRST_WINDOW", "1", 1);
    if (access((data_dir + "/startup.bmp").c_str(), R_OK) != 0)
        std::fprintf(stderr, "no startup.bmp in %s: measuring to the error message\n",
                     data_dir.c_str());
    if (chdir(data_dir.c_str()) != 0) {
        std::perror("data directory");
        return 1;
    }
    std::vector<double> program, bare;
    for (int i = 0; i < runs + 2; ++i) { // two warm-up runs of each
        const double p = run_once(JKV_PROGRAM, args);
        const double b = run_once(JKV_BARE_WINDOW, {});
        if (p < 0 || b < 0) {
            std::fprintf(stderr, "a run failed (program %.1f, bare %.1f)\n", p, b);
            return 1;
        }
        if (i >= 2) {
            program.push_back(p);
            bare.push_back(b);
        }
    }
    const Stats s = stats(program), r = stats(bare);
    std::printf("first window: %s, %d runs each, offscreen\n",
                args.empty() ? "welcome window Form3" : ("table " + args[0]).c_str(), runs);
    std::printf("jackvale     median %7.1f ms  mean %7.1f  min %7.1f  max %7.1f\n", s.median,
                s.mean, s.low, s.high);
    std::printf("bare window  median %7.1f ms  mean %7.1f  min %7.1f  max %7.1f\n", r.median,
                r.mean, r.low, r.high);
    std::printf("ratio (medians) %.2f\n", s.median / r.median);
    return 0;
}
