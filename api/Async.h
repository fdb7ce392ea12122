#pragma once
// Runs work on a thread of its own and hands back its future. Unlike std::async, dropping the
// future neither waits nor cancels: a caller may send without awaiting.
#include <exception>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace api {

template <class F>
auto RunAsync(F&& work) -> std::future<std::invoke_result_t<std::decay_t<F>&>> {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  std::promise<R> promise;
  auto future = promise.get_future();
  std::thread([promise = std::move(promise), work = std::forward<F>(work)]() mutable {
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
