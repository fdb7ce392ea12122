/*
 * Forwards changes of the live player data to static events that other code can subscribe to. One
 * binding remembers which player data is being listened to and the listener ids needed to undo it.
 * Attach compares it with the live object and rebinds when they differ.
 */
#include "game/services/PreferenceTracker.h"

#include <exception>

#include "game/core/DataManager.h"
#include "game/services/SocialLoginLog.h"

namespace game {
namespace {

// The ids belong to the events of this data object and mean nothing on another one. A null pointer
// stands for not attached.
struct Binding {
    PlayerData* data = nullptr;
    engine::Event<>::Id coins{}, gems{}, hammers{}, reached{};
    engine::Event<int32_t>::Id hints{};
};

Binding& B() {
    static Binding b;
    return b;
}

// Turns an exception from loading the player data into null, so that callers can simply test for
// it.
PlayerData* LivePlayerData() {
    try {
        return &DataManager::playerData();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

bool PreferenceTracker::UnlockStoreReady() { return LivePlayerData() != nullptr; }

void PreferenceTracker::Attach() {
    PlayerData* pd = LivePlayerData();
    if (!pd) {
        SocialLoginLog::Warning("[Bridge] playerData null; progress events not attached yet.");
        return;
    }
    // Returning here keeps repeated calls from adding a second set of listeners, which would raise
    // each notification twice.
    if (B().data == pd) return;
    Detach();
    Binding& b = B();
    b.data = pd;
    b.coins = pd->OnCoinsChanged.AddListener([] { CoinAddedEvent(); });
    b.hammers = pd->OnHammersChanged.AddListener([] { CoinAddedEvent(); });
    // The count passed by the event is dropped, since the notification carries no value.
    b.hints = pd->OnHintsOpenedChanged.AddListener([](int32_t) { CoinAddedEvent(); });
    b.gems = pd->OnGemsChanged.AddListener([] { GemAddedEvent(); });
    b.reached = pd->OnLastReachedLevelChanged.AddListener([] {
        // The data is looked up again when the event fires, not captured, and 0 is reported if it
        // cannot be read.
        PlayerData* live = LivePlayerData();
        ReachedLevelIncreasedEvent(live ? live->LastReachedLevel() : 0);
    });
}

// A player data that was reloaded meanwhile is gone with its listeners; only the live one is
// touched.
void PreferenceTracker::Detach() {
    Binding& b = B();
    if (b.data && b.data == LivePlayerData()) {
        b.data->OnCoinsChanged.RemoveListener(b.coins);
        b.data->OnHammersChanged.RemoveListener(b.hammers);
        b.data->OnHintsOpenedChanged.RemoveListener(b.hints);
        b.data->OnGemsChanged.RemoveListener(b.gems);
        b.data->OnLastReachedLevelChanged.RemoveListener(b.reached);
    }
    // Cleared even when no listener was removed, so IsAttached turns false and the next Attach
    // binds afresh.
    b = Binding{};
}

bool PreferenceTracker::IsAttached() { return B().data != nullptr; }

void PreferenceTracker::ResetForTests() {
    B() = Binding{};
    CoinAddedEvent.RemoveAllListeners();
    CoinRemovedEvent.RemoveAllListeners();
    GemAddedEvent.RemoveAllListeners();
    GemRemovedEvent.RemoveAllListeners();
    ReachedLevelIncreasedEvent.RemoveAllListeners();
    ProgressRestoredEvent.RemoveAllListeners();
}

}  // namespace game
