#include "kit/ads/AdAnalyticsFacade.h"

#include <memory>
#include <mutex>

#include "api/gameapi/EventLogRestControllerApi.h"
#include "kit/ads/AdAnalyticsLog.h"
#include "kit/ads/AdAnalyticsService.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"

namespace kit {
namespace {

// Calls `action` once, whichever comes first: the event, or the flag already being set.
void OnceServicesCreated(std::function<void()> action) {
    auto once = std::make_shared<std::once_flag>();
    auto run = [once, action = std::move(action)] { std::call_once(*once, action); };
    const auto id = ZelvoApi::ServicesCreated.Add(run);
    if (ZelvoApi::IsServicesCreated()) {
        ZelvoApi::ServicesCreated.Remove(id);
        run();
    }
}

api::JsonObject AcquisitionContext() {
    api::JsonObject context;
    context.Append("acquisition_network", api::Json::String(AdjustAdapter::NetworkInfo()));
    context.Append("acquisition_campaign", api::Json::String(AdjustAdapter::CampaignInfo()));
    return context;
}

// The QA session is made here, on the main thread, so the analytics' worker never waits on it;
// the worker is a back-end worker, so whoever joins those (shutdown, a facade reset) waits for it.
engine::Task<> ReadyOnMainThread() {
    try {
        if (ZelvoApi::TestService().SessionId().IsEmpty()) co_await ZelvoApi::TestService().CreateSessionAsync();
    } catch (...) {
        AdAnalyticsLog::Warning("[AdAnalytics] InitAsync: failed, events will be dropped this launch. " +
                                AdAnalyticsLog::Describe(std::current_exception()));
        co_return;
    }
    BackendWorkers::Start([] { AdAnalyticsService::Instance().InitAsync().wait(); });
}

const bool kRegistered = [] {
    ZelvoAdService::Hooks::startAdAnalytics = [] { AdAnalyticsFacade::Start(); };
    return true;
}();

}  // namespace

AdAnalyticsBackend AdAnalyticsFacade::Backend() {
    AdAnalyticsBackend backend;
    backend.IsServicesCreated = [] { return ZelvoApi::IsServicesCreated(); };
    backend.WhenServicesCreated = [](std::function<void()> action) { OnceServicesCreated(std::move(action)); };
    backend.EventLogApi = []() -> std::shared_ptr<api::gameapi::IEventLogRestControllerApiAsync> { return ApiUtil::EventLogApi(); };
    backend.SessionId = [] { return ZelvoApi::TestService().SessionId().ToString(); };
    // No CreateSession: the session is opened on the main thread before the analytics starts.
    return backend;
}

void AdAnalyticsFacade::Start() {
    AdAnalyticsService::ContextProvider = [] { return std::optional<api::JsonObject>(AcquisitionContext()); };
    AdAnalyticsService::SetBackend(Backend());
    // Waiting here, rather than inside the analytics' start, holds no thread while the facade is down.
    OnceServicesCreated([] { engine::Forget(ReadyOnMainThread(), "ad analytics start"); });
}

}  // namespace kit
