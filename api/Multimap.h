/*
 * Keeps its pairs in a vector and finds keys by scanning it with Equal, so a lookup costs time in
 * proportion to the number of keys. Adding a single value or a list appends to a key already held,
 * adding a Pair or another Multimap refuses such a key, and Set replaces its list. References and
 * pointers handed out point into the vector, so adding a new key, removing one or clearing can
 * invalidate them.
 */
#pragma once
// An ordered map from key to a list of values: keys enumerate in the order they were first added.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/Errors.h"

namespace api {

template <class TKey, class TValue>
class Multimap {
 public:
  using List = std::vector<TValue>;
  using Pair = std::pair<TKey, List>;
  using Comparer = std::function<bool(const TKey&, const TKey&)>;

  Multimap() = default;
  explicit Multimap(Comparer equal) : equal_(std::move(equal)) {}

  // AddIfPresent ignores a value of none.
  void Add(const TKey& key, TValue value) {
    if (auto* list = Find(key)) {
      list->push_back(std::move(value));
      return;
    }
    pairs_.emplace_back(key, ListOf(std::move(value)));
  }
  // Find runs before the move, so key is still whole when compared; it is moved from only when it
  // is new.
  void Add(TKey&& key, TValue value) {
    if (auto* list = Find(key)) {
      list->push_back(std::move(value));
      return;
    }
    pairs_.emplace_back(std::move(key), ListOf(std::move(value)));
  }
  void AddIfPresent(const TKey& key, std::optional<TValue> value) {
    if (value) Add(key, std::move(*value));
  }
  void Add(const TKey& key, const List& values) {
    // An empty list adds no key, whereas Set stores the key with an empty list.
    if (values.empty()) return;
    if (auto* list = Find(key)) {
      list->insert(list->end(), values.begin(), values.end());
      return;
    }
    pairs_.emplace_back(key, values);
  }
  void Add(const Pair& pair) {
    if (Find(pair.first)) throw InvalidOperationError("Could not add values to Multimap.");
    pairs_.push_back(pair);
  }
  void Add(const Multimap& other) {
    // The first key held by both throws, and the pairs before it stay added.
    for (const auto& pair : other.pairs_) Add(pair);
  }

  const List& operator[](const TKey& key) const {
    if (const auto* list = Find(key)) return *list;
    throw KeyNotFoundError("The given key was not present in the dictionary.");
  }
  const List& At(const TKey& key) const { return (*this)[key]; }
  void Set(const TKey& key, List values) {
    // A replaced list keeps its key's place in the order, and the key keeps its first spelling
    // when the comparer treats several as equal.
    if (auto* list = Find(key)) {
      *list = std::move(values);
      return;
    }
    pairs_.emplace_back(key, std::move(values));
  }
  bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
  bool TryGetValue(const TKey& key, List& out) const {
    const auto* list = Find(key);
    if (list) out = *list;
    return list != nullptr;
  }
  const List* TryGet(const TKey& key) const { return Find(key); }
  bool Remove(const TKey& key) {
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return Equal(p.first, key); });
    if (it == pairs_.end()) return false;
    pairs_.erase(it);
    return true;
  }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& p : pairs_) keys.push_back(p.first);
    return keys;
  }
  std::vector<List> Values() const {
    std::vector<List> values;
    for (const auto& p : pairs_) values.push_back(p.second);
    return values;
  }
  int Count() const { return static_cast<int>(pairs_.size()); }
  void Reserve(size_t keys) { pairs_.reserve(keys); }
  bool IsReadOnly() const { return false; }
  void Clear() { pairs_.clear(); }
  void CopyTo(std::vector<Pair>& array, int index) const {
    // Grows the array only when needed: three pairs at index 2 turn an array of four into one of
    // five. The index must not be negative.
    if (array.size() < index + pairs_.size()) array.resize(index + pairs_.size());
    std::copy(pairs_.begin(), pairs_.end(), array.begin() + index);
  }
  [[noreturn]] bool Contains(const Pair&) const { throw NotImplementedError(); }
  [[noreturn]] bool Remove(const Pair&) { throw NotImplementedError(); }

  auto begin() const { return pairs_.begin(); }
  auto end() const { return pairs_.end(); }

 private:
  // Not List{value}: a list made from braces copies its values.
  static List ListOf(TValue value) {
    List values;
    values.push_back(std::move(value));
    return values;
  }
  // An empty equal_ means no comparer was given; calling it would throw, so == stands in.
  bool Equal(const TKey& a, const TKey& b) const { return equal_ ? equal_(a, b) : a == b; }
  List* Find(const TKey& key) {
    for (auto& p : pairs_)
      if (Equal(p.first, key)) return &p.second;
    return nullptr;
  }
  // The cast only reuses the scan above, which changes nothing.
  const List* Find(const TKey& key) const { return const_cast<Multimap*>(this)->Find(key); }

  std::vector<Pair> pairs_;
  Comparer equal_;
};

using TextMultimap = Multimap<std::string, std::string>;

}  // namespace api
