#include "loopback/PooledServer.h"

#include <fcntl.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "loopback/ConnectionStream.h"
#include "loopback/LoopbackHttp.h"

namespace loopback {
namespace {

constexpr size_t kMaxHead = 64 * 1024;  // a longer head goes to a worker, whose parser refuses it
constexpr int kSweepMs = 50;

std::string LowerHead(const std::string& buffered, size_t end) { return Lower(buffered.substr(0, end)); }

// The value of a header in a lower-cased head, trimmed; "" when absent.
std::string HeadValue(const std::string& head, const std::string& name) {
  const size_t at = head.find("\r\n" + name + ":");
  if (at == std::string::npos) return "";
  const size_t from = head.find_first_not_of(" \t", at + name.size() + 3);
  const size_t to = head.find("\r\n", at + 2);
  if (from == std::string::npos || from >= to) return "";
  std::string value = head.substr(from, to - from);
  value.erase(value.find_last_not_of(" \t") + 1);
  return value;
}

// A head that gives both a length and a chunked body: a server that does not forward the request
// refuses it, as the two framings would split the stream in different places (RFC 9112, 6.1).
bool FramedTwice(const std::string& buffered) {
  const size_t end = buffered.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  const std::string head = LowerHead(buffered, end + 2);
  return !HeadValue(head, "transfer-encoding").empty() && head.find("\r\ncontent-length:") != std::string::npos;
}

void Refuse(int socket, int status, const char* reason, const std::string& message) {
  const std::string body = ErrorBody(status, reason, message, "");
  const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                             "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body;
  (void)!::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

PooledServer::PooledServer(ServingLimits limits, Clock clock) : limits_(limits), clock_(std::move(clock)) {
  using std::chrono::duration_cast;
  using std::chrono::seconds;
  // What the answers' Keep-Alive header tells the clients.
  set_keep_alive_timeout(std::max<long>(1, duration_cast<seconds>(limits.IdleTimeout).count()));
  set_keep_alive_max_count(limits.RequestsPerConnection);
}

PooledServer::~PooledServer() {
  Stop();
  if (listener_ >= 0) ::close(listener_);
}

int PooledServer::Bind(int port) {
  listener_ = Listen(port);
  std::string ip;
  int bound = 0;
  SocketEnd(listener_, false, ip, bound);
  return bound;
}

int PooledServer::Adopt(int listener) {
  listener_ = ::fcntl(listener, F_DUPFD_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error(std::string("no socket for the back end: ") + std::strerror(errno));
  std::string ip;
  int bound = 0;
  SocketEnd(listener_, false, ip, bound);
  return bound;
}

int PooledServer::Listen(int port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener < 0) throw std::runtime_error(std::string("no socket for the back end: ") + std::strerror(errno));
  // Leaves the port free again at once after a stop; unlike a shared port, it lets no second
  // listener in beside a live one.
  int yes = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 1024) != 0) {
    const int error = errno;
    ::close(listener);
    if (error == EADDRINUSE)
      throw std::runtime_error("port " + std::to_string(port) + " of 127.0.0.1 is in use by another process");
    throw std::runtime_error("port " + std::to_string(port) + " of 127.0.0.1 cannot be taken: " + std::strerror(error));
  }
  return listener;
}

void PooledServer::Start() {
  poller_ = epoll_create1(EPOLL_CLOEXEC);
  waker_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (poller_ < 0 || waker_ < 0) throw std::runtime_error(std::string("no event loop for the back end: ") + std::strerror(errno));
  for (int fd : {listener_, waker_}) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    epoll_ctl(poller_, EPOLL_CTL_ADD, fd, &event);
  }
  started_ = true;
  loop_ = std::thread([this] { Loop(); });
  for (size_t i = 0; i < limits_.Workers; ++i) workers_.emplace_back([this] { Work(); });
}

void PooledServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (!started_ || stopping_) return;
    stopping_ = true;
    // A worker waiting on its client's socket gives up at once.
    for (auto& [socket, c] : connections_) ::shutdown(socket, SHUT_RDWR);
  }
  ready_.notify_all();
  const uint64_t one = 1;
  (void)!::write(waker_, &one, sizeof one);
  if (loop_.joinable()) loop_.join();
  for (auto& worker : workers_) worker.join();
  std::lock_guard lock(mutex_);
  for (auto& [socket, c] : connections_) ::close(socket);
  connections_.clear();
  queue_.clear();
  ::close(poller_);
  ::close(waker_);
}

void PooledServer::Abort(int remotePort) {
  std::lock_guard lock(mutex_);
  for (auto& [socket, c] : connections_)
    if (c->RemotePort == remotePort) {
      linger hard{1, 0};
      setsockopt(socket, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
      ::shutdown(socket, SHUT_RDWR);
    }
}

size_t PooledServer::OpenConnections() const {
  std::lock_guard lock(mutex_);
  return connections_.size();
}

void PooledServer::Arm(const Link& c, bool added) {
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
  event.data.fd = c->Socket;
  epoll_ctl(poller_, added ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, c->Socket, &event);
}

void PooledServer::Forget(const Link& c) {
  if (auto it = perClient_.find(c->Client); it != perClient_.end() && --it->second == 0) perClient_.erase(it);
  connections_.erase(c->Socket);
  ::close(c->Socket);
}

void PooledServer::Loop() {
  epoll_event events[256];
  auto lastSweep = std::chrono::steady_clock::now();
  for (;;) {
    const int n = epoll_wait(poller_, events, 256, kSweepMs);
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    for (int i = 0; i < n; ++i) {
      const int fd = events[i].data.fd;
      if (fd == listener_) {
        Accept();
        continue;
      }
      if (fd == waker_) continue;
      Link c;
      {
        std::lock_guard lock(mutex_);
        auto it = connections_.find(fd);
        if (it == connections_.end() || it->second->State != Connection::Reading) continue;
        c = it->second;
      }
      ReadFrom(c);
    }
    if (std::chrono::steady_clock::now() - lastSweep >= std::chrono::milliseconds(kSweepMs)) {
      lastSweep = std::chrono::steady_clock::now();
      Sweep();
    }
  }
}

void PooledServer::Accept() {
  for (;;) {
    const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) return;  // none waiting (or out of descriptors: the next round tries again)
    int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto c = std::make_shared<Connection>();
    c->Socket = socket;
    SocketEnd(socket, true, c->Client, c->RemotePort);
    c->Since = clock_();
    std::lock_guard lock(mutex_);
    if (connections_.size() >= limits_.Connections) {
      Refuse(socket, 503, "Service Unavailable", "The back end serves as many connections as it can");
      ::close(socket);
      continue;
    }
    if (perClient_[c->Client] >= limits_.ConnectionsPerClient) {
      Refuse(socket, 429, "Too Many Requests", "Too many connections from this client");
      ::close(socket);
      continue;
    }
    ++perClient_[c->Client];
    connections_[socket] = c;
    Arm(c, true);
  }
}

bool PooledServer::Whole(const std::string& buffered) const {
  const size_t end = buffered.find("\r\n\r\n");
  if (end == std::string::npos) return buffered.size() > kMaxHead;
  const std::string head = LowerHead(buffered, end + 2);
  // A body the client sends only once told to, or one of unknown length, is the worker's to read.
  if (!HeadValue(head, "expect").empty() || !HeadValue(head, "transfer-encoding").empty()) return true;
  const std::string length = HeadValue(head, "content-length");
  if (length.empty()) return true;
  auto size = Integer(length);
  if (!size || *size < 0 || static_cast<size_t>(*size) > limits_.ReadAhead) return true;
  return buffered.size() >= end + 4 + static_cast<size_t>(*size);
}

void PooledServer::ReadFrom(const Link& c) {
  char chunk[64 * 1024];
  bool closed = false;
  for (;;) {
    const ssize_t n = ::recv(c->Socket, chunk, sizeof chunk, 0);
    if (n > 0) {
      if (c->Buffered.empty()) c->Started = clock_();
      c->Buffered.append(chunk, static_cast<size_t>(n));
      if (c->Buffered.size() > limits_.ReadAhead + kMaxHead) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  if (!c->Buffered.empty() && Whole(c->Buffered)) return Queue(c);  // even a client that has closed its side is answered
  if (closed) return Forget(c);
  Arm(c, false);
}

void PooledServer::Queue(const Link& c) {
  if (FramedTwice(c->Buffered)) {
    Refuse(c->Socket, 400, "Bad Request", "A request gives either Content-Length or Transfer-Encoding, not both");
    return Forget(c);
  }
  c->State = Connection::Queued;
  queue_.push_back(c);
  ready_.notify_one();
}

void PooledServer::Sweep() {
  const auto now = clock_();
  std::lock_guard lock(mutex_);
  std::vector<Link> expired;
  for (auto& [socket, c] : connections_) {
    if (c->State != Connection::Reading) continue;
    const bool idle = c->Buffered.empty() && now - c->Since > limits_.IdleTimeout;
    const bool slow = !c->Buffered.empty() && now - c->Started > limits_.RequestTimeout;
    if (idle || slow) expired.push_back(c);
  }
  for (const auto& c : expired) Forget(c);
}

void PooledServer::Work() {
  for (;;) {
    Link c;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      c = queue_.front();
      queue_.pop_front();
      c->State = Connection::Serving;
    }
    Serve(c);
  }
}

void PooledServer::Serve(const Link& c) {
  ConnectionStream stream(c->Socket, c->Buffered, limits_.SocketTimeout, limits_.SocketTimeout);
  bool closed = false;
  const bool last = ++c->Served >= limits_.RequestsPerConnection;
  const bool answered = process_request(stream, last, closed, nullptr) && stream.Flush();
  std::lock_guard lock(mutex_);
  if (stopping_) return;  // the stop closes it
  if (!answered || closed || last) return Forget(c);
  c->Since = clock_();
  if (!c->Buffered.empty()) {
    c->Started = c->Since;
    if (Whole(c->Buffered)) return Queue(c);  // a request sent behind the last one takes its turn after the others
  }
  c->State = Connection::Reading;
  Arm(c, false);
}

}  // namespace loopback
