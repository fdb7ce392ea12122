/*
 * Sends level and reward progress to the back end as one record type with advertising ids or
 * another without them. The public methods differ in the level type they pass to Send, which
 * checks the sign-in and starts SendDataAsync without waiting. That coroutine gathers the
 * attribution values, picks the record and hands it to Submit, which makes the authorized call on
 * a worker. Failures end in its log lines.
 */
#include "kit/backend/ProgressService.h"

#include <stdexcept>

#include "api/levelapi/ProgressLogRestControllerV2Api.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {

using api::levelapi::model::ProgressLogRequest;
using api::levelapi::model::ProgressLogWithoutAdIdsRequest;

namespace {

// Turns empty attribution text into an absent value, so the record does not carry an empty string
// as if it were known.
std::optional<std::string> OrNone(const std::string& s) { return s.empty() ? std::nullopt : std::optional<std::string>(s); }

std::shared_ptr<api::levelapi::ProgressLogRestControllerV2Api> ProgressApi(const std::string& token) {
    auto api = ApiUtil::ProgressLogApi();
    api->GetConfiguration()->AccessToken = token;
    return api;
}

// Shared by both record types; the caller's lambda picks the endpoint. The record is held by
// shared pointer, so it lives until the worker has finished with it.
template <class Record, class Call>
engine::Task<> Submit(std::shared_ptr<Record> record, Call submit) {
    auto auth = ApiUtil::Authentication();
    auto send = [auth, record, submit] {
        AuthorizedCall(*auth, [&](const std::string& token) { return submit(*ProgressApi(token), record); });
    };
    auto pending = OffMainThread(send);
    co_await pending;
}

}  // namespace

// Converts by number, which relies on both enums giving the same number to the same type. Values 0
// to 4 pass; -1 or 5 throws instead of producing an undefined level type.
ProgressLogWithoutAdIdsRequest::LevelTypeEnum ProgressService::ToWithoutAdIds(LevelType levelType) {
    const int n = static_cast<int>(levelType);
    if (n < 0 || n > 4) throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'levelType')");
    return static_cast<ProgressLogWithoutAdIdsRequest::LevelTypeEnum>(n);
}

// Level numbers and reward counts travel in the same value field; just the level type tells them
// apart.
void ProgressService::SendLevelCompleteEventAsync(std::int32_t level) { Send("SendLevelCompleteEventAsync", level, LevelType::TYPE1); }
void ProgressService::SendExtraLevelCompleteEventAsync(std::int32_t level) {
    Send("SendExtraLevelCompleteEventAsync", level, LevelType::TYPE2);
}
void ProgressService::SendRewardedWatchedInfoEventAsync(std::int32_t rewardCount) {
    Send("SendRewardedWatchedInfoEventAsync", rewardCount, LevelType::TYPE5);
}

void ProgressService::Send(const char* operation, std::int32_t value, LevelType levelType) {
    // Checked before the coroutine starts, so without an account no attribution value is read and
    // the event is dropped, not queued.
    if (!ZelvoApi::AuthenticationService().IsAuthenticated()) {
        engine::Log::Warning(std::string("Cannot run ") + operation + ". Authentication is not completed.");
        return;
    }
    engine::Forget(SendDataAsync(value, levelType), "progress send");
}

engine::Task<> ProgressService::SendDataAsync(std::int32_t value, LevelType levelType) {
    // Also covers the attribution reads and the enum conversion, so an out-of-range level type is
    // logged here as a failed send.
    try {
        // The reference is used again after each wait, so the fetcher must stay alive until the
        // send has read its last value.
        IAttributionFetcher& fetcher = *ZelvoApi::AttributionFetcher();
        const std::string deviceId = co_await fetcher.GetAdjustIdAsync();
        const auto network = OrNone(fetcher.GetNetworkInfo()), campaign = OrNone(fetcher.GetCampaignInfo()),
                   channel = OrNone(fetcher.GetChannelInfo());
        const std::string version = engine::Application::version();
        // The permission is asked on each send, after the device id has arrived, so a changed
        // consent takes effect with the next event. The vendor id is requested only in this
        // branch.
        if (fetcher.AreAdIdsAllowed()) {
            const std::optional<std::string> vendorAdId = co_await fetcher.GetVendorIdAsync();
            auto record = std::make_shared<ProgressLogRequest>(value, levelType, ProgressLogRequest::PlatformEnum::ANDROID, network,
                                                               campaign, channel, deviceId, vendorAdId, version);
            ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=progress adIds=included");
            auto submit = [](auto& api, auto& r) { return api.SubmitProgressWithHttpInfo(r); };
            auto pending = Submit(record, submit);
            co_await pending;
        } else {
            // This record type has no vendor id parameter, so the id cannot slip in; the Adjust id
            // is still sent as the device id.
            auto record = std::make_shared<ProgressLogWithoutAdIdsRequest>(
                value, ToWithoutAdIds(levelType), ProgressLogWithoutAdIdsRequest::PlatformEnum::ANDROID, network, campaign, channel,
                deviceId, version);
            ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=progress adIds=excluded");
            auto submit = [](auto& api, auto& r) { return api.SubmitProgressWithoutAdIdsWithHttpInfo(r); };
            auto pending = Submit(record, submit);
            co_await pending;
        }
    } catch (const api::levelapi::ApiException& e) {
        // Handlers are tried in order, so the API's own exception stands before the general one;
        // it alone offers the error code and the answer's content, logged as empty text when
        // absent.
        engine::Log::ErrorF("[ZelvoAPI] Exception ProgressLog send failed (type={}, value={}): {}", Identifier(levelType), value,
                            e.what());
        engine::Log::ErrorF("[ZelvoAPI] ProgressLogException : {} - {}", e.ErrorCode, e.ErrorContent().value_or(""));
    } catch (const std::exception& e) {
        engine::Log::ErrorF("[ZelvoAPI] ProgressLog send failed (type={}, value={}): {}", Identifier(levelType), value, e.what());
    }
}

}  // namespace kit
