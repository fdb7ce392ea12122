#pragma once
// dynamic_cast for components with a cache. The C++ runtime compares type names with strcmp
// while it walks a class hierarchy, which made component lookups the largest cost of a frame.
// An object's layout is fixed by its complete type, so the offset from its Component base to
// its T base is the same for every object of that type: one real dynamic_cast per pair of
// (complete type, T) answers every later cast.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace detail {

// The cached offsets of one target type T. A small direct-mapped table answers the casts of a
// frame (a handful of complete types per target) without hashing into the map behind it.
struct CastOffsets {
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static constexpr int kSlotBits = 5;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    Slot slots[1 << kSlotBits];
    std::unordered_map<const std::type_info*, std::ptrdiff_t> all;

    static std::size_t SlotOf(const std::type_info* type) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - kSlotBits));
    }
};

}  // namespace detail

template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    using detail::CastOffsets;
    thread_local CastOffsets cache;
    const std::type_info* type = &typeid(*c);
    CastOffsets::Slot& slot = cache.slots[CastOffsets::SlotOf(type)];
    if (slot.type != type) {
        auto it = cache.all.find(type);
        if (it == cache.all.end()) {
            T* t = dynamic_cast<T*>(c);
            std::ptrdiff_t offset =
                t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : CastOffsets::kNotA;
            it = cache.all.emplace(type, offset).first;
        }
        slot = {type, it->second};
    }
    if (slot.offset == CastOffsets::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
