// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace jkv::testing {

// An audio server stand-in on a local socket: it accepts every connection and answers nothing,
// the way a hung PulseAudio server behaves. Once released it relays every connection, held ones
// too, to the real server at upstream (a socket path), so that the server answers late.
class HeldAudioServer {
  public:
    explicit HeldAudioServer(QString upstream = {});
    ~HeldAudioServer();
    HeldAudioServer(const HeldAudioServer&) = delete;
    HeldAudioServer& operator=(const HeldAudioServer&) = delete;

    // For PULSE_SERVER.
    QString address() const { return QStringLiteral("unix:") + path_; }
    bool listening() const { return listen_fd_ >= 0; }
    int connections() const { return accepted_.load(); }
    // From now on every connection is relayed to the real server.
    void release();
    // Closes every connection and stops listening: the client sees the server gone.
    void hang_up();

  private:
    struct Pair {
        int client;
        int upstream; // -1 while held
    };
    void run();
    void wake();
    void connect_held();

    QString dir_;
    QString path_;
    QString upstream_;
    int listen_fd_ = -1;
    int wake_pipe_[2] = {-1, -1};
    std::atomic<int> accepted_{0};
    std::mutex m_;
    bool relaying_ = false;
    bool hung_up_ = false;
    bool quit_ = false;
    std::vector<Pair> pairs_;
    std::thread thread_;
};

// The real server's socket path from PULSE_SERVER ("unix:/path"); empty when there is none.
QString real_audio_server_path();

} // namespace jkv::testing
