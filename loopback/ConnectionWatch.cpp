/*
 * Finds the accepted connections through the process's own descriptor list and shuts those idle
 * beyond the limit. Begin and End mark a connection busy or idle under its remote port in seen_,
 * and a background thread sweeps that map against the open sockets. mutex_ guards seen_ and
 * stopping_; CloseAll or the destructor ends the thread's loop, and the destructor joins it.
 */
#include "loopback/ConnectionWatch.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace loopback {
namespace {

// (socket, remote port) of every connection accepted on the local port.
std::vector<std::pair<int, int>> Accepted(int localPort) {
  std::vector<std::pair<int, int>> found;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return found;
  while (dirent* entry = readdir(dir)) {
    const int fd = std::atoi(entry->d_name);
    // Skips the standard streams, and also "." and "..", which atoi turns into 0.
    if (fd <= 2) continue;
    sockaddr_storage local{}, peer{};
    socklen_t len = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0) continue;
    int port = 0;
    if (local.ss_family == AF_INET) port = ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    else if (local.ss_family == AF_INET6) port = ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
    else continue;
    if (port != localPort) continue;
    len = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) continue;  // the listening socket
    const int remote = peer.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&peer)->sin_port)
                                                 : ntohs(reinterpret_cast<sockaddr_in6*>(&peer)->sin6_port);
    found.emplace_back(fd, remote);
  }
  closedir(dir);
  return found;
}

}  // namespace

int ConnectionWatch::FindSocket(int localPort, int remotePort) {
  for (auto [fd, remote] : Accepted(localPort))
    if (remote == remotePort) return fd;
  return -1;
}

// thread_ is declared last, so Run starts when the members it uses are already built.
ConnectionWatch::ConnectionWatch(int localPort, std::chrono::milliseconds limit, Clock clock)
    : localPort_(localPort), limit_(limit), clock_(std::move(clock)), thread_([this] { Run(); }) {}

ConnectionWatch::~ConnectionWatch() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ConnectionWatch::Begin(int remotePort) {
  std::lock_guard lock(mutex_);
  auto& seen = seen_[remotePort];
  ++seen.busy;
  seen.since = clock_();
}

void ConnectionWatch::End(int remotePort) {
  std::lock_guard lock(mutex_);
  auto& seen = seen_[remotePort];
  if (seen.busy > 0) --seen.busy;
  seen.since = clock_();
}

void ConnectionWatch::CloseAll() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // shutdown ends the traffic but leaves the descriptor open, for its owner to close.
  for (auto [fd, remote] : Accepted(localPort_)) shutdown(fd, SHUT_RDWR);
}

void ConnectionWatch::Run() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [&] { return stopping_; })) {
    // Sweep locks the same non-recursive mutex, so it must be free here.
    lock.unlock();
    Sweep();
    lock.lock();
  }
}

void ConnectionWatch::Sweep() {
  const auto now = clock_();
  // The descriptor scan runs before the lock is taken, so Begin and End do not wait for it.
  const auto open = Accepted(localPort_);
  std::lock_guard lock(mutex_);
  std::set<int> live;
  for (auto [fd, remote] : open) {
    live.insert(remote);
    // A connection first met here starts its limit now. With a limit of 10 s and an idle start at
    // 100 s, a sweep at 110 s spares it and one at 110.25 s shuts it.
    auto [it, added] = seen_.try_emplace(remote, Seen{now, 0});
    if (!added && it->second.busy == 0 && now - it->second.since > limit_) shutdown(fd, SHUT_RDWR);
  }
  // Ports no longer open are forgotten, so a later connection from the same port starts afresh; a
  // busy entry stays for its End.
  for (auto it = seen_.begin(); it != seen_.end();)
    it = live.count(it->first) || it->second.busy > 0 ? std::next(it) : seen_.erase(it);
}

}  // namespace loopback
