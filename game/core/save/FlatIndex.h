#pragma once
// The places of a list's elements by their hash, in one flat table (open addressing, linear
// probing): reading a record fills many such lists, and a node-based hash set would allocate
// once per element. The list keeps the elements; the table holds their places in it, and
// `at(place)` reads the key at a place.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

template <class K>
class FlatIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    bool Empty() const { return slots_.empty(); }
    void Clear() {
        slots_.clear();
        shift_ = 64;
    }

    // The index of places 0 to count - 1 afresh, with room for `room` places (at least count)
    // before it grows again.
    template <class At>
    void Build(size_t count, At at, size_t room = 0) {
        size_t size = 16;
        while (size < 2 * std::max(count, room) + 2) size *= 2;
        slots_.assign(size, kEmpty);
        shift_ = 64;
        for (size_t s = size; s > 1; s >>= 1) --shift_;
        for (size_t place = 0; place < count; ++place) Put(at(place), place);
    }

    template <class At>
    size_t Find(const K& key, At at) const {
        if (slots_.empty()) return npos;
        return Locate(key, at).place;
    }

    // Where a key stands: its place, or npos and the free slot that the key would take.
    struct Spot {
        size_t place;
        size_t slot;
    };
    // Looks a key up before adding it at place `count` (the list's size): the table first
    // grows if adding would make it more than half full, so that the spot stays valid for Fill.
    template <class At>
    Spot Prepare(const K& key, size_t count, At at) {
        if (2 * (count + 1) + 2 > slots_.size()) Build(count, at, count + 1);
        return Locate(key, at);
    }
    // Records the key just added at `place` in the free slot that Prepare gave.
    void Fill(size_t slot, size_t place) { slots_[slot] = static_cast<uint32_t>(place); }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;

    size_t Home(const K& key) const {
        uint64_t h = static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;  // spreads close keys
        return static_cast<size_t>(h >> shift_);
    }
    template <class At>
    Spot Locate(const K& key, At at) const {
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            uint32_t place = slots_[i];
            if (place == kEmpty) return {npos, i};
            if (at(place) == key) return {place, i};
        }
    }
    void Put(const K& key, size_t place) {
        size_t i = Home(key);
        while (slots_[i] != kEmpty) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = static_cast<uint32_t>(place);
    }

    std::vector<uint32_t> slots_;
    int shift_ = 64;  // 64 - log2(size)
};

}  // namespace game
