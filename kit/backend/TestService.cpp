#include "kit/backend/TestService.h"

#include <stdexcept>

#include "api/gameapi/QATestObservabilityApi.h"
#include "api/gameapi/SessionRestControllerApi.h"
#include "engine/io/Application.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {
namespace {

template <class Api>
std::shared_ptr<Api> With(std::shared_ptr<Api> api, const std::string& token) {
    api->GetConfiguration()->AccessToken = token;
    return api;
}

std::shared_ptr<api::JsonObject> DeviceInfo() {
    auto info = std::make_shared<api::JsonObject>();
    (*info)["device_model"] = api::Json::String(engine::SystemInfo::deviceModel());
    (*info)["device_ram"] = api::Json::Parse(std::to_string(engine::SystemInfo::systemMemorySize()));
    (*info)["device_type"] = api::Json::String("Handheld");
    (*info)["os_version"] = api::Json::String(engine::SystemInfo::operatingSystem());
    return info;
}

}  // namespace

std::optional<std::string> TestService::PairingDeviceId() {
    auto auth = ApiUtil::Authentication();
    if (!auth) return std::nullopt;
    const auto id = auth->User().DeviceId;
    if (!id || id->empty() || *id == "user-device-id") return std::nullopt;
    return id;
}

std::string TestService::Brand() {
    const std::string model = engine::SystemInfo::deviceModel();
    return model.substr(0, model.find(' '));
}

engine::Task<std::string> TestService::CreateSessionAsync() {
    // Without an account the session would be filed under the placeholder device id of no one.
    const auto deviceId = PairingDeviceId();
    if (!deviceId) throw std::logic_error("A QA session needs a signed-in account; none is stored yet.");
    IAttributionFetcher& fetcher = *ZelvoApi::AttributionFetcher();
    const std::string version = engine::Application::version();
    auto auth = ApiUtil::Authentication();
    std::string answer;
    if (fetcher.AreAdIdsAllowed()) {
        const auto vendorId = co_await fetcher.GetVendorIdAsync();
        const auto idfv = co_await fetcher.GetAdjustIdfvAsync();
        auto request = std::make_shared<api::gameapi::model::SessionCreateRequest>(
            *deviceId, DeviceInfo(), idfv, vendorId, 0, version, api::gameapi::model::SessionCreateRequest::PlatformEnum::ANDROID);
        ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=qa_session adIds=included");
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
    _sessionId = api::Guid::Parse(answer);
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
    _deviceAlias = answer ? answer->DeviceAlias : std::nullopt;
    co_return answer;
}

engine::Task<std::shared_ptr<api::gameapi::model::PairingStatusResponse>> TestService::GetPairingStatusAsync() {
    auto auth = ApiUtil::Authentication();
    const auto deviceId = PairingDeviceId();
    auto status = [auth, deviceId] {
        return AuthorizedCall(*auth, [&](const std::string& t) { return With(ApiUtil::TestObservabilityApi(), t)->Status(deviceId); });
    };
    auto pending = OffMainThread(status);
    auto answer = co_await pending;
    _deviceAlias = answer ? answer->DeviceAlias : std::nullopt;
    co_return answer;
}

}  // namespace kit
