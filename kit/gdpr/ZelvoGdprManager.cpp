/*
 * Runs the UMP consent flow at start, repeats it while ads may not be requested, and opens the
 * privacy-options form. Init leads through Update and the consent form to EndFirstFlow, which acts
 * once and posts consent publication, the end of the Adjust delay, the ad manager's init and the
 * waiting callbacks. RetryLoop and OnApplicationFocus share RetryConsentFlow, and FinishRetry
 * decides whether more tries are needed. The initialized flag, the subscribers and the form flag
 * live in a static state that outlasts the component.
 */
#include "kit/gdpr/ZelvoGdprManager.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/attribution/ZelvoAdjustService.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "platform/ConsentInformation.h"

namespace kit {
namespace {

using platform::ConsentInformation;

// Kept outside the component so that the static methods work without a live instance and a
// recreated manager finds the same subscribers.
struct ZelvoGdprManagerState {
    bool initialized = false;
    std::map<int, std::function<void()>> onInitialized;
    // Starts at 1 because SubscribeOnInitialize returns 0 for a callback that has already run.
    int nextId = 1;
    bool privacyFormOpen = false;
    bool analyticsHooked = false;
    std::vector<std::string> testDevices{"5E72E0B9E3AC985E047074D6C61F5BB4"};
};

ZelvoGdprManagerState& zelvoGdprManagerState() {
    static ZelvoGdprManagerState s;
    return s;
}

const char* GdprWord(bool b) { return b ? "True" : "False"; }

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

const char* Name(ConsentInformation::ConsentStatus s) {
    switch (s) {
        case ConsentInformation::ConsentStatus::NotRequired: return "NotRequired";
        case ConsentInformation::ConsentStatus::Required: return "Required";
        case ConsentInformation::ConsentStatus::Obtained: return "Obtained";
        default: return "Unknown";
    }
}

const char* Name(ConsentInformation::PrivacyOptionsRequirementStatus s) {
    switch (s) {
        case ConsentInformation::PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
        case ConsentInformation::PrivacyOptionsRequirementStatus::Required: return "Required";
        default: return "Unknown";
    }
}

ConsentInformation::ConsentStatus StatusOrUnknown() {
    try {
        return ConsentInformation::GetConsentStatus();
    } catch (const std::exception&) {
        return ConsentInformation::ConsentStatus::Unknown;
    }
}

ConsentInformation::RequestParameters Request() {
    ConsentInformation::RequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = ConsentInformation::DebugGeography::EEA;
    request.testDeviceHashedIds = zelvoGdprManagerState().testDevices;
    return request;
}

// Runs `action` on the main thread, with its failure logged as "<what>: <message>".
void Post(std::function<void()> action) { ThreadDispatcher::AddAction(std::move(action)); }

// Runs the action at once on the calling thread and stops its std::exception here, so that the
// steps after it still run.
void Guarded(const char* what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{}: {}", what, e.what()));
    }
}

// Analytics reads the opt-out through a hook and applies consent again when it changes.
void HookAnalytics() {
    // Hooked once per state: a second Init must not add another listener, which would reapply
    // consent twice for one change.
    if (zelvoGdprManagerState().analyticsHooked) return;
    zelvoGdprManagerState().analyticsHooked = true;
    ZelvoFirebaseService::DoNotSellGetter = [] { return DoNotSell::IsDoNotSell(); };
    DoNotSell::DoNotSellChanged.Add([](bool) { ZelvoFirebaseService::ReapplyConsent(); });
}

}  // namespace

ENGINE_REGISTER_COMPONENT(ZelvoGdprManager);

void ZelvoGdprManager::Describe(engine::TypeBuilder<ZelvoGdprManager>&) {}

ZelvoGdprManager& ZelvoGdprManager::Instance() {
    if (ZelvoGdprManager* live = instance(); live && !live->IsDestroyPending()) return *live;
    engine::GameObject* go = engine::GameObject::Create("ZelvoGdprManager");
    return *go->AddComponent<ZelvoGdprManager>();
}

std::vector<std::string>& ZelvoGdprManager::TestDeviceHashedIds() { return zelvoGdprManagerState().testDevices; }

void ZelvoGdprManager::Awake() { SingletonBehaviour::Awake(); }

void ZelvoGdprManager::Init(std::function<void()> initAdManager) {
    initAdManager_ = std::move(initAdManager);
    startedAt_ = Now();
    DoNotSell::SubscribeSync();
    HookAnalytics();
    ConsentInformation::Update(Request(), [this](std::optional<std::string> error) {
        // An update error still ends the flow, so that the ad manager and the subscribers are not
        // left waiting.
        if (error) return EndFirstFlow("update_error", error);
        ConsentInformation::LoadAndShowConsentFormIfRequired([this](std::optional<std::string> formError) {
            if (formError) EndFirstFlow("form_error", formError);
            else EndFirstFlow(ConsentInformation::CanRequestAds() ? "consent_gathered" : "cannot_request_ads", std::nullopt);
        });
        // Consent from an earlier run is enough to start: the flow ends here without waiting for
        // the form, and of the two outcomes the later one is ignored.
        if (ConsentInformation::CanRequestAds()) EndFirstFlow("previous_consent", std::nullopt);
    });
}

void ZelvoGdprManager::EndFirstFlow(std::string outcome, std::optional<std::string> error) {
    // The exchange tests and sets in one step, so of several outcomes just the first passes. After
    // "previous_consent", a later "consent_gathered" returns here.
    if (firstFlowEnded_.exchange(true)) return;
    LogConsentResult(outcome, error);
    Post([this] {
        Guarded("ATT / Adjust first session delay failed", [] {
            ZelvoConsentState::PublishFromDevice();
            ZelvoAdjustService::EndFirstSessionDelay();
        });
        Guarded("Consent retry could not be scheduled", [this] { ScheduleRetryIfNeeded(); });
        if (initAdManager_) initAdManager_();
    });
    Post([] {
        zelvoGdprManagerState().initialized = true;
        // Iterates over a copy, since a callback may subscribe or unsubscribe and change the map.
        // The initialized flag is already true, so one that subscribes now is called at once.
        auto callbacks = zelvoGdprManagerState().onInitialized;
        for (auto& [id, callback] : callbacks) Guarded("Consent initialized callback failed", callback);
    });
}

void ZelvoGdprManager::LogConsentResult(const std::string& outcome, const std::optional<std::string>& error) const {
    // Computed before posting, so time spent in the queue does not count: a start at 12.0 and an
    // end at 13.5 give 1500. The lambda captures values and not this, so it does not depend on the
    // component.
    const int64_t durationMs = int64_t((Now() - startedAt_) * 1000);
    Post([outcome, error, durationMs] {
        const auto status = StatusOrUnknown();
        const bool canRequest = CanRequestAds();
        std::string line = "[ZelvoSdkCheck] Consent flow: outcome=" + outcome + " ump=" + Name(status) + " " +
                           fmt::format("privacyOptions={} canRequestAds={} ",
                                       Name(ConsentInformation::GetPrivacyOptionsRequirementStatus()), GdprWord(canRequest)) +
                           fmt::format("durationMs={}", durationMs) + (error ? " error=" + *error : "");
        engine::Log::Info(line);
        if (LogDeliveryService::LogDeliveryServiceEnabled())
            ZelvoLoggingCollector::LogConsentResult(outcome, Name(status), GetGdprType() == ZelvoGdprType::Default ? "Default" : "None",
                                                    canRequest, durationMs, error);
    });
}

void ZelvoGdprManager::ScheduleRetryIfNeeded() {
    startupFlowDone_ = true;
    lastAttemptRealtime_ = Now();
    // Comes after the publication in the posted action, as CanRequestAds() also looks at the
    // published state.
    needsRetry_ = !CanRequestAds();
    if (needsRetry_ && !retryLoopRunning_ && !IsDestroyPending()) {
        retryLoopRunning_ = true;
        StartCoroutine(RetryLoop());
    }
}

// Counts only the tries it starts: an interval that ends offline or with the privacy form open
// uses none up. Tries made by OnApplicationFocus are not counted either and stay possible after
// the limit.
engine::Routine ZelvoGdprManager::RetryLoop() {
    int attempts = 0;
    while (needsRetry_ && attempts < MaxTimedRetries) {
        co_await engine::WaitForSeconds(RetryIntervalSeconds);
        if (!needsRetry_) break;
        if (CanRetryNow()) {
            ++attempts;
            RetryConsentFlow();
        }
    }
    retryLoopRunning_ = false;
}

// The retryInProgress_ flag keeps timer and focus from running two flows at once, and the form
// flag keeps a consent form from opening over the privacy form.
bool ZelvoGdprManager::CanRetryNow() const {
    return startupFlowDone_ && needsRetry_ && !retryInProgress_ && !zelvoGdprManagerState().privacyFormOpen &&
           engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ZelvoGdprManager::OnApplicationFocus(bool focused) {
    if (focused && CanRetryNow() && Now() - lastAttemptRealtime_ >= RetryIntervalSeconds) RetryConsentFlow();
}

void ZelvoGdprManager::RetryConsentFlow() {
    // Set first, so that no second try can start while this one is waiting for the SDK.
    retryInProgress_ = true;
    lastAttemptRealtime_ = Now();
    startedAt_ = Now();
    engine::Log::Info("[ZelvoSdkCheck] Consent flow retry: started");
    try {
        ConsentInformation::Update(Request(), [this](std::optional<std::string> error) {
            if (error) return FinishRetry("retry_update_error", error);
            ConsentInformation::LoadAndShowConsentFormIfRequired([this](std::optional<std::string> formError) {
                if (formError) FinishRetry("retry_form_error", formError);
                else FinishRetry("retry_consent_gathered", std::nullopt);
            });
        });
    } catch (const std::exception& e) {
        // Without this the exception would leave retryInProgress_ set, and CanRetryNow() would
        // refuse each later try.
        FinishRetry("retry_update_error", std::string(e.what()));
    }
}

void ZelvoGdprManager::FinishRetry(std::string outcome, std::optional<std::string> error) {
    LogConsentResult(outcome, error);
    Post([this] {
        // Published first because CanRequestAds() on the next line may depend on it through
        // GdprApplies. If ads may still not be requested, needsRetry_ stays true and the running
        // loop or a later focus can try again.
        Guarded("Consent publication failed", [] { ZelvoConsentState::PublishFromDevice(); });
        needsRetry_ = !CanRequestAds();
        retryInProgress_ = false;
    });
}

bool ZelvoGdprManager::IsInitialized() { return zelvoGdprManagerState().initialized; }

// A late subscriber is called at once, inside this call, and nothing is stored.
int ZelvoGdprManager::SubscribeOnInitialize(std::function<void()> onInitialized) {
    if (zelvoGdprManagerState().initialized) {
        onInitialized();
        return 0;
    }
    const int id = zelvoGdprManagerState().nextId++;
    zelvoGdprManagerState().onInitialized[id] = std::move(onInitialized);
    return id;
}

void ZelvoGdprManager::UnsubscribeOnInitialize(int id) { zelvoGdprManagerState().onInitialized.erase(id); }

bool ZelvoGdprManager::CanRequestAds() {
    if (ConsentInformation::CanRequestAds()) return true;
    // GdprApplies is an optional: an empty one does not equal false, so not knowing whether GDPR
    // applies does not open the way for ads.
    return ZelvoConsentState::IsKnown() && ZelvoConsentState::Current().GdprApplies == false;
}

ZelvoGdprType ZelvoGdprManager::GetGdprType() {
    const bool required = ConsentInformation::GetPrivacyOptionsRequirementStatus() ==
                          ConsentInformation::PrivacyOptionsRequirementStatus::Required;
    // Either condition is enough. Obtained with options NotRequired gives Default; NotRequired for
    // both gives None.
    return required || StatusOrUnknown() == ConsentInformation::ConsentStatus::Obtained ? ZelvoGdprType::Default
                                                                                        : ZelvoGdprType::None;
}

bool ZelvoGdprManager::IsPrivacyFormOpen() { return zelvoGdprManagerState().privacyFormOpen; }

// Shows the form directly when one is available; otherwise loads it first and shows it from a
// posted action. A load error is logged and opens nothing.
void ZelvoGdprManager::ShowPrivacyOptionsForm() {
    if (ConsentInformation::IsConsentFormAvailable()) return ShowPrivacyOptions();
    ConsentInformation::LoadConsentForm([](std::optional<std::string> error) {
        if (error) {
            Post([message = *error] { engine::Log::Error("Loading consent form with error: " + message); });
            return;
        }
        Post(&ShowPrivacyOptions);
    });
}

void ZelvoGdprManager::ShowPrivacyOptions() {
    // Stays true until the form closes, with or without an error, or fails to open; CanRetryNow()
    // is false for that time.
    zelvoGdprManagerState().privacyFormOpen = true;
    try {
        ConsentInformation::ShowPrivacyOptionsForm([](std::optional<std::string> error) {
            Post([error] {
                zelvoGdprManagerState().privacyFormOpen = false;
                if (error) engine::Log::Error("Show privacy options form with error: " + *error);
                else ZelvoConsentState::PublishFromDevice();
            });
        });
    } catch (const std::exception& e) {
        zelvoGdprManagerState().privacyFormOpen = false;
        engine::Log::Error(fmt::format("Show privacy options form failed: {}", e.what()));
    }
}

std::string ZelvoGdprManager::SessionLineText() {
    const std::optional<bool> gdpr = ZelvoConsentState::Current().GdprApplies;
    const bool legacyKey = engine::PlayerPrefs::HasKey(LEGACY_DO_NOT_SELL_KEY);
    const bool saved = legacyKey && engine::PlayerPrefs::GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
    // A stored key with value 0 gives doNotSellSaved=False and cleanStart=False; cleanStart is
    // True only when neither consent nor key is stored.
    return fmt::format("debugGeography=EEA testDeviceIds={} ", zelvoGdprManagerState().testDevices.size()) +
           fmt::format("storedConsent={} doNotSellSaved={} cleanStart={}", !gdpr ? "none" : *gdpr ? "gdpr" : "non_gdpr",
                       GdprWord(saved), GdprWord(!gdpr && !legacyKey));
}

void ZelvoGdprManager::ResetForTests() {
    if (ZelvoGdprManager* live = instance()) live->initAdManager_ = nullptr;
    ClearInstance();
    // The test devices are carried over the reset, while the other fields return to their
    // defaults.
    const std::vector<std::string> devices = zelvoGdprManagerState().testDevices;
    zelvoGdprManagerState() = ZelvoGdprManagerState{};
    zelvoGdprManagerState().testDevices = devices;
    ZelvoFirebaseService::DoNotSellGetter = nullptr;
}

}  // namespace kit
