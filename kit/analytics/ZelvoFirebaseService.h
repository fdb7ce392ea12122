#pragma once
// The kit's one entry to Firebase: starts the app, owns the analytics and remote-configuration
// adapters, keeps analytics consent in step with the player's answers, registers the
// remote-configuration defaults, makes the first fetch, tells when remote configuration is
// ready (Ready at the first successful fetch of the run, Updated at every later one), and
// forwards analytics. Main thread only, apart from adding and removing event handlers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "kit/analytics/AnalyticsParameter.h"
#include "kit/analytics/FirebaseAnalyticsAdapter.h"
#include "kit/analytics/FirebaseConfig.h"
#include "kit/analytics/FirebaseEventKeys.h"
#include "kit/core/KitEvent.h"
#include "kit/remoteconfig/FirebaseRemoteConfigAdapter.h"
#include "kit/core/RemoteValue.h"
#include "platform/FirebaseApp.h"

namespace kit {

// The Firebase app's dependency status as the SDK reports it.
using FirebaseDependencyStatus = platform::FirebaseApp::DependencyStatus;

class ZelvoFirebaseService {
public:
    static constexpr std::string_view RemoteConfigCachedKey = "zelvo_remote_config_cached";

    // True once the app is usable and the adapters exist; never cleared.
    static bool IsInitialized();
    // True once a fetch of this run has succeeded.
    static bool IsRemoteConfigReady();
    // A fetch once succeeded on this device (the preference entry is 1).
    static bool HasCachedRemoteConfig();
    static const FirebaseConfig& Config();
    static FirebaseRemoteConfigAdapter* RemoteConfigAdapter();
    // The game's extra defaults, registered at the first initialization.
    static FirebaseRemoteConfigAdapter::Parameters& AdditionalParameters();

    // The dependency check, the adapters, consent, the defaults and the first fetch; true
    // whatever the fetch gave, false when the app could not be used or a step failed.
    static engine::Task<bool> InitializeAsync(std::optional<FirebaseConfig> config = std::nullopt);
    static engine::Task<bool> FetchRemoteConfigAsync();
    // True when ready, when a fetch succeeded on an earlier launch, or when the first success
    // arrives within `timeoutMs` of real time.
    static engine::Task<bool> WaitForFirstRemoteConfigAsync(int timeoutMs);

    static std::map<std::string, RemoteValue>& CachedRemoteConfigValues();
    static void ClearCache();
    template <class T> static void SetCachedValue(const std::string& key, T value) {
        CachedRemoteConfigValues()[key] = RemoteValue(std::move(value));
    }
    template <class T> static bool TryGetCachedValue(const std::string& key, T& value) {
        auto it = CachedRemoteConfigValues().find(key);
        if (it != CachedRemoteConfigValues().end())
            if (const T* v = std::get_if<T>(&it->second)) {
                value = *v;
                return true;
            }
        value = T{};
        return false;
    }

    // Analytics: before initialization each is dropped with a warning.
    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const std::vector<EventParameter>& parameters);
    static void LogEvent(FirebaseEventKeys key, const std::vector<EventParameter>& parameters);
    static void LogEvent(std::string_view eventName, const std::map<std::string, RemoteValue>& parameters);
    static void LogEvent(std::string_view eventName, std::span<const SdkParameter> parameters);
    static void SetUserProperty(std::string_view propertyName, std::string_view value);

    // The consent manager's do-not-sell answer, read whenever consent is applied (none: false).
    static inline std::function<bool()> DoNotSellGetter;
    // Applies consent again with the current answers, when they are known (do-not-sell changed).
    static void ReapplyConsent();

    static inline KitEvent<> OnInitialized;
    static inline KitEvent<const std::string&> OnInitializationFailed;
    static inline KitEvent<> OnRemoteConfigReady;
    static inline KitEvent<> OnRemoteConfigUpdated;
    static inline KitEvent<bool> OnRemoteConfigFetchCompleted;

    static void ResetForTests();
};

}  // namespace kit
