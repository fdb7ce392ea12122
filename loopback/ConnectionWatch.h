#pragma once
// Guards the server's workers against clients that hold a connection without finishing a request
// (a header or body trickling in): a connection that is not being answered and has shown no
// request for `limit` is shut. At stop, every connection is shut so that no worker waits out a
// keep-alive.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace loopback {

class ConnectionWatch {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // `clock` tells the time the limit runs on; it is read on the server's threads.
  ConnectionWatch(int localPort, std::chrono::milliseconds limit, Clock clock);
  ~ConnectionWatch();
  ConnectionWatch(const ConnectionWatch&) = delete;
  ConnectionWatch& operator=(const ConnectionWatch&) = delete;

  // A request of the connection from `remotePort` is being answered, or its answer is done.
  void Begin(int remotePort);
  void End(int remotePort);
  // Shuts every connection accepted on the port; the watch stops.
  void CloseAll();

  // The accepted socket of a connection, found by its two ports (the server library does not hand it out).
  static int FindSocket(int localPort, int remotePort);

 private:
  void Run();
  void Sweep();

  struct Seen {
    std::chrono::steady_clock::time_point since;
    int busy = 0;
  };
  const int localPort_;
  const std::chrono::milliseconds limit_;
  const Clock clock_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<int, Seen> seen_;  // remote port -> last sign of life
  std::thread thread_;
};

}  // namespace loopback
