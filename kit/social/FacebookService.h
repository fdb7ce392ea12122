#pragma once
// The social SDK for the kit: started only when consent allows analytics (late, when that
// consent comes after the start-up), with automatic app events and advertiser-id collection
// following the analytics consent and the US opt-out as the SDK's Limited Data Use option.
// Concurrent starts share one task. Main thread.
#include "engine/tasks/Task.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/core/KitEvent.h"

namespace kit {

class FacebookService {
public:
    static constexpr int InitTimeoutMs = 30000;

    // The start-up step: true also when consent does not allow a start.
    static engine::Task<bool> InitializeWhenAllowedAsync();
    // True when the SDK is initialised.
    static engine::Task<bool> InitializeAsync();
    static void ApplyConsent(const ZelvoConsentState::Snapshot& consent);
    static void ApplyDoNotSell(bool doNotSell);

    static inline KitEvent<> FacebookInitialized;
    // For the game's Audience Network component; nothing raises it on this platform.
    static inline KitEvent<bool> AudienceNetworkAdvertiserTrackingEnabledRequested;

    static void ResetForTests();

private:
    static engine::Task<bool> Initialize();
    static void OnInitComplete();
    static void SetDataCollectionEnabled(bool enabled);
    static void ApplyPlayerAnswers();
    static engine::Task<> LateStart();
};

}  // namespace kit
