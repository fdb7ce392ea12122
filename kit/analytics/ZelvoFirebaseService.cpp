/*
 * Runs Firebase from one shared state object that the static methods read and change.
 * InitializeAsync checks the dependencies, builds both adapters, subscribes to consent, raises
 * OnInitialized, prepares remote configuration and then makes the first fetch. A successful fetch
 * goes through AnnounceSuccess, which raises Ready once and Updated afterwards, and
 * WaitForFirstRemoteConfigAsync races that Ready event against a delay. Analytics calls are
 * recorded for QA first and then forwarded if the adapter exists. The order matters: handlers run
 * inside these steps and may call back into the service, so flags are set before events are
 * raised.
 */
#include "kit/analytics/ZelvoFirebaseService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/core/KitErrors.h"
#include "kit/core/ZelvoUtil.h"
#include "kit/qa/LogConstants.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "platform/FirebaseApp.h"

namespace kit {
namespace {

struct ZelvoFirebaseServiceState {
    // Set before remote configuration is prepared and kept if that later step throws, so analytics
    // go on being forwarded.
    bool initialized = false;
    // Covers the time InitializeAsync is suspended, when a second call could otherwise start a
    // second set of adapters.
    bool initializing = false;
    bool remoteConfigReady = false;
    FirebaseConfig config;
    std::unique_ptr<FirebaseRemoteConfigAdapter> remoteConfig;
    std::unique_ptr<FirebaseAnalyticsAdapter> analytics;
    // The id needed to unsubscribe; 0 means not subscribed.
    int consentSubscription = 0;
    // Becomes true after the adapter's InitializeAsync has finished. Until then a fetch takes no
    // QA snapshot.
    bool defaultsRegistered = false;
};

// A local static is built on first use, so the state exists even for a caller that runs during
// static initialization.
ZelvoFirebaseServiceState& zelvoFirebaseServiceState() {
    static ZelvoFirebaseServiceState s;
    return s;
}

void Fail(const std::string& text) {
    ZelvoFirebaseService::OnInitializationFailed.InvokeEach("OnInitializationFailed", text);
    ZelvoLoggingCollector::LogSdkInitFailure(LogConstants::SdkType::Firebase, text);
}

using QaParameters = std::vector<std::pair<std::string, RemoteValue>>;

// Every analytics call is also a QA record (kept only while QA logging is on).
void RecordForQa(std::string_view eventName, QaParameters parameters) {
    ZelvoLoggingCollector::LogAnalyticsEvent(eventName, zelvoFirebaseServiceState().initialized, parameters);
}

QaParameters ForQa(const std::vector<EventParameter>& parameters) {
    QaParameters out;
    for (const auto& p : parameters) out.emplace_back(p.name, p.value);
    return out;
}

// The visitor wraps whichever kind the SDK parameter holds, so the QA record keeps text, whole
// number or double as it was.
QaParameters ForQa(std::span<const SdkParameter> parameters) {
    QaParameters out;
    for (const auto& p : parameters) std::visit([&](const auto& v) { out.emplace_back(p.name, RemoteValue(v)); }, p.value);
    return out;
}

// Runs from the consent subscription and from ReapplyConsent. Do-not-sell overrides two of the
// four answers: with everything granted and do-not-sell true, the adapter gets true, true, false,
// false, and collection stays enabled. The adapter lets SDK exceptions through, so they are caught
// here and don't reach the consent code that called.
void ApplyConsent(const ZelvoConsentState::Snapshot& snapshot) {
    try {
        bool doNotSell = ZelvoFirebaseService::DoNotSellGetter && ZelvoFirebaseService::DoNotSellGetter();
        if (!zelvoFirebaseServiceState().analytics) return;
        zelvoFirebaseServiceState().analytics->SetConsent(snapshot.AnalyticsAllowed(), snapshot.AdStorageAllowed(),
                                                          snapshot.AdUserDataAllowed() && !doNotSell,
                                                          snapshot.AdPersonalizationAllowed() && !doNotSell);
        zelvoFirebaseServiceState().analytics->SetCollectionEnabled(snapshot.AnalyticsAllowed());
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("[FirebaseCore] Applying analytics consent failed: {}", e.what()));
    }
}

// The stored id keeps a repeated call from adding a second handler, which would apply each change
// twice.
void SubscribeConsent() {
    if (zelvoFirebaseServiceState().consentSubscription) return;
    zelvoFirebaseServiceState().consentSubscription = ZelvoConsentState::Subscribe(ApplyConsent);
}

// Wraps the SDK's callback style in a task, so InitializeAsync can await the status like its other
// steps.
engine::Task<platform::FirebaseApp::DependencyStatus> CheckDependencies() {
    using Status = platform::FirebaseApp::DependencyStatus;
    std::function<void(std::function<void(Status)>)> check = [](std::function<void(Status)> done) {
        platform::FirebaseApp::CheckAndFixDependenciesAsync(std::move(done));
    };
    return ZelvoUtil::ConvertToTaskOnCallingThread<Status>(check);
}

// Leaves a lasting mark that remote configuration once arrived. On later launches it lets
// WaitForFirstRemoteConfigAsync return without waiting. A device already marked is not written
// again.
void MarkDevice() {
    if (engine::PlayerPrefs::GetInt(ZelvoFirebaseService::RemoteConfigCachedKey, 0) == 1) return;
    engine::PlayerPrefs::SetInt(ZelvoFirebaseService::RemoteConfigCachedKey, 1);
    engine::PlayerPrefs::Save();
}

// Three successful fetches in one run raise Ready, Updated and Updated.
void AnnounceSuccess() {
    if (zelvoFirebaseServiceState().remoteConfigReady) {
        ZelvoFirebaseService::OnRemoteConfigUpdated.InvokeEach("OnRemoteConfigUpdated");
        engine::Log::Info("\xF0\x9F\x94\x84 [FirebaseCore] Remote Config updated!");
        return;
    }
    // Set before the event, so a handler sees IsRemoteConfigReady as true, and a further
    // successful fetch counts as an update.
    zelvoFirebaseServiceState().remoteConfigReady = true;
    MarkDevice();
    ZelvoFirebaseService::OnRemoteConfigReady.InvokeEach("OnRemoteConfigReady");
    ZelvoLoggingCollector::LogSdkInitSuccess(LogConstants::SdkType::FirebaseRemoteConfig);
    engine::Log::Info("\xF0\x9F\x8E\x89 [FirebaseCore] Remote Config ready!");
}

// Guards the analytics forwards: callers may use the adapter pointer only after this returns true.
// The text names the dropped call in the warning.
bool CanSend(std::string_view what) {
    if (zelvoFirebaseServiceState().initialized && zelvoFirebaseServiceState().analytics) return true;
    engine::Log::Warning(std::string(what) + " - Firebase not initialized");
    return false;
}

// The body of InitializeAsync from the moment the app is usable.
engine::Task<> StartAdapters() {
    engine::Log::Info("\xE2\x9C\x85 [FirebaseCore] Firebase initialized successfully");
    zelvoFirebaseServiceState().remoteConfig = std::make_unique<FirebaseRemoteConfigAdapter>();
    // Must exist before SubscribeConsent, because ApplyConsent returns without effect when there
    // is no analytics adapter.
    zelvoFirebaseServiceState().analytics = std::make_unique<FirebaseAnalyticsAdapter>();
    zelvoFirebaseServiceState().initializing = false;
    // Both flags change before OnInitialized is raised, so its handlers can already log events or
    // start a fetch.
    zelvoFirebaseServiceState().initialized = true;
    SubscribeConsent();
    ZelvoFirebaseService::OnInitialized.InvokeEach("OnInitialized");
    ZelvoLoggingCollector::LogSdkInitSuccess(LogConstants::SdkType::Firebase);
    co_await zelvoFirebaseServiceState().remoteConfig->InitializeAsync();
    // Set ahead of the first fetch so that this fetch gets its before and after snapshot. A fetch
    // started by an OnInitialized handler can come earlier and then has none.
    zelvoFirebaseServiceState().defaultsRegistered = true;
    ZelvoLoggingCollector::OnRemoteConfigDefaultsLoaded();
    // The result is dropped on purpose of the return value: a fetch that gives false still leaves
    // initialization successful.
    co_await ZelvoFirebaseService::FetchRemoteConfigAsync();
}

}  // namespace

bool ZelvoFirebaseService::IsInitialized() { return zelvoFirebaseServiceState().initialized; }
bool ZelvoFirebaseService::IsRemoteConfigReady() { return zelvoFirebaseServiceState().remoteConfigReady; }
bool ZelvoFirebaseService::HasCachedRemoteConfig() { return engine::PlayerPrefs::GetInt(RemoteConfigCachedKey, 0) == 1; }
const FirebaseConfig& ZelvoFirebaseService::Config() { return zelvoFirebaseServiceState().config; }
// Null until StartAdapters has run. The service keeps ownership, and ResetForTests destroys the
// adapter.
FirebaseRemoteConfigAdapter* ZelvoFirebaseService::RemoteConfigAdapter() {
    return zelvoFirebaseServiceState().remoteConfig.get();
}
FirebaseRemoteConfigAdapter::Parameters& ZelvoFirebaseService::AdditionalParameters() {
    return FirebaseRemoteConfigAdapter::AdditionalParameters();
}

engine::Task<bool> ZelvoFirebaseService::InitializeAsync(std::optional<FirebaseConfig> config) {
    if (zelvoFirebaseServiceState().initialized) {
        engine::Log::Warning("[FirebaseCore] Already initialized");
        co_return true;
    }
    if (zelvoFirebaseServiceState().initializing) {
        engine::Log::Warning("[FirebaseCore] Initialization already in progress");
        // This answers for the second call alone; the first may still succeed, so false here does
        // not mean that Firebase failed.
        co_return false;
    }
    // Must be set before the first co_await, since other main-thread code can run while this
    // coroutine is suspended.
    zelvoFirebaseServiceState().initializing = true;
    zelvoFirebaseServiceState().config = config.value_or(FirebaseConfig::Default());
    engine::Log::Info("[FirebaseCore] Initializing Firebase...");
    auto status = co_await CheckDependencies();
    if (status != platform::FirebaseApp::DependencyStatus::Available) {
        std::string message = fmt::format("Could not resolve Firebase dependencies: {}", platform::FirebaseApp::ToString(status));
        engine::Log::Error(message);
        // Cleared before Fail raises its event, so a handler may call InitializeAsync again.
        zelvoFirebaseServiceState().initializing = false;
        Fail(message);
        co_return false;
    }
    // Carries the exception out of the handler, so logging and the failure event run after the
    // catch block has ended. Exceptions not derived from std::exception are taken too.
    std::exception_ptr failure;
    try {
        co_await StartAdapters();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return true;
    zelvoFirebaseServiceState().initializing = false;
    std::string text = "Firebase initialization failed: " + ExceptionMessage(failure);
    engine::Log::Error("[FirebaseCore] " + text);
    Fail(text);
    co_return false;
}

// Awaits the adapter's fetch, reports to QA, then announces. Without initialization it returns
// false and raises no event; otherwise OnRemoteConfigFetchCompleted follows success and failure
// alike, after Ready or Updated.
engine::Task<bool> ZelvoFirebaseService::FetchRemoteConfigAsync() {
    if (!zelvoFirebaseServiceState().initialized || !zelvoFirebaseServiceState().remoteConfig) {
        engine::Log::Error("[FirebaseCore] Not initialized! Call InitializeAsync() first.");
        co_return false;
    }
    bool success = false;
    // The values before and after the fetch, for QA; the snapshot is handed over once.
    const bool snapshotDue = zelvoFirebaseServiceState().defaultsRegistered;
    const std::optional<LogData> before = snapshotDue ? ZelvoLoggingCollector::CaptureRemoteConfigSnapshot() : std::nullopt;
    bool snapshotGiven = false;
    try {
        success = co_await zelvoFirebaseServiceState().remoteConfig->FetchAsync(
            zelvoFirebaseServiceState().config.RemoteConfigCacheExpirationSeconds);
        if (snapshotDue) {
            // Set before the call, so an exception from the logging itself does not lead to a
            // second snapshot below.
            snapshotGiven = true;
            ZelvoLoggingCollector::LogRemoteConfigSnapshot(before, success);
        }
        if (success) AnnounceSuccess();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("[FirebaseCore] Failed to fetch Remote Config: {}", e.what()));
        // Also reached when something after the fetch throws, which turns a fetched result into
        // false for the event and the caller.
        success = false;
    }
    // Covers a fetch that threw before its snapshot was handed over, and reports it as failed.
    if (snapshotDue && !snapshotGiven) ZelvoLoggingCollector::LogRemoteConfigSnapshot(before, false);
    OnRemoteConfigFetchCompleted.InvokeEach("OnRemoteConfigFetchCompleted", success);
    co_return success;
}

engine::Task<bool> ZelvoFirebaseService::WaitForFirstRemoteConfigAsync(int timeoutMs) {
    // The device mark is enough: true can be returned while this run's own fetch is still under
    // way.
    if (zelvoFirebaseServiceState().remoteConfigReady || HasCachedRemoteConfig()) co_return true;
    engine::TaskCompletionSource<bool> arrived;
    // Completed from the next frame, never inside the raising of the event.
    auto id = OnRemoteConfigReady.Add([arrived]() mutable {
        // The completion source is a parameter, not a capture. The lambda object is gone once the
        // coroutine suspends, while parameters are copied into the coroutine's frame.
        engine::Forget([](engine::TaskCompletionSource<bool> a) -> engine::Task<> {
            co_await engine::Yield();
            a.TrySetResult(true);
        }(arrived));
    });
    bool ready = zelvoFirebaseServiceState().remoteConfigReady;
    if (!ready) {
        // The race takes tasks without a result, so the bool task is wrapped in one that discards
        // its value.
        engine::Task<> arrival = [](engine::Task<bool> t) -> engine::Task<> { co_await t; }(arrived.task());
        std::vector<engine::Task<>> race{arrival, engine::Delay(timeoutMs)};
        int first = co_await engine::WhenAny(std::move(race));
        // Index 0 is the arrival and 1 the delay. With timeoutMs 3000, a Ready after 1200 ms gives
        // 0 and true; none by 3000 ms gives 1 and false.
        ready = first == 0;
        if (ready) engine::Log::Info("[FirebaseCore] Remote Config arrived before the startup wait elapsed.");
        else
            engine::Log::Info(fmt::format("[FirebaseCore] Remote Config did not arrive within {}ms. Continuing with default values.",
                                          timeoutMs));
    }
    // Needed after a timeout as well, or a late Ready would still run the handler for a wait that
    // has ended.
    OnRemoteConfigReady.Remove(id);
    co_return ready;
}

std::map<std::string, RemoteValue>& ZelvoFirebaseService::CachedRemoteConfigValues() {
    return FirebaseRemoteConfigAdapter::CachedValues();
}

// Empties the cached values alone; the ready flag and the device mark stay, so a later successful
// fetch raises Updated again if Ready was already raised.
void ZelvoFirebaseService::ClearCache() {
    FirebaseRemoteConfigAdapter::CachedValues().clear();
    engine::Log::Info("Remote Config cache cleared");
}

void ZelvoFirebaseService::LogEvent(std::string_view eventName) {
    // Recorded before the check, so QA also sees events that are dropped, marked with the
    // initialized flag of that moment. The other overloads keep this order.
    RecordForQa(eventName, {});
    if (CanSend("Cannot log event '" + std::string(eventName) + "'"))
        zelvoFirebaseServiceState().analytics->LogEvent(eventName);
}

void ZelvoFirebaseService::LogEvent(std::string_view eventName, const std::vector<EventParameter>& parameters) {
    RecordForQa(eventName, ForQa(parameters));
    if (CanSend("Cannot log event '" + std::string(eventName) + "'"))
        zelvoFirebaseServiceState().analytics->LogEvent(eventName, parameters);
}

void ZelvoFirebaseService::LogEvent(FirebaseEventKeys key, const std::vector<EventParameter>& parameters) {
    // The key is recorded under its event name, so QA records look the same whichever overload was
    // used.
    RecordForQa(ToString(key), ForQa(parameters));
    if (CanSend(fmt::format("Cannot log event '{}'", ToString(key))))
        zelvoFirebaseServiceState().analytics->LogEvent(key, parameters);
}

void ZelvoFirebaseService::LogEvent(std::string_view eventName, const std::map<std::string, RemoteValue>& parameters) {
    RecordForQa(eventName, QaParameters(parameters.begin(), parameters.end()));
    if (CanSend("Cannot log event '" + std::string(eventName) + "'"))
        zelvoFirebaseServiceState().analytics->LogEvent(eventName, parameters);
}

void ZelvoFirebaseService::LogEvent(std::string_view eventName, std::span<const SdkParameter> parameters) {
    RecordForQa(eventName, ForQa(parameters));
    if (CanSend("Cannot log event '" + std::string(eventName) + "'"))
        zelvoFirebaseServiceState().analytics->LogEvent(eventName, parameters);
}

void ZelvoFirebaseService::SetUserProperty(std::string_view propertyName, std::string_view value) {
    ZelvoLoggingCollector::LogAnalyticsUserProperty(propertyName, value, zelvoFirebaseServiceState().initialized);
    if (CanSend("Cannot set user property '" + std::string(propertyName) + "'"))
        zelvoFirebaseServiceState().analytics->SetUserProperty(propertyName, value);
}

void ZelvoFirebaseService::ReapplyConsent() {
    // Before the answers are known nothing is sent.
    if (ZelvoConsentState::IsKnown()) ApplyConsent(ZelvoConsentState::Current());
}

void ZelvoFirebaseService::ResetForTests() {
    // Must come before the state is replaced, because the assignment below sets the id back to 0
    // and the handler could no longer be removed.
    if (zelvoFirebaseServiceState().consentSubscription)
        ZelvoConsentState::Unsubscribe(zelvoFirebaseServiceState().consentSubscription);
    zelvoFirebaseServiceState().remoteConfig.reset();
    zelvoFirebaseServiceState().analytics.reset();
    zelvoFirebaseServiceState() = ZelvoFirebaseServiceState{};
    // The getter, the adapter's static maps and the events live outside the state object, so they
    // are cleared one by one. The device mark in the preferences is left as it is.
    DoNotSellGetter = nullptr;
    FirebaseRemoteConfigAdapter::AdditionalParameters().clear();
    FirebaseRemoteConfigAdapter::CachedValues().clear();
    OnInitialized.Clear();
    OnInitializationFailed.Clear();
    OnRemoteConfigReady.Clear();
    OnRemoteConfigUpdated.Clear();
    OnRemoteConfigFetchCompleted.Clear();
}

}  // namespace kit
