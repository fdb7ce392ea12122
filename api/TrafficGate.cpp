#include "api/TrafficGate.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>

namespace api {
namespace {

// Every request reads `closed` and bumps a count: both are atomic so that this costs no lock.
// `closed` changes only under the mutex, which keeps it in step with the sockets and the waits.
struct Gate {
  std::mutex mutex;
  std::condition_variable closing;
  std::atomic<bool> closed{false};
  std::set<int> sockets;
  std::atomic<int> answered{0}, unreachable{0}, cancelled{0};
};

Gate& G() {
  static Gate* gate = new Gate;  // outlives every worker thread that may still touch it at exit
  return *gate;
}

}  // namespace

void TrafficGate::Open() {
  std::lock_guard lock(G().mutex);
  G().closed = false;
  G().answered = 0;
  G().unreachable = 0;
  G().cancelled = 0;
}

void TrafficGate::Close() {
  {
    std::lock_guard lock(G().mutex);
    G().closed = true;
    // The descriptors stay open (their owner closes them); shut, they fail every wait on them.
    for (int fd : G().sockets) ::shutdown(fd, SHUT_RDWR);
  }
  G().closing.notify_all();
}

bool TrafficGate::IsClosed() { return G().closed.load(); }

bool TrafficGate::Wait(std::chrono::milliseconds duration) {
  std::unique_lock lock(G().mutex);
  return G().closing.wait_for(lock, duration, [] { return G().closed.load(); });
}

TrafficGate::Counts TrafficGate::Traffic() {
  return {G().answered.load(), G().unreachable.load(), G().cancelled.load()};
}

int TrafficGate::OpenSocket(int domain, int type, int protocol) {
  std::lock_guard lock(G().mutex);
  if (G().closed) return -1;
  const int fd = ::socket(domain, type | SOCK_CLOEXEC, protocol);
  if (fd >= 0) G().sockets.insert(fd);
  return fd;
}

void TrafficGate::CloseSocket(int fd) {
  {
    std::lock_guard lock(G().mutex);
    G().sockets.erase(fd);
  }
  ::close(fd);
}

void TrafficGate::Answered() { ++G().answered; }
void TrafficGate::Unreachable() { ++G().unreachable; }
void TrafficGate::Cancelled() { ++G().cancelled; }

}  // namespace api
