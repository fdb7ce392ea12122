#pragma once
// Turns the player data's change events into the change notifications of the cloud-progress
// service. Main thread only.
#include <cstdint>

#include "engine/core/Event.h"

namespace game {

class PlayerData;

class PreferenceTracker {
public:
    static inline engine::Event<> CoinAddedEvent;    // coins, hammers or opened hints changed
    static inline engine::Event<> CoinRemovedEvent;  // never raised
    static inline engine::Event<> GemAddedEvent;     // gems changed
    static inline engine::Event<> GemRemovedEvent;   // never raised
    static inline engine::Event<int32_t> ReachedLevelIncreasedEvent;  // the new last reached level
    static inline engine::Event<> ProgressRestoredEvent;              // a cloud record was applied

    // The player data can be read (it loads on its first read).
    static bool UnlockStoreReady();
    // Listens to the live player data; again after it was reloaded. Cheap when already attached.
    static void Attach();
    static void Detach();
    static bool IsAttached();

    static void ResetForTests();
};

}  // namespace game
