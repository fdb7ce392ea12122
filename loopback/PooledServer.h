#pragma once
// The loopback back end's HTTP server: one event loop holds every connection while it idles or
// while its request arrives, and a fixed pool of workers answers only whole requests, one request
// of a connection per turn. So idle kept-alive clients and clients that send slowly hold no worker,
// and a connection that keeps sending waits behind the others' turns rather than keeping a worker.
// The HTTP library parses and writes; this server only decides which connection a worker serves.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

struct ServingLimits {
  size_t Workers = 32;
  // A kept-alive connection that sends nothing this long after its last answer is shut.
  std::chrono::milliseconds IdleTimeout = std::chrono::seconds(5);
  // A request that is not whole this long after its first byte is shut.
  std::chrono::milliseconds RequestTimeout = std::chrono::seconds(5);
  // A worker waits at most this long for a client to take an answer's bytes or send a body's.
  std::chrono::milliseconds SocketTimeout = std::chrono::seconds(6);
  size_t Connections = 8192;           // open at once, from everyone
  size_t ConnectionsPerClient = 4096;  // open at once, from one address
  size_t RequestsPerConnection = 100000;
  // A request up to this size is read whole by the event loop; a larger body is read by its worker.
  size_t ReadAhead = 256 * 1024;
};

class PooledServer : public httplib::Server {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // The time-outs run on `clock`, read on the server's threads.
  PooledServer(ServingLimits limits, Clock clock);
  ~PooledServer() override;

  // Takes 127.0.0.1:port (0: a free one) for this server alone: a port that another socket
  // listens on is refused, never shared. Answers the port; throws naming it when it is taken.
  int Bind(int port);
  // A socket listening on 127.0.0.1:port (0: a free one), taken for one server alone as Bind
  // takes it; throws naming the port when it is taken.
  static int Listen(int port);
  // Serves on a copy of `listener`, a socket that Listen made; answers its port.
  int Adopt(int listener);
  void Start();
  // Shuts every connection and ends the loop and the workers; an answer under way is cut.
  void Stop();
  // Resets the connection from `remotePort` without an answer.
  void Abort(int remotePort);
  size_t OpenConnections() const;

 private:
  struct Connection {
    int Socket = -1;
    std::string Client;
    int RemotePort = 0;
    std::string Buffered;  // read ahead of the worker
    enum { Reading, Queued, Serving } State = Reading;
    std::chrono::steady_clock::time_point Since;    // accepted, or its last answer written
    std::chrono::steady_clock::time_point Started;  // its request's first byte, while Buffered holds one
    size_t Served = 0;
  };
  using Link = std::shared_ptr<Connection>;

  void Loop();
  void Accept();
  void ReadFrom(const Link& c);
  void Sweep();
  void Work();
  void Serve(const Link& c);
  bool Whole(const std::string& buffered) const;
  // With mutex_ held: a whole request waits for a worker, or is refused when its framing is ambiguous.
  void Queue(const Link& c);
  void Arm(const Link& c, bool added);
  void Forget(const Link& c);  // with mutex_ held: closes its socket

  const ServingLimits limits_;
  const Clock clock_;
  int listener_ = -1, poller_ = -1, waker_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  bool stopping_ = false, started_ = false;
  std::map<int, Link> connections_;  // by socket
  std::map<std::string, size_t> perClient_;
  std::deque<Link> queue_;
  std::thread loop_;
  std::vector<std::thread> workers_;
};

}  // namespace loopback
