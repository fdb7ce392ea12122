#include "api/Async.h"

#include <condition_variable>
#include <mutex>

namespace api {
namespace {

struct Live {
  std::mutex mutex;
  std::condition_variable idle;
  int count = 0;
};

Live& L() {
  // Never destroyed: workers may end after the exit's own wait gave up.
  static Live* live = new Live;
  return *live;
}

// Constructed before main, so destroyed among the last of the program's own statics, yet before
// the shared libraries' teardown.
struct ExitWait {
  ~ExitWait() { AsyncWorkers::WaitIdle(std::chrono::seconds(5)); }
} exitWait;

}  // namespace

void AsyncWorkers::Started() {
  std::lock_guard lock(L().mutex);
  ++L().count;
}

void AsyncWorkers::Ended() {
  std::lock_guard lock(L().mutex);
  if (--L().count == 0) L().idle.notify_all();
}

bool AsyncWorkers::WaitIdle(std::chrono::milliseconds bound) {
  std::unique_lock lock(L().mutex);
  return L().idle.wait_for(lock, bound, [] { return L().count == 0; });
}

}  // namespace api
