#pragma once
// The process-wide gate of back-end traffic. While open, requests go out and their sockets are
// known here; Close() (at the program's exit) shuts every socket in flight, so a request that
// waits on a stalled, slow or unreachable server fails at once, turns away every later request
// unsent, and wakes every retry wait. The counts say what became of the traffic.
#include <chrono>

namespace api {

class TrafficGate {
 public:
  struct Counts {
    int answered = 0;     // requests that got an answer (any status)
    int unreachable = 0;  // requests whose server could not be reached
    int cancelled = 0;    // requests cut off or turned away by Close()
  };

  static void Open();   // a new run: the gate opens and the counts start at zero
  static void Close();  // see above; idempotent
  static bool IsClosed();
  // Sleeps `duration` unless the gate closes first; true when it is closed.
  static bool Wait(std::chrono::milliseconds duration);
  static Counts Traffic();

  // For HttpClient: a request's sockets and its outcome.
  static int OpenSocket(int domain, int type, int protocol);  // -1 once closed
  static void CloseSocket(int fd);
  static void Answered();
  static void Unreachable();
  static void Cancelled();
};

}  // namespace api
