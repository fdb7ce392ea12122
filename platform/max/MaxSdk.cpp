/*
 * Answers ad loads and shows from per-unit scripts and keeps what was asked in one process-wide
 * state. A full-screen load that fills sets the unit's ready flag when its answer arrives; a show
 * uses that flag up and then raises the display and close notices through SdkAnswer. Banners do
 * not use the ready flag, so showing one needs no load first. Handlers run with the state lock
 * released, since they may call back into this class. Readiness is kept by unit id alone, so two
 * formats given the same id would share it.
 */
#include "platform/max/MaxSdk.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "platform/CallLog.h"
#include "platform/Connectivity.h"
#include "platform/UnitScripts.h"

namespace platform::max {
namespace {

// MAX's error code of a load without a network.
constexpr int kNoNetworkCode = -1009;

// An entry is made by the first write and also by some getters, so its presence does not mean that
// the unit was ever loaded or created.
struct UnitState {
    bool ready = false;    // a loaded ad waits to be shown
    bool created = false;  // banner made
    bool shown = false;    // banner on screen
    // Empty until a colour is set, which tells an untouched background from one set to the default
    // colour.
    std::optional<MaxSdk::Color> color;
    std::map<std::string, std::string> extras;
    std::set<std::string> localExtras;
};

// `lock` guards the fields from `units` down; `calls` and `scripts` are used without holding it.
struct MaxSdkStandIn {
    std::mutex lock;
    CallLog calls;
    UnitScripts<MaxAdUnitScript> scripts;
    std::map<std::string, UnitState> units;
    std::map<std::string, std::string> extras;
    // Empty means the flag was not set, which is different from false.
    std::optional<bool> consent, doNotSell;
    bool initialized = false;
    bool initThrows = false;
    AnswerScript initAnswer;
};

MaxSdkStandIn& maxSdk() {
    static MaxSdkStandIn state;
    return state;
}

void Record(std::string call) { maxSdk().calls.Record(std::move(call)); }

// Builds a new description on each call, for loads and shows alike: if a load gets creative-1, its
// show may carry creative-2. The latency is the scripted load delay in milliseconds, so 0.25 s
// gives 250.
MaxAdInfo Info(const std::string& unit, const std::string& format, const MaxAdUnitScript& script) {
    // Shared by all units and formats and increased without the lock, hence atomic. ResetForTests
    // leaves it running, so ids do not start again at 1.
    static std::atomic<int> next{1};
    return MaxAdInfo{unit, format, script.networkName, "", script.placement, "creative-" + std::to_string(next++),
                     script.revenue, "exact", int64_t(script.load.delaySeconds * 1000)};
}

// The script is read once, at the request, and captured by value, so a later SetScript does not
// change an answer already under way. `callbacks` can be captured by reference because the callers
// pass function statics.
void Load(MaxSdkCallbacks& callbacks, const std::string& kind, const std::string& format, const std::string& unit) {
    Record("Load" + kind + " " + unit);
    const MaxAdUnitScript script = MaxSdk::Script(unit);
    // A unit scripted to fill loses its earlier ad as soon as the new load starts and is not ready
    // until the answer. One scripted not to fill keeps the ad it had.
    if (script.fill) {
        std::lock_guard hold(maxSdk().lock);
        maxSdk().units[unit].ready = false;
    }
    const MaxAdInfo info = Info(unit, format, script);
    // Without a network a load fails with MAX's "no network" code, whatever the unit would fill.
    if (!Connected()) {
        SdkAnswer::Deliver(script.load, [&callbacks, unit] {
            callbacks.OnAdLoadFailedEvent.Raise(unit, MaxErrorInfo{kNoNetworkCode, "No network"});
        });
        return;
    }
    SdkAnswer::Deliver(script.load, [&callbacks, unit, script, info] {
        if (script.fill) {
            {
                std::lock_guard hold(maxSdk().lock);
                maxSdk().units[unit].ready = true;
            }
            callbacks.OnAdLoadedEvent.Raise(unit, info);
        } else {
            callbacks.OnAdLoadFailedEvent.Raise(unit, MaxErrorInfo{script.errorCode, "No fill"});
        }
    });
}

// Uses find, so asking about an unknown unit gives false and makes no entry.
bool Ready(const std::string& unit) {
    std::lock_guard hold(maxSdk().lock);
    auto found = maxSdk().units.find(unit);
    return found != maxSdk().units.end() && found->second.ready;
}

// Takes the ready ad, then raises either one display failure or the displayed notice, followed
// later by the close. `rewarded` only decides whether a reward may come before the hidden notice.
void Show(MaxSdkCallbacks& callbacks, const std::string& kind, const std::string& format, const std::string& unit,
          bool rewarded) {
    Record("Show" + kind + " " + unit);
    const MaxAdUnitScript script = MaxSdk::Script(unit);
    const MaxAdInfo info = Info(unit, format, script);
    bool wasReady = false;
    {
        // Read and cleared under one lock, so two shows cannot both use the same loaded ad. The ad
        // is used up even when the script makes the display fail, so the next show needs a new
        // load.
        std::lock_guard hold(maxSdk().lock);
        wasReady = maxSdk().units[unit].ready;
        maxSdk().units[unit].ready = false;
    }
    if (!wasReady || script.displayFails) {
        // Both failures share one code and only the message differs. A unit that was not ready
        // reports "Not ready" even if its script also fails displays.
        SdkAnswer::Deliver(script.show, [&callbacks, unit, info, wasReady] {
            callbacks.OnAdDisplayFailedEvent.Raise(unit, MaxErrorInfo{-23, wasReady ? "Display failed" : "Not ready"},
                                                  info);
        });
        return;
    }
    SdkAnswer::Deliver(script.show, [&callbacks, unit, info, script] {
        callbacks.OnAdDisplayedEvent.Raise(unit, info);
        if (script.revenue > 0) callbacks.OnAdRevenuePaidEvent.Raise(unit, info);
    });
    AnswerScript close = script.show;
    // A close at once would hide the ad inside the show call itself, so it moves to the main
    // thread. Other modes are kept. The open time is added to the show delay: 0.5 s and 1 s open
    // put the close 1.5 s after the call.
    if (close.mode == AnswerMode::AtOnce) close.mode = AnswerMode::MainThreadLater;
    close.delaySeconds += script.showSeconds;
    SdkAnswer::Deliver(close, [&callbacks, unit, info, script, rewarded] {
        // The reward comes before the hidden notice, so a handler of the close already knows
        // whether it was earned.
        if (rewarded && script.rewardEarned) callbacks.OnAdReceivedRewardEvent.Raise(unit, MaxReward{}, info);
        callbacks.OnAdHiddenEvent.Raise(unit, info);
    });
}

}  // namespace

MaxNotice<>& MaxSdk::OnSdkInitializedEvent() {
    static MaxNotice<> notice;
    return notice;
}

// The call is logged with its unit ids, as in "Initialize unitA unitB", before the scripted throw,
// so a failed start also shows in the log. After a throw there is no answer and no event.
void MaxSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    std::string call = "Initialize";
    for (const std::string& unit : adUnitIds) call += " " + unit;
    Record(call);
    AnswerScript answer;
    {
        std::lock_guard hold(maxSdk().lock);
        if (maxSdk().initThrows) throw std::runtime_error("MAX SDK failed to start");
        answer = maxSdk().initAnswer;
    }
    // Delivered outside the lock because the answer takes it again and may run at once. The flag
    // is set before the event, so handlers see IsInitialized() as true.
    SdkAnswer::Deliver(answer, [] {
        {
            std::lock_guard hold(maxSdk().lock);
            maxSdk().initialized = true;
        }
        OnSdkInitializedEvent().Raise();
    });
}

bool MaxSdk::IsInitialized() {
    std::lock_guard hold(maxSdk().lock);
    return maxSdk().initialized;
}

void MaxSdk::SetHasUserConsent(bool consent) {
    Record(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
    std::lock_guard hold(maxSdk().lock);
    maxSdk().consent = consent;
}

std::optional<bool> MaxSdk::HasUserConsent() {
    std::lock_guard hold(maxSdk().lock);
    return maxSdk().consent;
}

void MaxSdk::SetDoNotSell(bool doNotSell) {
    Record(std::string("SetDoNotSell ") + (doNotSell ? "true" : "false"));
    std::lock_guard hold(maxSdk().lock);
    maxSdk().doNotSell = doNotSell;
}

std::optional<bool> MaxSdk::IsDoNotSell() {
    std::lock_guard hold(maxSdk().lock);
    return maxSdk().doNotSell;
}

// Only the key is logged; the value is read back with ExtraParameter. Setting a key again replaces
// its value.
void MaxSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    Record("SetExtraParameter " + key);
    std::lock_guard hold(maxSdk().lock);
    maxSdk().extras[key] = value;
}

std::optional<std::string> MaxSdk::ExtraParameter(const std::string& key) {
    std::lock_guard hold(maxSdk().lock);
    auto found = maxSdk().extras.find(key);
    return found == maxSdk().extras.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void MaxSdk::SetCreativeDebuggerEnabled(bool enabled) {
    Record(std::string("SetCreativeDebuggerEnabled ") + (enabled ? "true" : "false"));
}

void MaxSdk::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

// The lists of each format are separate function statics. They live until the program ends, which
// lets pending answers hold references to them.
MaxSdkCallbacks& MaxSdk::Interstitial() {
    static MaxSdkCallbacks callbacks;
    return callbacks;
}

MaxSdkCallbacks& MaxSdk::Rewarded() {
    static MaxSdkCallbacks callbacks;
    return callbacks;
}

MaxSdkCallbacks& MaxSdk::Banner() {
    static MaxSdkCallbacks callbacks;
    return callbacks;
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) { Load(Interstitial(), "Interstitial", "INTER", adUnitId); }
bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) { return Ready(adUnitId); }
void MaxSdk::ShowInterstitial(const std::string& adUnitId) {
    Show(Interstitial(), "Interstitial", "INTER", adUnitId, false);
}
// The first word goes into the log and the second into the ad info, so this is logged as
// "LoadRewarded <unit>", without the "Ad" of the method name.
void MaxSdk::LoadRewardedAd(const std::string& adUnitId) { Load(Rewarded(), "Rewarded", "REWARDED", adUnitId); }
bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) { return Ready(adUnitId); }
void MaxSdk::ShowRewardedAd(const std::string& adUnitId) { Show(Rewarded(), "Rewarded", "REWARDED", adUnitId, true); }

namespace {

// The three formats share one set of extras per unit id, and the log line carries the unit and key
// but not the value.
void SetUnitExtra(const std::string& unit, const std::string& key, const std::string& value) {
    Record("SetExtraParameter " + unit + " " + key);
    std::lock_guard hold(maxSdk().lock);
    maxSdk().units[unit].extras[key] = value;
}

// Only the key is remembered. The setters drop the value they are given, so a test can ask whether
// a local extra was set but not what it held.
void SetUnitLocalExtra(const std::string& unit, const std::string& key) {
    Record("SetLocalExtraParameter " + unit + " " + key);
    std::lock_guard hold(maxSdk().lock);
    maxSdk().units[unit].localExtras.insert(key);
}

}  // namespace

void MaxSdk::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    SetUnitExtra(adUnitId, key, value);
}
void MaxSdk::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    SetUnitExtra(adUnitId, key, value);
}
void MaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    SetUnitExtra(adUnitId, key, value);
}
void MaxSdk::SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any) {
    SetUnitLocalExtra(adUnitId, key);
}
void MaxSdk::SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any) {
    SetUnitLocalExtra(adUnitId, key);
}
void MaxSdk::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any) {
    SetUnitLocalExtra(adUnitId, key);
}

// The position is kept only in the log, as its enum number: BottomCenter is logged as 7.
void MaxSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner " + adUnitId + " " + std::to_string(static_cast<int>(position)));
    std::lock_guard hold(maxSdk().lock);
    maxSdk().units[adUnitId].created = true;
}

// Revenue is raised with the load here, not with ShowBanner, and the ready flag is not touched.
void MaxSdk::LoadBanner(const std::string& adUnitId) {
    Record("LoadBanner " + adUnitId);
    const MaxAdUnitScript script = Script(adUnitId);
    const MaxAdInfo info = Info(adUnitId, "BANNER", script);
    SdkAnswer::Deliver(script.load, [adUnitId, script, info] {
        if (script.fill) {
            Banner().OnAdLoadedEvent.Raise(adUnitId, info);
            if (script.revenue > 0) Banner().OnAdRevenuePaidEvent.Raise(adUnitId, info);
        } else {
            Banner().OnAdLoadFailedEvent.Raise(adUnitId, MaxErrorInfo{script.errorCode, "No fill"});
        }
    });
}

void MaxSdk::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner " + adUnitId);
    std::lock_guard hold(maxSdk().lock);
    maxSdk().units[adUnitId].shown = true;
}

void MaxSdk::HideBanner(const std::string& adUnitId) {
    Record("HideBanner " + adUnitId);
    std::lock_guard hold(maxSdk().lock);
    maxSdk().units[adUnitId].shown = false;
}

void MaxSdk::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner " + adUnitId);
    std::lock_guard hold(maxSdk().lock);
    // Colour and extras stay with the unit, so a banner created again under the same id still has
    // them.
    maxSdk().units[adUnitId].shown = false;
    maxSdk().units[adUnitId].created = false;
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Record("SetBannerBackgroundColor " + adUnitId);
    std::lock_guard hold(maxSdk().lock);
    maxSdk().units[adUnitId].color = color;
}

void MaxSdk::StopBannerAutoRefresh(const std::string& adUnitId) { Record("StopBannerAutoRefresh " + adUnitId); }

bool MaxSdk::IsBannerShown(const std::string& adUnitId) {
    std::lock_guard hold(maxSdk().lock);
    // Indexing makes an empty entry for an unknown unit, which then reads as not shown.
    return maxSdk().units[adUnitId].shown;
}

std::optional<MaxSdk::Color> MaxSdk::BannerBackgroundColor(const std::string& adUnitId) {
    std::lock_guard hold(maxSdk().lock);
    return maxSdk().units[adUnitId].color;
}

std::vector<std::string> MaxSdk::Calls() { return maxSdk().calls.Calls(); }

int MaxSdk::CountCalls(const std::string& prefix) { return maxSdk().calls.Count(prefix); }

// Gives nothing both for an unknown unit and for a key that was not set on it.
std::optional<std::string> MaxSdk::UnitExtraParameter(const std::string& adUnitId, const std::string& key) {
    std::lock_guard hold(maxSdk().lock);
    const auto& extras = maxSdk().units[adUnitId].extras;
    auto found = extras.find(key);
    return found == extras.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool MaxSdk::HasLocalExtraParameter(const std::string& adUnitId, const std::string& key) {
    std::lock_guard hold(maxSdk().lock);
    return maxSdk().units[adUnitId].localExtras.count(key) > 0;
}

void MaxSdk::SetScript(const std::string& adUnitId, MaxAdUnitScript script) { maxSdk().scripts.Set(adUnitId, std::move(script)); }

// Returns the script by value. NeftaMaxWrapper also reads it, to choose a unit by its `fill`.
MaxAdUnitScript MaxSdk::Script(const std::string& adUnitId) { return maxSdk().scripts.Of(adUnitId); }

// InitializeSdk copies this when called, so it has to be set before the start it should shape.
void MaxSdk::SetInitializationAnswer(AnswerScript answer) {
    std::lock_guard hold(maxSdk().lock);
    maxSdk().initAnswer = answer;
}

// Stays in force for each later start until it is set to false or reset.
void MaxSdk::SetInitializationThrows(bool throws) {
    std::lock_guard hold(maxSdk().lock);
    maxSdk().initThrows = throws;
}

// Handlers go too, so a test has to add its own again after this call. The lock is taken only for
// the fields it guards.
void MaxSdk::ResetForTests() {
    OnSdkInitializedEvent().Clear();
    Interstitial().Clear();
    Rewarded().Clear();
    Banner().Clear();
    maxSdk().calls.Clear();
    maxSdk().scripts.Clear();
    std::lock_guard hold(maxSdk().lock);
    maxSdk().units.clear();
    maxSdk().extras.clear();
    maxSdk().consent.reset();
    maxSdk().doNotSell.reset();
    maxSdk().initialized = false;
    maxSdk().initThrows = false;
    maxSdk().initAnswer = {};
}

}  // namespace platform::max
