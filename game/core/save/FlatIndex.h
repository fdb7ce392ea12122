#pragma once
// The places of a list's elements by their hash, in one flat table (open addressing, linear
// probing): reading a record fills many such lists, and a node-based hash set would allocate
// once per element. The list keeps the elements; the table holds their places in it, and
// `at(place)` reads the key at a place.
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

    // The index of places 0 to count - 1 afresh.
    template <class At>
    void Build(size_t count, At at) {
        size_t size = 16;
        while (size < 2 * count + 2) size *= 2;
        slots_.assign(size, kEmpty);
        shift_ = 64;
        for (size_t s = size; s > 1; s >>= 1) --shift_;
        for (size_t place = 0; place < count; ++place) Put(at(place), place);
    }

    template <class At>
    size_t Find(const K& key, At at) const {
        if (slots_.empty()) return npos;
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            uint32_t place = slots_[i];
            if (place == kEmpty) return npos;
            if (at(place) == key) return place;
        }
    }

    // Adds the key now at `place`, the last of `count` places (the table grows at half full).
    template <class At>
    void Add(const K& key, size_t place, size_t count, At at) {
        if (2 * count + 2 > slots_.size()) Build(count, at);
        else Put(key, place);
    }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;

    size_t Home(const K& key) const {
        uint64_t h = static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;  // spreads close keys
        return static_cast<size_t>(h >> shift_);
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
