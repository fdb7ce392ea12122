#pragma once
// Runs work on a thread of its own and hands back its future. Unlike std::async, dropping the
// future neither waits nor cancels: a caller may send without awaiting.
#include <chrono>
#include <exception>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace api {

// The workers RunAsync has started and that have not ended. The process's exit waits, within a
// bound, for the last of them: a worker still inside the TLS library when that library tears
// itself down at exit corrupts the heap.
class AsyncWorkers {
 public:
  static void Started();
  static void Ended();
  // True when none is left; false when `bound` passed first.
  static bool WaitIdle(std::chrono::milliseconds bound);
};

template <class F>
auto RunAsync(F&& work) -> std::future<std::invoke_result_t<std::decay_t<F>&>> {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  std::promise<R> promise;
  auto future = promise.get_future();
  AsyncWorkers::Started();
  std::thread([promise = std::move(promise), work = std::forward<F>(work)]() mutable {
    struct EndMark {
      ~EndMark() { AsyncWorkers::Ended(); }
    } end;
    try {
      if constexpr (std::is_void_v<R>) {
        work();
        promise.set_value();
      } else {
        promise.set_value(work());
      }
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  }).detach();
  return future;
}

}  // namespace api
