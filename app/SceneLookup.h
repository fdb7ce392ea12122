#pragma once
// The driver asks for the same few components of the active scene every frame, and most
// frames change nothing they depend on. A scan's answer (Player::Find) is kept with the
// active scene and the engine's hierarchy version it saw, and given again while both are the
// same: the version moves with every change a scan reads (objects created, destroyed, moved or
// (de)activated, components added or destroyed), so a kept answer is the one a scan would give.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/Player.h"
#include "engine/core/Engine.h"

namespace app {

class SceneLookup {
public:
    // Player::Find<T>(), scanning only when the scene or its hierarchy changed since the last
    // scan for T.
    template <class T>
    T* Find() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= entries_.size()) entries_.resize(slot + 1);
        Entry& kept = entries_[slot];
        const std::uint64_t version = engine::Engine::hierarchyVersion();
        const int scene = engine::SceneManager::GetActiveScene().handle();
        if (!kept.scanned || kept.version != version || kept.scene != scene)
            kept = {true, version, scene, Player::Find<T>()};
        return static_cast<T*>(kept.found);
    }

private:
    struct Entry {
        bool scanned = false;
        std::uint64_t version = 0;
        int scene = 0;
        void* found = nullptr;
    };
    // A number per type asked for, so that a lookup needs no hashing.
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = typesSeen_++;
        return slot;
    }
    static inline std::size_t typesSeen_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace app
