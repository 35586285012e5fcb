// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_audio_server.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace jkv::testing {

namespace {

// Runs a Unix socket server on its own thread that accepts connections and leaves them unread
// until it is told to relay them to an upstream socket. The constructor binds the socket in a
// fresh temporary directory and starts run(), which polls a wake pipe, the listening socket and
// both ends of each relayed pair. release(), hang_up() and the destructor set a flag under m_ and
// then write to the pipe, so that the loop leaves poll() and acts on the flag. While the thread
// runs, it alone opens, relays and closes connections.
sockaddr_un address_of(const QString& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    // The struct starts zeroed and the copy stops one byte short of the field, so the path keeps
    // its closing null byte.
    std::strncpy(a.sun_path, p.constData(), sizeof(a.sun_path) - 1);
    return a;
}

int connect_to(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const sockaddr_un a = address_of(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) != 0) {
        ::close(fd);
        // The same -1 marks a held pair, so connect_held() tries a failed connection again on the
        // loop's next pass.
        return -1;
    }
    return fd;
}

// Copies what is waiting on from to to; false when either side has gone.
bool pump(int from, int to) {
    char buffer[65536];
    const ssize_t n = ::read(from, buffer, sizeof(buffer));
    // Zero means the peer has closed. An interrupted read counts as alive, and the loop polls the
    // descriptor again.
    if (n <= 0)
        return n < 0 && errno == EINTR;
    // send() may take less than it is given: of 1000 bytes it may take 600, and the next turn
    // sends the other 400.
    for (ssize_t done = 0; done < n;) {
        // A side that has gone must end the copy, not the test process with SIGPIPE.
        const ssize_t w = ::send(to, buffer + done, static_cast<size_t>(n - done), MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        done += w;
    }
    return true;
}

} // namespace

QString real_audio_server_path() {
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    return server.startsWith(QStringLiteral("unix:")) ? server.mid(5) : QString();
}

HeldAudioServer::HeldAudioServer(QString upstream) : upstream_(std::move(upstream)) {
    char pattern[] = "/tmp/jkv-held.XXXXXX";
    // mkdtemp() fills in the X's in place, so pattern must be a writable array and holds the
    // directory's name afterwards.
    if (!::mkdtemp(pattern))
        return;
    dir_ = QString::fromLocal8Bit(pattern);
    path_ = dir_ + QStringLiteral("/native");
    listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = address_of(path_);
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) ||
        ::listen(listen_fd_, 16) || ::pipe(wake_pipe_)) {
        if (listen_fd_ >= 0)
            ::close(listen_fd_);
        // With -1 here listening() tells the test that the set-up failed; no thread is started.
        listen_fd_ = -1;
        return;
    }
    thread_ = std::thread([this] { run(); });
}

HeldAudioServer::~HeldAudioServer() {
    {
        std::lock_guard lock(m_);
        quit_ = true;
    }
    wake();
    // The join comes before the closing below, so the loop cannot be polling a descriptor as it
    // goes. The thread is not joinable when the constructor gave up early.
    if (thread_.joinable())
        thread_.join();
    for (const Pair& p : pairs_) {
        ::close(p.client);
        if (p.upstream >= 0)
            ::close(p.upstream);
    }
    if (listen_fd_ >= 0)
        ::close(listen_fd_);
    for (int fd : wake_pipe_)
        if (fd >= 0)
            ::close(fd);
    if (!dir_.isEmpty())
        QDir(dir_).removeRecursively();
}

void HeldAudioServer::release() {
    {
        std::lock_guard lock(m_);
        relaying_ = true;
    }
    wake();
}

void HeldAudioServer::hang_up() {
    {
        std::lock_guard lock(m_);
        hung_up_ = true;
    }
    wake();
    // The loop closes the connections; wait until it has.
    for (;;) {
        {
            std::lock_guard lock(m_);
            if (pairs_.empty() && listen_fd_ < 0)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HeldAudioServer::wake() {
    if (wake_pipe_[1] >= 0) {
        // The byte's value does not matter. It stays in the pipe until read, so a wake sent before
        // the loop reaches poll() is not lost.
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(wake_pipe_[1], &c, 1);
    }
}

void HeldAudioServer::connect_held() {
    for (Pair& p : pairs_)
        if (p.upstream < 0)
            p.upstream = connect_to(upstream_);
}

void HeldAudioServer::run() {
    for (;;) {
        std::vector<pollfd> fds;
        {
            std::lock_guard lock(m_);
            if (quit_)
                return;
            if (hung_up_) {
                for (const Pair& p : pairs_) {
                    ::close(p.client);
                    if (p.upstream >= 0)
                        ::close(p.upstream);
                }
                pairs_.clear();
                if (listen_fd_ >= 0)
                    ::close(listen_fd_);
                listen_fd_ = -1;
            }
            if (relaying_)
                connect_held();
            fds.push_back({wake_pipe_[0], POLLIN, 0});
            if (listen_fd_ >= 0)
                fds.push_back({listen_fd_, POLLIN, 0});
            // Held connections are not read: their requests wait unanswered.
            for (const Pair& p : pairs_) {
                if (p.upstream >= 0) {
                    fds.push_back({p.client, POLLIN, 0});
                    fds.push_back({p.upstream, POLLIN, 0});
                }
            }
        }
        // The lock is not held here, or release() and hang_up() could not set their flags while
        // the loop sleeps.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        std::lock_guard lock(m_);
        for (const pollfd& f : fds) {
            if (!f.revents)
                continue;
            if (f.fd == wake_pipe_[0]) {
                char c[64];
                [[maybe_unused]] const ssize_t n = ::read(f.fd, c, sizeof(c));
            } else if (f.fd == listen_fd_) {
                const int client = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) {
                    pairs_.push_back({client, relaying_ ? connect_to(upstream_) : -1});
                    ++accepted_;
                }
            } else {
                auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
                    return p.client == f.fd || p.upstream == f.fd;
                });
                // Both ends of a pair can be ready in one pass; if the first one's failure erased
                // the pair, the second finds none.
                if (it == pairs_.end())
                    continue;
                const bool from_client = it->client == f.fd;
                if (!pump(f.fd, from_client ? it->upstream : it->client)) {
                    ::close(it->client);
                    ::close(it->upstream);
                    pairs_.erase(it);
                }
            }
        }
    }
}

} // namespace jkv::testing
