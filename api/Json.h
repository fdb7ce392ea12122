#pragma once
// Any JSON value, as records and operations hold it ("map from text to any JSON value").
// The tree lives behind a pointer so that this header stays light; JsonTree.h gives the tree.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace api {

using JsonTree = nlohmann::ordered_json;

class Json {
 public:
  Json();  // JSON null
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();
  explicit Json(JsonTree tree);

  // Reads a JSON text; numbers keep their written form. Throws JsonReadError.
  static Json Parse(const std::string& text);
  static Json String(const std::string& text);
  std::string Dump() const;  // compact
  bool IsNull() const;
  bool IsString() const;
  bool IsObject() const;
  std::string AsString() const;  // the string value; throws JsonReadError for other kinds

  const JsonTree& Tree() const { return *tree_; }
  JsonTree& Tree() { return *tree_; }

  friend bool operator==(const Json& a, const Json& b);

 private:
  std::unique_ptr<JsonTree> tree_;
};

// A JSON object by member, in insertion order: the "map" member kind and map bodies.
template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}
  V& operator[](const std::string& key) {
    if (V* v = Find(key)) return *v;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  V* Find(const std::string& key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* Find(const std::string& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Erase(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  void reserve(size_t n) { entries_.reserve(n); }
  void Append(std::string key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }

 private:
  std::vector<Entry> entries_;
};

using JsonObject = OrderedMap<Json>;

}  // namespace api
