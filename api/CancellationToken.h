#pragma once
// A caller's cancellation: a source cancels, its tokens observe. A default token never cancels.
#include <atomic>
#include <memory>

namespace api {

class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return state_ && state_->load(); }
  bool CanBeCanceled() const { return state_ != nullptr; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<std::atomic<bool>> state) : state_(std::move(state)) {}
  std::shared_ptr<std::atomic<bool>> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() { state_->store(true); }
  CancellationToken Token() const { return CancellationToken(state_); }

 private:
  std::shared_ptr<std::atomic<bool>> state_;
};

}  // namespace api
