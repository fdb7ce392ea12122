#include "api/TrafficGate.h"

#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace api {
namespace {

struct Gate {
  std::mutex mutex;
  std::condition_variable closing;
  bool closed = false;
  std::set<int> sockets;
  TrafficGate::Counts counts;
};

Gate& G() {
  static Gate* gate = new Gate;  // outlives every worker thread that may still touch it at exit
  return *gate;
}

}  // namespace

void TrafficGate::Open() {
  std::lock_guard lock(G().mutex);
  G().closed = false;
  G().counts = {};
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

bool TrafficGate::IsClosed() {
  std::lock_guard lock(G().mutex);
  return G().closed;
}

bool TrafficGate::Wait(std::chrono::milliseconds duration) {
  std::unique_lock lock(G().mutex);
  return G().closing.wait_for(lock, duration, [] { return G().closed; });
}

TrafficGate::Counts TrafficGate::Traffic() {
  std::lock_guard lock(G().mutex);
  return G().counts;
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

void TrafficGate::Answered() {
  std::lock_guard lock(G().mutex);
  ++G().counts.answered;
}

void TrafficGate::Unreachable() {
  std::lock_guard lock(G().mutex);
  ++G().counts.unreachable;
}

void TrafficGate::Cancelled() {
  std::lock_guard lock(G().mutex);
  ++G().counts.cancelled;
}

}  // namespace api
