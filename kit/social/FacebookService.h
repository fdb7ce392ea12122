#pragma once
// The social SDK for the kit: started only when consent allows analytics (late, when that
// consent comes after the start-up), with automatic app events and advertiser-id collection
// following the analytics consent and the US opt-out as the SDK's Limited Data Use option.
// Concurrent starts share one task. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // The SDK's login, for the game's social sign-in. The result handler runs on the main
    // thread; it gets no result when the SDK gave none. The SDK's raw answer is not handed on.
    struct LoginResult {
        bool cancelled = false;
        std::string error;
    };
    using LoginHandler = std::function<void(const std::optional<LoginResult>& result)>;
    static bool IsInitialized();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler handler);
    static bool IsLoggedIn();
    static std::string CurrentAccessToken();  // empty when not logged in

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
