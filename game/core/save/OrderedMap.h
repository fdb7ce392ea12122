#pragma once
// A map that iterates in the order its keys were added, as the save record lists them.
// Replacing the value of a key keeps the key's place. Small maps are searched directly; a hash
// index is kept once a map grows past a few keys, so that adding n keys takes time linear in n.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;
    static constexpr size_t IndexFrom = 16;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    // The value of key, added with a default value when missing.
    V& operator[](const K& key) {
        if (auto at = Place(key)) return entries_[*at].second;
        return Append(key, V{});
    }
    void Set(const K& key, V value) {
        if (auto at = Place(key)) entries_[*at].second = std::move(value);
        else Append(key, std::move(value));
    }
    V* Find(const K& key) {
        auto at = Place(key);
        return at ? &entries_[*at].second : nullptr;
    }
    const V* Find(const K& key) const {
        auto at = Place(key);
        return at ? &entries_[*at].second : nullptr;
    }
    bool Contains(const K& key) const { return Place(key).has_value(); }
    bool Remove(const K& key) {
        auto at = Place(key);
        if (!at) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*at));
        if (entries_.size() <= IndexFrom) {
            index_.clear();
        } else {
            index_.erase(key);
            for (auto& slot : index_)
                if (slot.second > *at) --slot.second;
        }
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // Values may be changed through these; keys must not.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::optional<size_t> Place(const K& key) const {
        if (!index_.empty()) {
            auto it = index_.find(key);
            if (it == index_.end()) return std::nullopt;
            return it->second;
        }
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return std::nullopt;
    }

    V& Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        if (!index_.empty()) {
            index_.emplace(key, entries_.size() - 1);
        } else if (entries_.size() > IndexFrom) {
            for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
        }
        return entries_.back().second;
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;  // key -> place in entries_; empty while the map is small
};

}  // namespace game
