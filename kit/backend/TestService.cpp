/*
 * Creates the QA session, pairs the device with a tester, and sends QA messages and remote-config
 * snapshots to the back end. CreateSessionAsync has to store a session id, and Init has to be
 * called, before SendLogs or SendRemoteConfigSnapshot sends anything; until then they drop their
 * input with a warning. Session and pairing calls are coroutines that wait for their answer and
 * pass failures to the caller, while logs and snapshots go to BackendWorkers jobs that only log
 * theirs. The session id and device alias are shared between threads under one mutex.
 */
#include "kit/backend/TestService.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "api/ClientUtils.h"

#include "api/gameapi/QATestObservabilityApi.h"
#include "api/gameapi/SessionRestControllerApi.h"
#include "engine/io/Application.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/StartRequests.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/AdLogMessage.h"

namespace kit {
namespace {

// Puts the token into the client's configuration and hands the client back, so a call can be
// chained on it. It is used inside the AuthorizedCall lambdas, which receive the token for that
// attempt as their argument.
template <class Api>
std::shared_ptr<Api> With(std::shared_ptr<Api> api, const std::string& token) {
    api->GetConfiguration()->AccessToken = token;
    return api;
}

// Numbers go through Json::Parse of their decimal text so that they are written as JSON numbers;
// Json::String would make them quoted text.
std::shared_ptr<api::JsonObject> DeviceInfo() {
    auto info = std::make_shared<api::JsonObject>();
    (*info)["device_model"] = api::Json::String(engine::SystemInfo::deviceModel());
    (*info)["device_ram"] = api::Json::Parse(std::to_string(engine::SystemInfo::systemMemorySize()));
    (*info)["device_type"] = api::Json::String(engine::SystemInfo::deviceType());
    (*info)["os_version"] = api::Json::String(engine::SystemInfo::operatingSystem());
    (*info)["processor_type"] = api::Json::String(engine::SystemInfo::processorType());
    (*info)["processor_count"] = api::Json::Parse(std::to_string(engine::SystemInfo::processorCount()));
    (*info)["graphics_device"] = api::Json::String(engine::SystemInfo::graphicsDeviceName());
    (*info)["graphics_memory"] = api::Json::Parse(std::to_string(engine::SystemInfo::graphicsMemorySize()));
    return info;
}

// The type's own name for log lines ("std::runtime_error", not its mangled form).
std::string TypeName(const std::exception& e) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below. When it fails it
    // returns null, which free accepts, and the mangled name is used.
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return out;
}

}  // namespace

std::optional<std::string> TestService::PairingDeviceId() {
    auto auth = ApiUtil::Authentication();
    if (!auth) return std::nullopt;
    const auto id = auth->User().DeviceId;
    // An empty id and the placeholder both count as no account, so callers have one case to test.
    if (!id || id->empty() || *id == "user-device-id") return std::nullopt;
    return id;
}

std::string TestService::Brand() {
    const std::string model = engine::SystemInfo::deviceModel();
    // Takes the model's first word: "Acme X100" gives "Acme". Without a space find returns npos,
    // and substr then keeps the whole model.
    return model.substr(0, model.find(' '));
}

engine::Task<std::string> TestService::CreateSessionAsync() {
    // Without an account the session would be filed under the placeholder device id of no one.
    const auto deviceId = PairingDeviceId();
    if (!deviceId) throw std::logic_error("A QA session needs a signed-in account; none is stored yet.");
    // Opened only after the account check, so a missing account leaves no entry among the start
    // requests. If an exception leaves the coroutine below, the destructor records the request as
    // failed.
    StartRequest started("session");
    IAttributionFetcher& fetcher = *ZelvoApi::AttributionFetcher();
    const std::string version = engine::Application::version();
    auto auth = ApiUtil::Authentication();
    std::string answer;
    // The two branches use different request types and endpoints. When ad ids are not allowed,
    // they are not even fetched, and the request has no field for them.
    if (fetcher.AreAdIdsAllowed()) {
        const auto vendorId = co_await fetcher.GetVendorIdAsync();
        const auto idfv = co_await fetcher.GetAdjustIdfvAsync();
        auto request = std::make_shared<api::gameapi::model::SessionCreateRequest>(
            *deviceId, DeviceInfo(), idfv, vendorId, 0, version, api::gameapi::model::SessionCreateRequest::PlatformEnum::ANDROID);
        ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=qa_session adIds=included");
        // The job holds its own shared pointers to the account and request, so neither depends on
        // this frame's variables while it runs off the main thread.
        auto create = [auth, request] {
            return AuthorizedCall(*auth, [&](const std::string& t) { return With(ApiUtil::SessionApi(), t)->Create(request); });
        };
        auto pending = OffMainThread(create);
        answer = co_await pending;
    } else {
        auto request = std::make_shared<api::gameapi::model::SessionCreateWithoutAdIdsRequest>(
            *deviceId, DeviceInfo(), 0, version, api::gameapi::model::SessionCreateWithoutAdIdsRequest::PlatformEnum::ANDROID);
        ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=qa_session adIds=excluded");
        auto create = [auth, request] {
            return AuthorizedCall(*auth,
                                  [&](const std::string& t) { return With(ApiUtil::SessionApi(), t)->CreateWithoutAdIds(request); });
        };
        auto pending = OffMainThread(create);
        answer = co_await pending;
    }
    // Told before the answer is parsed, because the back end has answered by now whatever the text
    // turns out to hold.
    started.Answered();
    const api::Guid id = api::Guid::Parse(answer);
    {
        // The lock covers just the assignment and is never held across a co_await, where the
        // coroutine could resume on another thread than the one that locked it.
        std::lock_guard lock(_lock);
        _sessionId = id;
    }
    co_return answer;
}

engine::Task<std::shared_ptr<api::gameapi::model::PairDeviceResponse>> TestService::PairAsync(std::string code,
                                                                                             std::string deviceAlias) {
    auto request = std::make_shared<api::gameapi::model::PairDeviceRequest>(
        code, PairingDeviceId(), deviceAlias, Brand(), engine::SystemInfo::deviceModel(), Platform,
        engine::SystemInfo::operatingSystem());
    auto auth = ApiUtil::Authentication();
    auto pair = [auth, request] {
        return AuthorizedCall(*auth, [&](const std::string& t) { return With(ApiUtil::TestObservabilityApi(), t)->Pair(request); });
    };
    auto pending = OffMainThread(pair);
    auto answer = co_await pending;
    {
        std::lock_guard lock(_lock);
        // The stored alias follows the latest answer: an answer without an alias, or no answer at
        // all, clears the earlier one.
        _deviceAlias = answer ? answer->DeviceAlias : std::nullopt;
    }
    co_return answer;
}

engine::Task<std::shared_ptr<api::gameapi::model::PairingStatusResponse>> TestService::GetPairingStatusAsync() {
    auto auth = ApiUtil::Authentication();
    // Read here rather than inside the job, so the status request asks about the account's device
    // as it was when the call began.
    const auto deviceId = PairingDeviceId();
    auto status = [auth, deviceId] {
        return AuthorizedCall(*auth, [&](const std::string& t) { return With(ApiUtil::TestObservabilityApi(), t)->Status(deviceId); });
    };
    auto pending = OffMainThread(status);
    auto answer = co_await pending;
    {
        std::lock_guard lock(_lock);
        // Asking for the status also refreshes the alias that ToRequest puts on later log records,
        // so this is more than a query.
        _deviceAlias = answer ? answer->DeviceAlias : std::nullopt;
    }
    co_return answer;
}

api::Guid TestService::SessionId() const {
    std::lock_guard lock(_lock);
    return _sessionId;
}

std::optional<std::string> TestService::DeviceAlias() const {
    std::lock_guard lock(_lock);
    return _deviceAlias;
}

std::shared_ptr<api::JsonObject> TestService::ToPrimitiveValues(const LogData& values) {
    auto out = std::make_shared<api::JsonObject>();
    for (const auto& [key, value] : values) {
        api::Json json;
        // get_if matches the exact type held, so a bool is never taken for an integer. A value of
        // none of these four types leaves json default-constructed, and its key is still appended.
        if (auto* b = std::get_if<bool>(&value)) json = api::Json::Parse(*b ? "true" : "false");
        else if (auto* i = std::get_if<int64_t>(&value)) json = api::Json::Parse(std::to_string(*i));
        else if (auto* d = std::get_if<double>(&value)) json = api::Json::Parse(api::ClientUtils::FormatDouble(*d));
        else if (auto* t = std::get_if<std::string>(&value)) json = api::Json::String(*t);
        out->Append(key, std::move(json));
    }
    return out;
}

std::shared_ptr<api::gameapi::model::TestLogRequest> TestService::ToRequest(
    const LogMessage& message, const std::optional<std::string>& country,
    const std::optional<std::string>& acquisitionNetwork) const {
    // Ticks are 100 ns long, so each microsecond counts ten. A message logged one second after the
    // Unix epoch has since = 1,000,000 and adds 10,000,000 ticks, giving 621,355,968,010,000,000.
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(message.LogTime.time_since_epoch()).count();
    const api::DateTime timestamp(kUnixEpochTicks + since * 10, api::DateTime::Kind::Utc);
    std::string severity = message.Severity();
    // Only WARN needs another word; the rest are just lowered, so "ERROR" becomes "error".
    if (severity == "WARN") severity = "warning";
    for (auto& c : severity) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto alias = DeviceAlias();
    auto metadata = ToPrimitiveValues(message.Data);
    std::shared_ptr<api::gameapi::model::AdLogRequest> ad;
    // ToAdRequest may add an entry to this same metadata object, so the request built below
    // carries the addition.
    if (const auto* adMessage = dynamic_cast<const AdLogMessage*>(&message)) ad = ToAdRequest(*adMessage, *metadata);
    return std::make_shared<api::gameapi::model::TestLogRequest>(
        message.Id, timestamp, SessionId().ToString(), PairingDeviceId().value_or(""), engine::Application::version(), "0",
        alias.value_or(engine::SystemInfo::deviceModel()), Platform, Brand(), engine::SystemInfo::deviceModel(),
        engine::SystemInfo::operatingSystem(), severity, message.Category(), message.LogType, message.Description(),
        metadata, ad, country, acquisitionNetwork);
}

std::shared_ptr<api::gameapi::model::AdLogRequest> TestService::ToAdRequest(const AdLogMessage& message,
                                                                           api::JsonObject& metadata) {
    // The back end knows one interstitial type; the level of a tiered one goes into the metadata.
    std::string adType = message.adType;
    for (const char* level : {"medium", "high"}) {
        // For example, "interstitial_high" is sent as "interstitial" with interstitialLevel "high"
        // in the metadata. Any other type, such as "interstitial_low", passes unchanged. After a
        // match the shortened type fits neither level, so a second pass changes nothing.
        if (adType == std::string("interstitial_") + level) {
            adType = "interstitial";
            metadata["interstitialLevel"] = api::Json::String(level);
        }
    }
    // Absent revenue and latency are sent as 0, so the receiver can't tell them from a real zero.
    return std::make_shared<api::gameapi::model::AdLogRequest>(
        message.adEventType, message.mediation, adType, message.adUnit, message.network, message.revenue.value_or(0),
        message.currency, message.placement, message.errorCode, message.errorMessage, message.latencyMs.value_or(0));
}

void TestService::SendLogs(const std::vector<std::shared_ptr<const LogMessage>>& messages) {
    if (messages.empty()) return;
    const auto count = std::to_string(messages.size());
    if (!_initialised) return ZelvoLogger::LogWarning("[ZelvoSdkCheck] " + count + " logs dropped (TestService not initialized)");
    // The id is empty until CreateSessionAsync has stored one. Messages arriving earlier are
    // dropped, not queued for later.
    if (SessionId().IsEmpty()) return ZelvoLogger::LogWarning("[ZelvoSdkCheck] " + count + " logs dropped (no session)");
    try {
        std::optional<std::string> network;
        if (auto* fetcher = ZelvoApi::AttributionFetcher(); fetcher && !fetcher->GetNetworkInfo().empty())
            network = fetcher->GetNetworkInfo();
        std::vector<std::shared_ptr<api::gameapi::model::TestLogRequest>> requests;
        // All messages are converted before the first batch starts, so an exception while
        // converting means none of them is sent. The records of one call share the same
        // acquisition network.
        for (const auto& message : messages) requests.push_back(ToRequest(*message, std::nullopt, network));
        // With 250 messages the ranges are 0 to 100, 100 to 200 and 200 to 250; min keeps the last
        // one inside the vector.
        for (size_t at = 0; at < requests.size(); at += MaxLogsPerRequest) {
            const size_t end = std::min(requests.size(), at + MaxLogsPerRequest);
            SendLogsAsync({requests.begin() + static_cast<std::ptrdiff_t>(at), requests.begin() + static_cast<std::ptrdiff_t>(end)});
        }
    } catch (const std::exception& e) {
        ZelvoLogger::LogWarning(std::string("[ZelvoSdkCheck] SendLogs failed: ") + TypeName(e) + ": " + e.what());
    }
}

void TestService::SendLogsAsync(std::vector<std::shared_ptr<api::gameapi::model::TestLogRequest>> batch) {
    auto auth = ApiUtil::Authentication();
    auto lines = std::make_shared<std::vector<std::shared_ptr<api::gameapi::model::TestLogRequest>>>(std::move(batch));
    // Copied so that the job does not reach back into this object. A handler set later applies
    // only to batches started after that, and the handler runs within the job.
    auto rejected = OnLogsRejected;
    BackendWorkers::Start([auth, lines, rejected] {
        const auto size = std::to_string(lines->size());
        try {
            auto answer = AuthorizedCall(*auth, [&](const std::string& t) { return With(ApiUtil::TestObservabilityApi(), t)->Logs(lines); });
            ZelvoLogger::Log("[ZelvoSdkCheck] Logs sent count=" + size + " accepted=" + (answer ? std::to_string(answer->Accepted) : "") +
                             " duplicates=" + (answer ? std::to_string(answer->Duplicates) : ""));
        } catch (const api::gameapi::ApiException& e) {
            // Only these two codes call the handler; other failures are logged. In either case the
            // batch is not sent again from here.
            if (e.ErrorCode == 403 || e.ErrorCode == 404) {
                ZelvoLogger::LogWarning("[ZelvoSdkCheck] " + size + " logs rejected (" + std::to_string(e.ErrorCode) +
                                        "), checking pairing: " + e.what());
                if (rejected) rejected();
            } else {
                ZelvoLogger::LogWarning("[ZelvoSdkCheck] " + size + " logs failed: ApiException: " + e.what());
            }
        } catch (const std::exception& e) {
            ZelvoLogger::LogWarning("[ZelvoSdkCheck] " + size + " logs failed: " + TypeName(e) + ": " + e.what());
        }
    });
}

void TestService::SendRemoteConfigSnapshot(const std::shared_ptr<const RemoteConfigSnapshotMessage>& snapshot) {
    if (!snapshot) return;
    if (!_initialised)
        return ZelvoLogger::LogWarning("[ZelvoSdkCheck] RemoteConfig snapshot dropped (TestService not initialized) fetchId=" +
                                       snapshot->fetchId);
    if (SessionId().IsEmpty())
        return ZelvoLogger::LogWarning("[ZelvoSdkCheck] RemoteConfig snapshot dropped (no session) fetchId=" + snapshot->fetchId);
    // ToRequest is called only for its timestamp, which keeps the tick conversion in one place;
    // the rest of that record is discarded.
    auto request = std::make_shared<api::gameapi::model::RemoteConfigSnapshotRequest>(
        SessionId().ToString(), snapshot->fetchId, ToRequest(*snapshot, std::nullopt, std::nullopt)->Timestamp,
        ToPrimitiveValues(snapshot->beforeFetch), ToPrimitiveValues(snapshot->afterFetch));
    auto auth = ApiUtil::Authentication();
    const std::string fetchId = snapshot->fetchId;
    // Unlike a log batch, a refused snapshot does not call OnLogsRejected: every failure caught
    // here ends as a warning that names the fetch id.
    BackendWorkers::Start([auth, request, fetchId] {
        try {
            auto answer = AuthorizedCall(
                *auth, [&](const std::string& t) { return With(ApiUtil::TestObservabilityApi(), t)->RemoteConfig(request); });
            ZelvoLogger::Log("[ZelvoSdkCheck] RemoteConfig snapshot sent fetchId=" + fetchId +
                             " keyCount=" + (answer ? std::to_string(answer->KeyCount) : "") +
                             " changedCount=" + (answer ? std::to_string(answer->ChangedCount) : "") +
                             " duplicate=" + (answer ? (answer->Duplicate ? "True" : "False") : ""));
        } catch (const std::exception& e) {
            ZelvoLogger::LogWarning("[ZelvoSdkCheck] RemoteConfig snapshot fetchId=" + fetchId + " failed: " + TypeName(e) +
                                    ": " + e.what());
        }
    });
}

}  // namespace kit
