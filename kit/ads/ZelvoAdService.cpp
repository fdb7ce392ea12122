/*
 * Gives the game one static entry point to ads and hides which mediation serves them.
 * InitAdManager starts the mediation at once, or DeferInitUntilConsent parks the settings and
 * calls it when consent allows. After that the calls go to the mediation, and its events are
 * raised again as the service's own. Each full-screen show passes through BeginShow and, if
 * accepted, EndShow; that pair keeps the logs, the watching status and the one-show-at-a-time rule
 * in step. All state sits in one record, where a null mediation means not started.
 */
#include "kit/ads/ZelvoAdService.h"

#include <exception>

#include "engine/core/Log.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AdMediationFactory.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

struct ZelvoAdServiceState {
    std::shared_ptr<const ZelvoAdSettings> settings;
    // Not owned: the mediation keeps its own instance, and clearing this pointer destroys nothing.
    AbstractAdMediation* mediation = nullptr;
    // Set while the start waits for consent, which is how the warnings tell "waiting_for_consent"
    // from a service that was never started.
    std::shared_ptr<const ZelvoAdSettings> parked;
    int consentHandler = 0;
    // One flag for both full-screen formats, so a rewarded ad is refused while an interstitial
    // runs. The MAX mediation's own flags are kept per format.
    bool showPending = false;
    bool watching = false;
    bool adMobInitialized = false;
};

// The record is made on first use, so a call from another file's static initializer finds it
// ready.
ZelvoAdServiceState& zelvoAdServiceState() {
    static ZelvoAdServiceState state;
    return state;
}

const char* Word(bool kindIsInterstitial) { return kindIsInterstitial ? "interstitial" : "rewarded"; }

std::optional<std::string> MediationName() {
    return zelvoAdServiceState().mediation ? std::optional(zelvoAdServiceState().mediation->Name()) : std::nullopt;
}

void WarnNotServed(std::string_view adType) {
    engine::Log::Warning("[ZelvoSdkCheck] AdService show: adType=" + std::string(adType) +
                         (zelvoAdServiceState().parked ? " shown=False reason=waiting_for_consent" : " shown=False reason=ad_sdks_not_initialized"));
}

// Changes the flag before telling the hook, so a hook that asks IsWatchingAds gets the new value.
void SetWatching(bool watching) {
    zelvoAdServiceState().watching = watching;
    if (ZelvoAdService::Hooks::setWatchingAdsStatus) ZelvoAdService::Hooks::setWatchingAdsStatus(watching);
}

// The QA heartbeat asks the ads how ready they are.
[[maybe_unused]] const bool zelvoAdServiceReadinessRegistered = [] {
    // Runs as a static initializer; the bool exists just to give it a place. It stores the
    // question, not an answer: readiness is read each time the inner function is called, and
    // before the start it comes out as not ready.
    ZelvoLoggingCollector::AdReadinessSource() = [] {
        return ZelvoLoggingCollector::AdReadiness{ZelvoAdService::IsInterstitialLoadedForQa(), ZelvoAdService::IsRewardedAdReady(),
                                                  ZelvoAdService::IsBannerViewVisible()};
    };
    return true;
}();

}  // namespace

// --- start ---

void ZelvoAdService::InitAdManager(std::shared_ptr<const kit::ZelvoAdSettings> settings) {
    ZelvoAdServiceState& s = zelvoAdServiceState();
    if (s.mediation) {
        engine::Log::Warning("[ZelvoSdkCheck] AdService.InitAdManager called twice, ignoring");
        return;
    }
    s.settings = settings;
    ZelvoAdServiceConfig& config = ZelvoAdServiceConfig::CreateInstance();
    // An exception while the block lists are set up is printed and swallowed, and the start of the
    // ads goes on.
    try {
        AdBlockHelper::Init(config.AdBlockerDeviceJsonGetter, config.AdBlockerRamJsonGetter, config.AdBlockerLogFirebaseEventAction);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    engine::Log::Info("AdService.InitAdManager Init called...");
    AbstractAdMediation* mediation = AdMediationFactory::GetAdManager(settings);
    // The pointer stays null, so this attempt does not count and a later InitAdManager may try
    // again.
    if (!mediation) return;
    // Stored before Init, so code that runs during it already finds the service started, and a
    // nested InitAdManager is ignored.
    s.mediation = mediation;
    mediation->Init(settings, config.bannerPosition, config.bannerBackgroundColor, config.shouldLoadBannerViewGetter,
                    config.shouldShowBannerViewGetter, config.shouldLoadInterstitialGetter, config.shouldShowInterstitialGetter,
                    config.interstitialShowIntervalGetter, config.audioMuteAction, config.cmpDoNotSell);
    if (Hooks::startAdAnalytics) Hooks::startAdAnalytics();
    SubscribeToMediation(*mediation);
}

// The handlers capture nothing and go through the state accessor and static events, so they hold
// no pointer that a reset could leave dangling.
void ZelvoAdService::SubscribeToMediation(AbstractAdMediation& m) {
    m.AdMobInitialized.Add([] {
        // Set before the event, so a listener that asks IsAdMobInitialized gets true. App-open ads
        // start after the listeners have run.
        zelvoAdServiceState().adMobInitialized = true;
        OnAdMobInitialized.Invoke();
        StartAppOpenAds();
    });
    m.BannerAdShown.Add([] { BannerAdShown.Invoke(); });
    m.BannerAdHidden.Add([] { BannerAdHidden.Invoke(); });
    m.RewardedAdLoaded.Add([] { OnRewardedAdLoaded.Invoke(); });
    m.BannerAdClicked.Add([] {
        // The coming trip out of the app is a safe exit for the app-open ads.
        if (Hooks::setSafeExit) Hooks::setSafeExit(0.1f);
        BannerAdClicked.Invoke();
    });
    m.InterstitialAdClosed.Add([] { OnInterstitialAdClosed.Invoke(); });
    m.AdMobAdPaid.Add([](const platform::gma::AdValue&) {});
}

void ZelvoAdService::StartAppOpenAds() {
    if (Hooks::startAppOpenAds) Hooks::startAppOpenAds(ZelvoAdServiceConfig::CreateInstance());
}

void ZelvoAdService::DeferInitUntilConsent(std::shared_ptr<const kit::ZelvoAdSettings> settings) {
    ZelvoAdServiceState& s = zelvoAdServiceState();
    // The first deferral wins: a second call with other settings is ignored, as is one made after
    // the mediation exists.
    if (s.mediation || s.parked) return;
    s.parked = std::move(settings);
    s.consentHandler = ZelvoConsentState::OnConsentKnown.Add([](const ZelvoConsentState::Snapshot&) {
        ZelvoAdServiceState& st = zelvoAdServiceState();
        // A known consent is not always one that allows ads. In that case the settings stay parked
        // and the handler stays subscribed for the next change.
        if (!st.parked || !ZelvoGdprManager::CanRequestAds()) return;
        ZelvoConsentState::OnConsentKnown.Remove(st.consentHandler);
        // Emptied before InitAdManager runs, so from here on a refused show no longer gives
        // consent as its reason.
        auto parked = std::move(st.parked);
        st.parked.reset();
        engine::Log::Info("[ZelvoSdkCheck] AdService init: started reason=consent_obtained");
        InitAdManager(std::move(parked));
    });
    engine::Log::Warning("[ZelvoSdkCheck] AdService init: deferred reason=ump_cannot_request_ads");
}

// --- banner and readiness ---

void ZelvoAdService::ShowBanner() {
    // A banner asked for too early is logged, while hiding or destroying one that cannot exist is
    // silently ignored.
    if (!zelvoAdServiceState().mediation) return WarnNotServed("banner");
    zelvoAdServiceState().mediation->ShowBanner();
}

void ZelvoAdService::HideBanner() {
    if (zelvoAdServiceState().mediation) zelvoAdServiceState().mediation->HideBanner();
}

void ZelvoAdService::DestroyBanner() {
    if (zelvoAdServiceState().mediation) zelvoAdServiceState().mediation->DestroyBanner();
}

bool ZelvoAdService::IsBannerViewVisible() { return zelvoAdServiceState().mediation && zelvoAdServiceState().mediation->IsBannerViewVisible(); }
bool ZelvoAdService::ShouldDisplayBannerView() { return zelvoAdServiceState().mediation && zelvoAdServiceState().mediation->ShouldDisplayBannerView(); }
bool ZelvoAdService::IsInterstitialAdReady() { return zelvoAdServiceState().mediation && zelvoAdServiceState().mediation->IsInterstitialAdReady(); }
bool ZelvoAdService::IsRewardedAdReady() { return zelvoAdServiceState().mediation && zelvoAdServiceState().mediation->IsRewardedAdReady(); }
bool ZelvoAdService::IsAdManagerInitialized() { return zelvoAdServiceState().mediation != nullptr; }
std::shared_ptr<const kit::ZelvoAdSettings> ZelvoAdService::ZelvoAdSettings() {
    // Settings that are merely parked are not shown to callers: the result is null until a
    // mediation has been chosen.
    return zelvoAdServiceState().mediation ? AbstractAdMediation::ZelvoAdSettings() : nullptr;
}
bool ZelvoAdService::IsWatchingAds() { return zelvoAdServiceState().watching; }
AbstractAdMediation* ZelvoAdService::AdMediation() { return zelvoAdServiceState().mediation; }
std::optional<bool> ZelvoAdService::IsInterstitialLoadedForQa() {
    return zelvoAdServiceState().mediation ? zelvoAdServiceState().mediation->IsInterstitialLoadedForQa() : std::nullopt;
}

// --- full-screen shows ---

// The request record, and the answers that need no mediation call. True when the show goes on.
bool ZelvoAdService::BeginShow(Kind kind, const std::function<void(bool)>& onComplete) {
    ZelvoAdServiceState& s = zelvoAdServiceState();
    const bool inter = kind == Kind::Interstitial;
    std::optional<std::string> reason;
    // The reason is for the log and does not itself stop the show. An interstitial still in its
    // cooldown is logged with that reason, goes on to the mediation, and is answered false there.
    if (!s.mediation) reason = s.parked ? "waiting_for_consent" : "not_initialized";
    else if (inter) reason = s.mediation->GetInterstitialBlockReason();
    else if (!s.mediation->IsRewardedAdReady()) reason = "not_loaded";
    ZelvoLoggingCollector::LogAdShowRequested(MediationName(), Word(inter), reason);
    if (!s.mediation) {
        WarnNotServed(Word(inter));
        ZelvoLoggingCollector::LogAdShowResult(MediationName(), Word(inter), false);
        if (onComplete) onComplete(false);
        return false;
    }
    // Refuses without touching showPending or the watching status, which belong to the show
    // already running.
    if (s.showPending) {
        engine::Log::Warning(std::string("[ZelvoSdkCheck] AdService show: adType=") + Word(inter) +
                             " shown=False reason=another_show_running");
        ZelvoLoggingCollector::LogAdShowResult(MediationName(), Word(inter), false);
        if (onComplete) onComplete(false);
        return false;
    }
    // Set before the mediation is called, since it may answer inside that call and EndShow must
    // then find the flag to clear. Every path that returns true owes one EndShow.
    s.showPending = true;
    SetWatching(true);
    return true;
}

void ZelvoAdService::EndShow(Kind kind, bool shown, const std::function<void(bool)>& onComplete) {
    // State is cleared and the result logged before the caller hears it, so a callback may start
    // the next show directly.
    zelvoAdServiceState().showPending = false;
    SetWatching(false);
    ZelvoLoggingCollector::LogAdShowResult(MediationName(), Word(kind == Kind::Interstitial), shown);
    if (onComplete) onComplete(shown);
}

void ZelvoAdService::Show(Kind kind, std::function<void(bool)> onComplete) {
    // On false, BeginShow has already logged the result and called onComplete, so answering here
    // again would double it.
    if (!BeginShow(kind, onComplete)) return;
    // On the heap because `answer` is copied into the mediation and may be called long after Show
    // has returned.
    auto answered = std::make_shared<bool>(false);
    auto answer = [kind, answered, onComplete](bool shown) {
        if (*answered) return;  // a mediation that answers twice is heard once
        *answered = true;
        EndShow(kind, shown, onComplete);
    };
    try {
        if (kind == Kind::Interstitial) zelvoAdServiceState().mediation->ShowInterstitial(answer);
        else zelvoAdServiceState().mediation->ShowRewardedAd(answer);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "ZelvoAdService.Show");
        // Closes the show after an exception; otherwise showPending would block all later ones. If
        // the mediation had answered before it threw, the guard drops this second answer.
        answer(false);
    }
}

// A coroutine, so its parameters are taken by value: a reference to the caller's function could be
// dead by the time the show ends.
engine::Task<bool> ZelvoAdService::ShowAsync(Kind kind, std::function<void(bool)> onComplete) {
    if (!BeginShow(kind, onComplete)) co_return false;
    bool shown = false;
    try {
        engine::Task<bool> show = kind == Kind::Interstitial ? zelvoAdServiceState().mediation->ShowInterstitialAsync() : zelvoAdServiceState().mediation->ShowRewardedAdAsync();
        // Resumes once with one result, so no answered flag is needed as in Show. An exception
        // from the start or the wait becomes false.
        shown = co_await show;
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "ZelvoAdService.ShowAsync");
        shown = false;
    }
    // Outside the try, so an exception from the caller's own callback is not logged as a failed
    // show.
    EndShow(kind, shown, onComplete);
    co_return shown;
}

void ZelvoAdService::ShowInterstitial(std::function<void(bool)> onComplete) { Show(Kind::Interstitial, std::move(onComplete)); }
void ZelvoAdService::ShowRewardedAd(std::function<void(bool)> onComplete) { Show(Kind::Rewarded, std::move(onComplete)); }
engine::Task<bool> ZelvoAdService::ShowInterstitialAsync(std::function<void(bool)> onComplete) {
    return ShowAsync(Kind::Interstitial, std::move(onComplete));
}
engine::Task<bool> ZelvoAdService::ShowRewardedAdAsync(std::function<void(bool)> onComplete) {
    return ShowAsync(Kind::Rewarded, std::move(onComplete));
}

bool ZelvoAdService::IsAdMobInitialized() { return zelvoAdServiceState().adMobInitialized; }

void ZelvoAdService::ResetForTests() {
    // Done while the id is still known: the next line wipes it with the rest of the state, and the
    // old handler would stay subscribed.
    if (zelvoAdServiceState().consentHandler) ZelvoConsentState::OnConsentKnown.Remove(zelvoAdServiceState().consentHandler);
    zelvoAdServiceState() = ZelvoAdServiceState();
    // The events are static members outside the state record, so listeners from one test would
    // otherwise be called in the next.
    for (KitEvent<>* e : {&BannerAdShown, &BannerAdHidden, &BannerAdClicked, &OnRewardedAdLoaded, &OnInterstitialAdClosed, &OnAdMobInitialized})
        e->Clear();
}

}  // namespace kit
