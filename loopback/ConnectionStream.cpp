/*
 * Moves bytes between one non-blocking socket and the HTTP library. Reading takes the caller's
 * read-ahead string first and turns to recv when that is empty; writing appends to gathered_,
 * which Flush sends. The calls that may wait on the socket flush first, since a client may need
 * those bytes before it sends more.
 */
#include "loopback/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace loopback {
namespace {
// Gathered bytes past this are sent at once: a large body streams rather than waiting whole in memory.
constexpr size_t kGatherLimit = 64 * 1024;
}  // namespace

// Clearing both results first means that a failed lookup, or a family other than IPv4 and IPv6,
// leaves "" and 0.
void SocketEnd(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  ip.clear();
  port = 0;
  if ((peer ? getpeername(socket, raw, &size) : getsockname(socket, raw, &size)) != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto* in = reinterpret_cast<sockaddr_in*>(&address);
    inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    port = ntohs(in->sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
    inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
    port = ntohs(in6->sin6_port);
  }
  ip = text;
}

// The string is held by reference, so it must outlive the stream.
ConnectionStream::ConnectionStream(int socket, std::string& buffered, std::chrono::milliseconds readTimeout,
                                   std::chrono::milliseconds writeTimeout)
    : socket_(socket), buffered_(buffered), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

bool ConnectionStream::Wait(short events, std::chrono::milliseconds limit) const {
  pollfd one{socket_, events, 0};
  int ready;
  do ready = ::poll(&one, 1, static_cast<int>(limit.count()));
  while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// What was written goes out before the stream waits: an interim answer ("100 Continue") before
// the body it asks for, each piece of a streamed body as it comes.
bool ConnectionStream::is_readable() const {
  if (!buffered_.empty()) return true;
  return Flush() && Wait(POLLIN, readTimeout_);
}

bool ConnectionStream::is_writable() const { return Flush() && Wait(POLLOUT, writeTimeout_); }

ssize_t ConnectionStream::read(char* ptr, size_t size) {
  // Served without a recv, even if that gives less than asked: with 10 bytes held and a size of 4,
  // 4 are copied out and 6 stay for the next read.
  if (!buffered_.empty()) {
    const size_t n = std::min(size, buffered_.size());
    std::memcpy(ptr, buffered_.data(), n);
    buffered_.erase(0, n);
    return static_cast<ssize_t>(n);
  }
  if (!Flush()) return -1;
  for (;;) {
    const ssize_t n = ::recv(socket_, ptr, size, 0);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Wait(POLLIN, readTimeout_)) return -1;
  }
}

// The whole size is reported as taken although the bytes may only be gathered, so a send failure
// can surface in a later call.
ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  gathered_.append(ptr, size);
  if (gathered_.size() >= kGatherLimit && !Flush()) return -1;
  return static_cast<ssize_t>(size);
}

bool ConnectionStream::Flush() const {
  size_t sent = 0;
  while (sent < gathered_.size()) {
    // A send may take only a part: if 60 of 100 bytes go, the next round starts at offset 60.
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which by default
    // ends the process.
    const ssize_t n = ::send(socket_, gathered_.data() + sent, gathered_.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // The time-out applies to each wait, not to the flush as a whole.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(POLLOUT, writeTimeout_)) continue;
    gathered_.clear();
    return false;
  }
  gathered_.clear();
  return true;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const { SocketEnd(socket_, true, ip, port); }

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const { SocketEnd(socket_, false, ip, port); }

}  // namespace loopback
