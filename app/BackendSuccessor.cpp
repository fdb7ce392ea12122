#include "app/BackendSuccessor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "loopback/LoopbackStore.h"

namespace app {
namespace {

// How often the database's lock is tried: the peer's port is closed from its stop until then.
constexpr std::chrono::milliseconds kRetry{20};

}  // namespace

BackendSuccessor::BackendSuccessor(loopback::LoopbackOptions options, const loopback::ServingPeer& peer) {
    options.Port = std::stoi(peer.BaseUrl.substr(peer.BaseUrl.rfind(':') + 1));
    options.OwnProcessOnly = !peer.Secret.empty();
    options.ClientSecret = peer.Secret;
    thread_ = std::thread([this, options] { Wait(options); });
}

BackendSuccessor::~BackendSuccessor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    thread_.join();
    server_.reset();
}

// Whether the lock that a back end serving the database at `path` holds is free (it has ended):
// a cheap look, that opens nothing of the database itself.
bool Released(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // what fails is told by the start
    const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    // Closed before any store of this process opens the file, whose SQLite locks a close would drop.
    ::close(fd);
    return free;
}

void BackendSuccessor::Wait(loopback::LoopbackOptions options) {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!Released(options.DatabasePath)) {
            stopped_.wait_for(lock, kRetry, [this] { return stopping_; });
            continue;
        }
        lock.unlock();
        std::unique_ptr<loopback::LoopbackBackend> server;
        try {
            server = std::make_unique<loopback::LoopbackBackend>(options);
        } catch (const loopback::DatabaseInUse&) {  // the peer still serves
        } catch (const std::exception& e) {
            std::fprintf(stderr, "puzzle: the back end this session played on has ended, and its place cannot be taken: %s\n",
                         e.what());
            return;
        }
        lock.lock();
        if (server) {
            server->SetNewAccountTag("default");
            server_ = std::move(server);
            std::fprintf(stderr, "puzzle: the back end this session played on has ended; this session serves its database now\n");
            return;
        }
        stopped_.wait_for(lock, kRetry, [this] { return stopping_; });
    }
}

}  // namespace app
