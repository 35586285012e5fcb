// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Child processes for the shell benchmarks: started with extra environment variables, timed to
// their end, or sampled for the processor time they use; and an audio server stand-in that
// accepts connections and never answers.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <thread>
#include <utility>
#include <vector>

namespace jkv::bench {

using Env = std::vector<std::pair<std::string, std::string>>; // an empty value unsets

// Starts program with args and the environment changed by env; standard error goes to
// /dev/null. The process id, or -1.
pid_t spawn(const std::string& program, const std::vector<std::string>& args, const Env& env);
// Runs program to its end; milliseconds it took, or -1 when it failed or took over limit_s.
double run_timed(const std::string& program, const std::vector<std::string>& args, const Env& env,
                 double limit_s = 120);
// User plus system processor time of a child so far, all its threads, in milliseconds (from
// /proc/pid/stat, in clock ticks).
double cpu_ms_of(pid_t pid);
// Ends a child started by spawn.
void end_child(pid_t pid);

// Accepts every connection on a local socket and answers nothing, as a hung audio server.
class HungServer {
  public:
    HungServer();
    ~HungServer();
    HungServer(const HungServer&) = delete;
    HungServer& operator=(const HungServer&) = delete;
    std::string address() const { return "unix:" + path_; }

  private:
    std::string dir_, path_;
    int fd_ = -1;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

struct Stats {
    double median, low, high;
};
Stats stats_of(std::vector<double> v);

} // namespace jkv::bench
