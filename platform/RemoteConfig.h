#pragma once
// Stand-in for the phone's remote-configuration service. The game registers its defaults;
// tests publish server values and choose how a fetch goes. Values are kept as text, as the
// real service keeps them, and converted when read.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

class RemoteConfig {
public:
    using Value = std::variant<bool, int64_t, double, std::string>;
    enum class ValueSource { Static, Default, Remote };

    // Replaces the registered defaults.
    static void SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults);
    static std::vector<std::string> DefaultKeys();

    // Readers: the activated remote value, else the default, else the service's empty value
    // ("", 0, false). A text that is no number reads as 0; booleans accept "true", "1", "yes",
    // "y", "on", "t" in any letter case.
    static std::string GetString(std::string_view key);
    static int64_t GetLong(std::string_view key);
    static double GetDouble(std::string_view key);
    static bool GetBool(std::string_view key);
    static ValueSource Source(std::string_view key);

    // Fetches the published server values and activates them. `onCompleted(success)` and
    // OnFetchCompleted run on the main thread once the configured latency has passed.
    static void FetchAndActivate(std::function<void(bool)> onCompleted = {});
    static inline engine::Event<bool> OnFetchCompleted;
    // True once a fetch of this run has completed, successfully or not.
    static bool IsFirstFetchCompleted();
    static bool LastFetchSucceeded();
    static int FetchRequestCount();

    // --- test controls ---
    // A value on the server: it becomes active with the next successful fetch.
    static void PublishValue(std::string key, Value value);
    // A value as if already fetched and activated.
    static void SetRemoteValue(std::string key, Value value);
    static void ClearRemoteValue(std::string_view key);
    static void SetFetchOutcome(bool succeeds, double latencySeconds);

    static void ResetForTests();
};

}  // namespace platform
