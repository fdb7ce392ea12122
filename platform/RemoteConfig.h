#pragma once
// Stand-in for the phone's remote-configuration service. The game registers its defaults;
// tests publish server values and choose how a fetch goes. Values are kept as text, as the
// real service keeps them, and converted when read.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "platform/SdkAnswer.h"

namespace platform {

class RemoteConfig {
public:
    using Value = std::variant<bool, int64_t, double, std::string>;
    enum class ValueSource { Static, Default, Remote };

    // Replaces the registered defaults.
    static void SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults);
    static std::vector<std::string> DefaultKeys();
    // Every key that has a value now (activated or default), in ordinal order.
    static std::vector<std::string> Keys();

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

    // --- the SDK's asynchronous interface, as the service kit uses it ---
    // A key's value: empty (no bytes) when neither fetched nor registered. The typed readers
    // throw std::invalid_argument for a text they cannot read (booleans take 1/true/t/yes/y/on
    // and 0/false/f/no/n/off in any letter case; numbers must be whole texts).
    struct ConfigValue {
        std::string text;
        bool present = false;
        ValueSource source = ValueSource::Static;
        bool HasBytes() const { return present && !text.empty(); }
        const std::string& StringValue() const { return text; }
        int64_t LongValue() const;
        double DoubleValue() const;
        bool BooleanValue() const;
    };
    static ConfigValue GetValue(std::string_view key);

    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { Invalid, Throttled, Error };
    struct FetchInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        double fetchTime = 0;          // real time of the last successful fetch
        double throttledEndTime = 0;   // real time the throttling ends
    };
    static FetchInfo Info();

    // Replaces the registered defaults, then calls `done` as scripted.
    static void SetDefaultsAsync(const std::vector<std::pair<std::string, Value>>& defaults, std::function<void()> done);
    // Fetches the published values (activated by ActivateAsync) as the script says; `done`
    // gets an error when the fetch itself broke, else null.
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(std::exception_ptr)> done);
    static void ActivateAsync(std::function<void(bool)> done);

    // --- test controls ---
    // Never: the SDK never answers that fetch.
    enum class FetchScript { Success, Failure, Throttled, FailureWithoutReason, Pending, Throw, Never };
    static void SetFetchScript(FetchScript script);
    // How SetDefaultsAsync and ActivateAsync answer, and FetchAsync (which, answering later,
    // waits the fetch latency instead of the script's delay).
    static void SetAnswer(AnswerScript script);
    // Every call of the asynchronous interface: "SetDefaultsAsync(n)", "FetchAsync", "ActivateAsync".
    static std::vector<std::string> Calls();
    // A value on the server: it becomes active with the next successful fetch.
    static void PublishValue(std::string key, Value value);
    // A value as if already fetched and activated.
    static void SetRemoteValue(std::string key, Value value);
    static void ClearRemoteValue(std::string_view key);
    static void SetFetchOutcome(bool succeeds, double latencySeconds);

    static void ResetForTests();
};

}  // namespace platform
