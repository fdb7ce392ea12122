#pragma once
// A text-to-text map that readers and writers may use at once; entries keep insertion order.
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace api {

class ConcurrentTextMap {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;
  ConcurrentTextMap() = default;
  ConcurrentTextMap(std::initializer_list<std::pair<const std::string, std::string>> entries) {
    for (const auto& [k, v] : entries) Set(k, v);
  }
  ConcurrentTextMap(const ConcurrentTextMap& other) : entries_(other.Snapshot()) {}
  ConcurrentTextMap& operator=(const ConcurrentTextMap& other) {
    Entries copy = other.Snapshot();
    std::lock_guard lock(mutex_);
    entries_ = std::move(copy);
    return *this;
  }

  void Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
      if (e.first == key) {
        e.second = value;
        return;
      }
    entries_.emplace_back(key, value);
  }
  std::optional<std::string> Get(const std::string& key) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
      if (e.first == key) return e.second;
    return std::nullopt;
  }
  bool Contains(const std::string& key) const { return Get(key).has_value(); }
  bool Remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  Entries Snapshot() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  size_t Size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

 private:
  mutable std::mutex mutex_;
  Entries entries_;
};

}  // namespace api
