/*
 * Wraps each service's own way of starting in a task of bool that the scheduler can await.
 * Attribution and Firebase are followed through their announcements, consent through a callback,
 * and social and remote config through the service's own task. The ad, backend and
 * first-session-delay steps hand their work over and report true at once, so their success does
 * not mean that the work has finished.
 */
#include "kit/startup/StartupSteps.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/AdjustInfoFetcher.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"
#include "kit/attribution/ZelvoUserSegmentationService.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/core/StartupAnnouncement.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "kit/social/FacebookService.h"

namespace kit::StartupSteps {

engine::Task<bool> StartAttribution() {
    // Subscribed first: the adapter announces a start that cannot happen inside Init.
    engine::Task<bool> started = StartupAnnouncement::Await(AdjustAdapter::OnInitialized, AdjustAdapter::OnInitializationFailed);
    ZelvoUserSegmentationService::Init(ZelvoUserSegmentationConfig::CreateInstance());
    AdjustAdapter::Init();
    // The adapter's announcement may already have come inside Init; the await then returns without
    // waiting.
    bool ok = co_await started;
    co_return ok;
}

engine::Task<bool> StartFirebase() {
    engine::Task<bool> started =
        StartupAnnouncement::Await(ZelvoFirebaseService::OnInitialized, ZelvoFirebaseService::OnInitializationFailed);
    co_await ZelvoFirebaseService::InitializeAsync();
    // Started earlier in the run: the service announces nothing again, but it is up.
    if (!started.IsCompleted() && ZelvoFirebaseService::IsInitialized()) co_return true;
    // Reached when the announcement has come, or when the service is not yet up. In the second
    // case the step goes on waiting, and the timeout set in BuildSteps bounds it.
    bool ok = co_await started;
    co_return ok;
}

namespace {

// The device's consent is published first, so readers have an answer even when scheduling the
// retry fails. That failure is only logged, which leaves the original start error as the one the
// step reports.
void FallBackAfterConsentStartError() {
    ZelvoConsentState::PublishFromDevice();
    try {
        ZelvoGdprManager::Instance().ScheduleRetryIfNeeded();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Consent retry could not be scheduled after CMP init error: {}", e.what()));
    }
}

}  // namespace

engine::Task<bool> StartConsent() {
    // The callback shares ownership of the completion source, so it can still be called after this
    // coroutine has gone, for example past the step's timeout. TrySetResult lets a repeated call
    // pass without an error.
    auto ended = std::make_shared<engine::TaskCompletionSource<bool>>();
    try {
        ZelvoGdprManager::Instance().Init([ended] { ended->TrySetResult(true); });
    } catch (...) {
        // The start error is held while the fallback runs and then rethrown, so the step fails
        // with its original cause.
        std::exception_ptr error = std::current_exception();
        FallBackAfterConsentStartError();
        std::rethrow_exception(error);
    }
    bool ok = co_await ended->task();
    co_return ok;
}

engine::Task<bool> EndAttributionFirstSessionDelay() {
    // Not awaited: ZelvoApi depends on this step and would otherwise wait for the whole call to
    // end.
    engine::Forget(AdjustAdapter::EndFirstSessionDelay(false), "AdjustAdapter.EndFirstSessionDelay");
    co_return true;
}

engine::Task<bool> StartBackend() {
    // Returns at once; the facade authenticates in the background.
    ZelvoApi::Init(std::make_shared<AdjustInfoFetcher>());
    co_return true;
}

engine::Task<bool> StartSocial() {
    bool started = co_await FacebookService::InitializeWhenAllowedAsync();
    co_return started;
}

engine::Task<bool> WaitForRemoteConfig(int timeoutMs) {
    bool ready = co_await ZelvoFirebaseService::WaitForFirstRemoteConfigAsync(timeoutMs);
    // Running out of time is logged but is not a failure; the step still ends true, and the ad
    // step behind it can go on.
    if (!ready) ZelvoLoggingCollector::LogRemoteConfigWaitTimeout(timeoutMs);
    co_return true;
}

engine::Task<bool> StartAds(std::shared_ptr<const ZelvoAdSettings> settings) {
    // Consent is asked when the step runs, not when the list is built, so an answer given during
    // start-up counts.
    if (ZelvoGdprManager::CanRequestAds()) ZelvoAdService::InitAdManager(std::move(settings));
    else ZelvoAdService::DeferInitUntilConsent(std::move(settings));
    co_return true;
}

}  // namespace kit::StartupSteps
