#pragma once
// A map that iterates in the order its keys were added, as the save record lists them.
// Replacing the value of a key keeps the key's place. Small maps are searched directly; a hash
// index is kept once a map grows past a few keys, so that adding n keys takes time linear in n.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "game/core/save/FlatIndex.h"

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
    V& operator[](const K& key) { return Emplace(key).first; }
    void Set(const K& key, V value) {
        auto [slot, added] = Emplace(key, std::move(value));
        if (!added) slot = std::move(value);
    }
    // Room for `count` keys, so that adding up to that many allocates nothing more.
    void Reserve(size_t count) {
        entries_.reserve(count);
        if (count > IndexFrom) index_.Build(entries_.size(), At(), count);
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
        if (entries_.size() <= IndexFrom) index_.Clear();
        else index_.Build(entries_.size(), At());  // the places after it moved
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.Clear();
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
        if (!index_.Empty()) {
            size_t at = index_.Find(key, At());
            if (at == FlatIndex<K>::npos) return std::nullopt;
            return at;
        }
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return std::nullopt;
    }

    // The value of key (false), or a value made in place from args and appended for it (true).
    // One lookup either way; args are left alone when the key is there.
    template <class... Args>
    std::pair<V&, bool> Emplace(const K& key, Args&&... args) {
        if (!index_.Empty()) {
            auto spot = index_.Prepare(key, entries_.size(), At());
            if (spot.place != FlatIndex<K>::npos) return {entries_[spot.place].second, false};
            Append(key, std::forward<Args>(args)...);
            index_.Fill(spot.slot, entries_.size() - 1);
            return {entries_.back().second, true};
        }
        for (Entry& entry : entries_)
            if (entry.first == key) return {entry.second, false};
        if (entries_.empty()) entries_.reserve(8);
        Append(key, std::forward<Args>(args)...);
        if (entries_.size() > IndexFrom) index_.Build(entries_.size(), At());
        return {entries_.back().second, true};
    }
    template <class... Args>
    void Append(const K& key, Args&&... args) {
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
    }
    auto At() const {
        return [this](size_t place) -> const K& { return entries_[place].first; };
    }

    std::vector<Entry> entries_;
    FlatIndex<K> index_;  // key -> place in entries_; empty while the map is small
};

}  // namespace game
