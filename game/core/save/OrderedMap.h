#pragma once
// A map that iterates in the order its keys were added, as the save record lists them.
// Replacing the value of a key keeps the key's place. Keys are found through a flat sorted
// index (node-based tables made reading a record mostly allocation).
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    // The value of key, added with a default value when missing.
    V& operator[](const K& key) {
        auto slot = Slot(key);
        if (Holds(slot, key)) return entries_[slot->second].second;
        return Append(slot, key, V{});
    }
    void Set(const K& key, V value) {
        auto slot = Slot(key);
        if (Holds(slot, key)) entries_[slot->second].second = std::move(value);
        else Append(slot, key, std::move(value));
    }
    V* Find(const K& key) {
        auto it = Slot(key);
        return Holds(it, key) ? &entries_[it->second].second : nullptr;
    }
    const V* Find(const K& key) const {
        auto it = Slot(key);
        return Holds(it, key) ? &entries_[it->second].second : nullptr;
    }
    bool Contains(const K& key) const { return Holds(Slot(key), key); }
    bool Remove(const K& key) {
        auto it = Slot(key);
        if (!Holds(it, key)) return false;
        size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& slot : index_)
            if (slot.second > at) --slot.second;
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
    using IndexSlot = std::pair<K, size_t>;  // key, place in entries_
    using IndexIterator = typename std::vector<IndexSlot>::const_iterator;

    IndexIterator Slot(const K& key) const {
        return std::lower_bound(index_.begin(), index_.end(), key,
                                [](const IndexSlot& slot, const K& k) { return slot.first < k; });
    }
    bool Holds(IndexIterator it, const K& key) const { return it != index_.end() && it->first == key; }

    // slot: where key belongs in the index.
    V& Append(IndexIterator slot, const K& key, V value) {
        index_.insert(slot, IndexSlot{key, entries_.size()});
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    std::vector<Entry> entries_;
    std::vector<IndexSlot> index_;  // sorted by key
};

}  // namespace game
