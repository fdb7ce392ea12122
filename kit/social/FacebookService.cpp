/*
 * Starts the Facebook SDK when analytics consent allows it and keeps its data collection and
 * do-not-sell settings in step with the player's answers. The consent-aware start subscribes to
 * both answers, then either initializes at once or leaves that to the consent handler. Concurrent
 * starts share one attempt, which races the SDK's callback against a timeout. The outcomes of
 * login and initialization are queued for the engine before the kit acts on them.
 */
#include "kit/social/FacebookService.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Log.h"
#include "kit/consent/DoNotSell.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/core/ZelvoUtil.h"
#include "kit/qa/LogConstants.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "platform/SocialSdk.h"

namespace kit {
namespace {

using platform::SocialSdk;
constexpr auto kFacebook = LogConstants::SdkType::Facebook;

// initTask is the latest attempt, running or finished. A subscription number of 0 is taken to mean
// that there is nothing to remove.
struct FacebookServiceState {
    bool consentSubscribed = false;
    int consentSubscription = 0, doNotSellSubscription = 0;
    std::optional<engine::Task<bool>> initTask;
};

FacebookServiceState& facebookServiceState() {
    static FacebookServiceState s;
    return s;
}

const char* Word(bool b) { return b ? "True" : "False"; }

bool AnalyticsAllowed() { return ZelvoConsentState::Current().AnalyticsAllowed(); }

}  // namespace

engine::Task<bool> FacebookService::InitializeWhenAllowedAsync() {
    if (!facebookServiceState().consentSubscribed) {
        // Subscribes once however often a start is asked for, and even when consent is already
        // given, because later changes must still reach the SDK.
        facebookServiceState().consentSubscribed = true;
        facebookServiceState().consentSubscription = ZelvoConsentState::OnConsentKnown.Add(&ApplyConsent);
        facebookServiceState().doNotSellSubscription = DoNotSell::DoNotSellChanged.Add(&ApplyDoNotSell);
    }
    if (AnalyticsAllowed()) co_return co_await InitializeAsync();
    ZelvoLogger::Log("[ZelvoSdkCheck] Facebook SDK init: skipped reason=no_consent");
    // Skipping isn't reported as a failure, so true doesn't mean the SDK is running; IsInitialized
    // tells that.
    co_return true;
}

engine::Task<bool> FacebookService::InitializeAsync() {
    // With the SDK already up, each call activates the app, applies the answers and raises the
    // event again, so handlers must bear being run more than once.
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        ZelvoLoggingCollector::LogSdkInitSuccess(kFacebook);
        ApplyPlayerAnswers();
        FacebookInitialized.InvokeEach("FacebookService.FacebookInitialized");
        return engine::FromResult(true);
    }
    // Callers that arrive during an attempt wait on the same task. A finished attempt is replaced,
    // so a call after a timeout tries again.
    if (facebookServiceState().initTask && !facebookServiceState().initTask->IsCompleted())
        return *facebookServiceState().initTask;
    facebookServiceState().initTask = Initialize();
    return *facebookServiceState().initTask;
}

bool FacebookService::IsInitialized() { return SocialSdk::IsInitialized(); }
bool FacebookService::IsLoggedIn() { return SocialSdk::IsLoggedIn(); }
std::string FacebookService::CurrentAccessToken() { return SocialSdk::CurrentAccessToken(); }

void FacebookService::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler handler) {
    SocialSdk::LogInWithReadPermissions(permissions, [handler = std::move(handler)](const auto& result) {
        std::optional<LoginResult> passed;
        // Copied here because the handler runs later, when the callback's result may be gone. A
        // missing result reaches the handler as nullopt.
        if (result) passed = LoginResult{result->cancelled, result->error};
        // The SDK may answer on its own thread; the engine's queue is drained every frame.
        engine::MainThreadDispatcher::Post([handler, passed] { handler(passed); });
    });
}

engine::Task<bool> FacebookService::Initialize() {
    // Shared with the callback, so an answer that comes after the timeout still finds a live
    // object. Such a late answer also runs OnInitComplete, though the caller has already been
    // given false.
    auto called = std::make_shared<engine::TaskCompletionSource<>>();
    SocialSdk::Init(
        [called] {
            // The SDK may answer on its own thread.
            ThreadDispatcher::AddAction([called] {
                // Comes before the task is completed, so the answers are applied and the event
                // raised by the time the waiting start goes on.
                OnInitComplete();
                called->TrySetResult();
            });
        },
        [](bool shown) { engine::Log::Info(shown ? "Game resumed" : "Game paused"); });
    // (g++ 12: a braced list inside a co_await expression does not compile.)
    std::vector<engine::Task<>> race{called->task(), engine::Delay(InitTimeoutMs)};
    const int first = co_await engine::WhenAny(std::move(race));
    // Index 0 is the SDK's callback. It also arrives when initialization failed, so the SDK is
    // asked for the actual outcome.
    if (first == 0) co_return SocialSdk::IsInitialized();
    engine::Log::Error(fmt::format("[ZelvoSdkCheck] Facebook SDK init: success=False reason=timeout_{}s", InitTimeoutMs / 1000));
    ZelvoLoggingCollector::LogSdkInitFailure(kFacebook, "Facebook SDK initialization timed out");
    co_return false;
}

// The event is raised after success and failure alike; handlers that need the SDK must check
// IsInitialized.
void FacebookService::OnInitComplete() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        ZelvoLogger::Log("[ZelvoSdkCheck] Facebook SDK init: success=True");
        ZelvoLoggingCollector::LogSdkInitSuccess(kFacebook);
        ApplyPlayerAnswers();
    } else {
        engine::Log::Error("[ZelvoSdkCheck] Facebook SDK init: success=False reason=init_callback_failed");
        ZelvoLoggingCollector::LogSdkInitFailure(kFacebook, "Facebook SDK initialization failed");
    }
    FacebookInitialized.InvokeEach("FacebookService.FacebookInitialized");
}

void FacebookService::ApplyPlayerAnswers() {
    SetDataCollectionEnabled(AnalyticsAllowed());
    ApplyDoNotSell(DoNotSell::IsDoNotSell());
}

// A failure is logged and kept from the caller, so it can't break off a start. If the first setter
// throws, the second isn't called.
void FacebookService::SetDataCollectionEnabled(bool enabled) {
    if (ZelvoUtil::IsEditor()) return;
    try {
        SocialSdk::SetAutoLogAppEventsEnabled(enabled);
        SocialSdk::SetAdvertiserIdCollectionEnabled(enabled);
        ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Facebook data collection: enabled={}", Word(enabled)));
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(std::string("[ZelvoSdkCheck] Facebook data collection: failed error=") + e.what());
    }
}

void FacebookService::ApplyDoNotSell(bool doNotSell) {
    // An answer that arrives before initialization isn't lost, as ApplyPlayerAnswers reads the
    // current one once the SDK is up.
    if (ZelvoUtil::IsEditor() || !SocialSdk::IsInitialized()) return;
    try {
        // Both answers are sent, so a player who withdraws the opt-out replaces the earlier option
        // with an empty list.
        SocialSdk::SetDataProcessingOptions(doNotSell ? std::vector<std::string>{"LDU"} : std::vector<std::string>{}, 0, 0);
        ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Facebook LDU: enabled={}", Word(doNotSell)));
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(std::string("[ZelvoSdkCheck] Facebook LDU: failed error=") + e.what());
    }
}

// Once the SDK runs, a consent change only switches collection on or off; withdrawal doesn't stop
// the SDK. Before that, consent triggers the start that was skipped.
void FacebookService::ApplyConsent(const ZelvoConsentState::Snapshot& consent) {
    if (SocialSdk::IsInitialized()) {
        SetDataCollectionEnabled(consent.AnalyticsAllowed());
        return;
    }
    if (consent.AnalyticsAllowed()) LateStart();
}

// Nobody awaits this task, so a standard exception has to be caught and logged here or it would go
// unnoticed.
engine::Task<> FacebookService::LateStart() {
    try {
        co_await InitializeAsync();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("[ZelvoSdkCheck] Facebook SDK init: success=False reason=late_init_exception error={}", e.what()));
    }
}

void FacebookService::ResetForTests() {
    if (facebookServiceState().consentSubscription)
        ZelvoConsentState::OnConsentKnown.Remove(facebookServiceState().consentSubscription);
    if (facebookServiceState().doNotSellSubscription)
        DoNotSell::DoNotSellChanged.Remove(facebookServiceState().doNotSellSubscription);
    // Only after the removals above, which need the stored numbers. With the flag cleared, the
    // next start subscribes afresh.
    facebookServiceState() = FacebookServiceState{};
    FacebookInitialized.Clear();
    AudienceNetworkAdvertiserTrackingEnabledRequested.Clear();
}

}  // namespace kit
