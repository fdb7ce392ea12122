/*
 * Registers the merged default values with the platform's Remote Config, then fetches and
 * activates newer ones. Additional parameters gather in a static list, which InitializeAsync
 * merges over the catalogue's defaults and empties once they are registered. FetchAsync refuses to
 * run before that has succeeded. A successful fetch clears the static value cache, so no value
 * from before it stays there.
 */
#include "kit/remoteconfig/FirebaseRemoteConfigAdapter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/core/ZelvoUtil.h"
#include "kit/remoteconfig/RemoteConfigData.h"
#include "platform/RemoteConfig.h"

namespace kit {
namespace {

using SdkValue = platform::RemoteConfig::Value;
using SdkDefaults = std::vector<std::pair<std::string, SdkValue>>;

// An empty string counts as blank too, because the search then also returns npos.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// A value holding none of the four types makes std::get throw std::bad_variant_access, so Merge
// drops null additional entries before they get here.
SdkValue ToSdk(const RemoteValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    return std::get<std::string>(v);
}

// Keeps keys unique: a known key gets its new value at its old position. With 10 defaults and 2
// additional entries, one of them under a known key, the list ends at 11.
void Put(SdkDefaults& defaults, const std::string& key, const RemoteValue& value) {
    for (auto& [k, v] : defaults)
        if (k == key) {
            engine::Log::Warning("[RemoteConfigService] Additional parameter '" + key + "' overrides an SDK default value.");
            v = ToSdk(value);
            return;
        }
    defaults.emplace_back(key, ToSdk(value));
}

// The catalogue's defaults, then the additional parameters; a bad additional entry is skipped
// so that the others still reach the SDK.
SdkDefaults Merge() {
    SdkDefaults defaults;
    for (auto& [key, value] : RemoteConfigData::GetDefaultValues()) defaults.emplace_back(key, ToSdk(value));
    if (defaults.empty()) engine::Log::Warning("[RemoteConfigService] No Remote Config default values found!");
    for (const auto& [key, value] : FirebaseRemoteConfigAdapter::AdditionalParameters()) {
        if (Blank(key)) {
            engine::Log::Error("[RemoteConfigService] An additional Remote Config parameter has an empty key; it is left out.");
            continue;
        }
        if (IsNull(value)) {
            engine::Log::Error("[RemoteConfigService] Additional Remote Config parameter '" + key +
                               "' has a null default value; it is left out.");
            continue;
        }
        Put(defaults, key, value);
    }
    return defaults;
}

// One decimal, so 12.34 becomes "12.3s".
std::string Clock(double seconds) { return fmt::format("{:.1f}s", seconds); }

}  // namespace

FirebaseRemoteConfigAdapter::Parameters& FirebaseRemoteConfigAdapter::AdditionalParameters() {
    static Parameters parameters;
    return parameters;
}

std::map<std::string, RemoteValue>& FirebaseRemoteConfigAdapter::CachedValues() {
    static std::map<std::string, RemoteValue> values;
    return values;
}

// The last value set for a key wins. Blank keys and null values are accepted here and dropped
// later by Merge. An adapter that is already initialized no longer reads the list.
void FirebaseRemoteConfigAdapter::SetAdditionalParameter(std::string key, RemoteValue value) {
    for (auto& [k, v] : AdditionalParameters())
        if (k == key) {
            v = std::move(value);
            return;
        }
    AdditionalParameters().emplace_back(std::move(key), std::move(value));
}

// Repeated calls after a success return at once. A std::exception is logged and rethrown, so the
// caller must handle it.
engine::Task<> FirebaseRemoteConfigAdapter::InitializeAsync() {
    if (initialized_) co_return;
    try {
        SdkDefaults defaults = Merge();
        // The reference to defaults stays valid during the wait because the local lives in the
        // coroutine frame. The platform's callback carries no result, so true merely marks
        // completion.
        std::function<void(std::function<void(bool)>)> registration = [&defaults](std::function<void(bool)> done) {
            platform::RemoteConfig::SetDefaultsAsync(defaults, [done] { done(true); });
        };
        co_await ZelvoUtil::ConvertToTaskOnCallingThread<bool>(registration);
        // Cleared only after registration has completed: if it throws, the entries and the unset
        // flag remain, and a later call can try again.
        AdditionalParameters().clear();
        initialized_ = true;
        engine::Log::Info(fmt::format("\xE2\x9C\x85 [RemoteConfigService] Initialized with {} parameters", defaults.size()));
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("[RemoteConfigService] Initialization failed: {}", e.what()));
        throw;
    }
}

// Returns true only when the platform reports a successful last fetch; failures derived from
// std::exception are logged and become false.
engine::Task<bool> FirebaseRemoteConfigAdapter::FetchAsync(double cacheExpirationSeconds) {
    if (!initialized_) {
        engine::Log::Error("[RemoteConfigService] Not initialized!");
        co_return false;
    }
    try {
        std::function<void(std::function<void(std::exception_ptr)>)> fetch = [cacheExpirationSeconds](auto done) {
            platform::RemoteConfig::FetchAsync(cacheExpirationSeconds, std::move(done));
        };
        // A null exception_ptr means no error. Any other is rethrown into the catch below, which
        // skips the activation.
        if (std::exception_ptr error = co_await ZelvoUtil::ConvertToTaskOnCallingThread<std::exception_ptr>(fetch))
            std::rethrow_exception(error);
        std::function<void(std::function<void(bool)>)> activate = [](auto done) { platform::RemoteConfig::ActivateAsync(std::move(done)); };
        co_await ZelvoUtil::ConvertToTaskOnCallingThread<bool>(activate);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("[RemoteConfigService] Fetch exception: {}", e.what()));
        co_return false;
    }
    using Status = platform::RemoteConfig::LastFetchStatus;
    using Reason = platform::RemoteConfig::FetchFailureReason;
    // Finishing without an exception is not yet success; the platform's recorded status decides.
    platform::RemoteConfig::FetchInfo info = platform::RemoteConfig::Info();
    switch (info.lastFetchStatus) {
        case Status::Success:
            // The other outcomes leave the cache as it was.
            CachedValues().clear();
            engine::Log::Info("\xE2\x9C\x85 [RemoteConfigService] Fetch+Activate OK (Last: " + Clock(info.fetchTime) + ")");
            co_return true;
        case Status::Failure:
            if (info.lastFetchFailureReason == Reason::Throttled)
                engine::Log::Error("\xE2\x8F\xB1\xEF\xB8\x8F [RemoteConfigService] Throttled until " + Clock(info.throttledEndTime));
            else if (info.lastFetchFailureReason == Reason::Error)
                engine::Log::Error("\xE2\x9D\x8C [RemoteConfigService] Fetch failed: unknown error");
            co_return false;
        case Status::Pending:
            engine::Log::Warning("\xE2\x8F\xB3 [RemoteConfigService] Fetch still pending");
            co_return false;
    }
    // Reached only if the status matches none of the cases above.
    co_return false;
}

}  // namespace kit
