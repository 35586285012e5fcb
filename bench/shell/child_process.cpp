// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts child processes with an edited environment, measures their wall or processor time, and
// runs a local socket server that accepts connections but never replies. A timed run goes through
// spawn, polls for the exit and falls back on end_child at the limit. A caller that uses spawn
// directly must reap the process itself, which end_child does along with killing it. The server's
// thread shares its descriptors with the object, so the destructor stops it before closing them.
extern char** environ;

namespace jkv::bench {

// Merges env over a copy of this process's environment, which stays unchanged; for a repeated name
// the last entry wins. There is no PATH search, so program must be a usable path.
pid_t spawn(const std::string& program, const std::vector<std::string>& args, const Env& env) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        const auto eq = kv.find('=');
        if (eq != std::string::npos)
            vars[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [name, value] : env) {
        if (value.empty())
            vars.erase(name);
        else
            vars[name] = value;
    }
    std::vector<std::string> flat;
    for (const auto& [name, value] : vars)
        flat.push_back(name + "=" + value);
    // These pointers aim into flat's strings, so flat must be complete first: growing it could
    // move them.
    std::vector<char*> envp, argv;
    for (std::string& s : flat)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    return r == 0 ? pid : -1;
}

double run_timed(const std::string& program, const std::vector<std::string>& args, const Env& env,
                 double limit_s) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(program, args, env);
    if (pid < 0)
        return -1;
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        // A non-zero exit or death by signal counts as a failure, not as a time.
        if (r == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
        if (r < 0)
            return -1;
        if (ms > limit_s * 1000) {
            end_child(pid);
            return -1;
        }
        // The polling step bounds the precision: an exit may be noticed about 0.2 ms late or more.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

double cpu_ms_of(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof(path), "/proc/%d/stat", static_cast<int>(pid));
    FILE* f = std::fopen(path, "r");
    if (!f)
        return -1;
    char buffer[4096];
    const size_t n = std::fread(buffer, 1, sizeof(buffer) - 1, f);
    std::fclose(f);
    buffer[n] = 0;
    // Fields after the command name, which is in parentheses and may hold blanks.
    const char* p = std::strrchr(buffer, ')');
    if (!p)
        return -1;
    unsigned long utime = 0, stime = 0;
    // p + 2 lands on the state, field 3; eleven skipped fields lead to 14 and 15, user and system
    // ticks.
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) !=
        2)
        return -1;
    // At 100 ticks a second, 30 + 20 ticks give 500 ms.
    return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void end_child(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

HungServer::HungServer() {
    char pattern[] = "/tmp/jkv-hung.XXXXXX";
    if (!mkdtemp(pattern))
        return;
    dir_ = pattern;
    path_ = dir_ + "/native";
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path_.c_str(), sizeof(a.sun_path) - 1);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        listen(fd_, 64) != 0 || pipe(stop_) != 0) {
        std::perror("hung server");
        return;
    }
    thread_ = std::thread([this] {
        std::vector<int> held;
        for (;;) {
            pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 || fds[1].revents)
                break;
            const int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            // Kept open so that the client waits for an answer instead of seeing the connection
            // close.
            if (c >= 0)
                held.push_back(c);
        }
        for (int c : held)
            close(c);
    });
}

HungServer::~HungServer() {
    if (thread_.joinable()) {
        const char c = 0;
        // The byte wakes the poll, which has no timeout; without it the join would never return.
        [[maybe_unused]] const ssize_t n = write(stop_[1], &c, 1);
        thread_.join();
    }
    for (int fd : {fd_, stop_[0], stop_[1]})
        if (fd >= 0)
            close(fd);
    if (!path_.empty())
        unlink(path_.c_str());
    // rmdir removes only an empty directory, so the socket file goes first.
    if (!dir_.empty())
        rmdir(dir_.c_str());
}

// v must not be empty. An even count takes the upper middle value: 1, 2, 3, 4 gives 3.
Stats stats_of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

} // namespace jkv::bench
