/*
 * Serves each ad format from two networks behind one interface, with MAX asked before AdMob. Init
 * keeps the settings and rules, then builds the adapters that are switched on and wires their
 * events to the mediation's own. A full-screen show is a chain of callbacks: AnswerOnce wraps the
 * caller's callback, MAX gets it first, and the same wrapped answer moves on to AdMob when MAX
 * could not serve. The pending flags span that whole chain. Banners also react to load events,
 * guided by shouldDisplayBannerView_. The interstitial cooldown is stamped from the SDK's hidden
 * event for MAX but from the show's answer for AdMob.
 */
#include "kit/ads/MaxAdmobAdMediation.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/ads/AdAnalyticsCollector.h"
#include "kit/ads/AdAnalyticsConstants.h"
#include "kit/ads/AdMediationFactory.h"
#include "kit/ads/AdMobBackfillAdAdapter.h"
#include "kit/ads/MaxAdapterFactory.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/qa/SecretMask.h"
#include "platform/Attribution.h"

namespace kit {
namespace {

namespace gma = platform::gma;
using platform::max::MaxSdk;
using Result = AbstractAdMediation::RewardedAdResult;

// Every type but AdmobMediation (CloudXMaxAdmobMediation included) is served under this one.
const AdMediationFactory::Registration registration(MediationType::MaxAndAdmob,
                                                    []() -> AbstractAdMediation& { return MaxAdmobAdMediation::Instance(); });

// Answers the caller once and frees the format for the next request.
std::function<void(bool)> AnswerOnce(bool& pending, std::function<void(bool)> callback) {
    // Shared by all copies of the returned function: std::function copies its captures, so a plain
    // bool would let each copy answer once. `pending` is held by reference, so the mediation that
    // owns it must outlive the answer.
    auto answered = std::make_shared<bool>(false);
    return [&pending, answered, callback = std::move(callback)](bool result) {
        if (*answered) return;
        *answered = true;
        // Cleared before the callback runs, so a callback that asks for the next ad at once is not
        // refused as still pending.
        pending = false;
        if (callback) callback(result);
    };
}

// Turns a callback-style show into a task. A refused show calls back before `show` returns, and
// then the result is already set when the task is handed out.
engine::Task<bool> Awaited(const std::function<void(std::function<void(bool)>)>& show) {
    engine::TaskCompletionSource<bool> source;
    show([source](bool result) mutable { source.TrySetResult(result); });
    return source.task();
}

// Text for the log. The ad unit id is masked first, and the doubled braces print as single ones.
std::string Describe(const MaxAdAdapter::AdInfo& info) {
    return fmt::format("{{AdUnit: {}, Format: {}, Network: {}, Revenue: {}}}", SecretMask::Id(info.AdUnitIdentifier), info.AdFormat,
                       info.NetworkName, info.Revenue);
}

}  // namespace

// The gate gets a function that looks at RealtimeClock on each call, so a clock put there after
// the instance was made still takes effect.
MaxAdmobAdMediation::MaxAdmobAdMediation() : gate_([] { return RealtimeOr(RealtimeClock); }) {}

MaxAdmobAdMediation& MaxAdmobAdMediation::Instance() { return InstanceOf<MaxAdmobAdMediation>(); }

void MaxAdmobAdMediation::ResetForTests() {
    auto& slot = Slot<MaxAdmobAdMediation>();
    // The hidden event belongs to the SDK, not to the adapter, and its handler captures this
    // instance. Unless it is removed before the slot is reset, the next hidden interstitial would
    // call into a destroyed object. A handler id of 0 means MAX was never set up.
    if (slot && slot->maxHiddenHandler_) MaxSdk::Interstitial().OnAdHiddenEvent.Remove(slot->maxHiddenHandler_);
    slot.reset();
}

// Casts by number, so both enums must give the same value to the same screen position. Reordering
// either one moves the banner without a compile error.
MaxSdk::BannerPosition MaxAdmobAdMediation::MaxPosition(BannerPosition position) {
    return static_cast<MaxSdk::BannerPosition>(static_cast<int>(position));
}

// Looks into the slot rather than calling Instance(), so asking before the mediation exists does
// not create it. The two functions below work the same way.
std::string MaxAdmobAdMediation::BannerAdUnitIdForAmazon() {
    const auto& slot = Slot<MaxAdmobAdMediation>();
    return slot && slot->max_ ? slot->max_->BannerAdUnitIdForAmazon() : std::string();
}
std::string MaxAdmobAdMediation::InterstitialAdUnitIdForAmazon() {
    const auto& slot = Slot<MaxAdmobAdMediation>();
    return slot && slot->max_ ? slot->max_->InterstitialAdUnitIdForAmazon() : std::string();
}
std::string MaxAdmobAdMediation::RewardedAdUnitIdForAmazon() {
    const auto& slot = Slot<MaxAdmobAdMediation>();
    return slot && slot->max_ ? slot->max_->RewardedAdUnitIdForAmazon() : std::string();
}

bool MaxAdmobAdMediation::UseMax() const { return ZelvoAdSettings() && ZelvoAdSettings()->IsUseMax(); }
bool MaxAdmobAdMediation::UseAdMob() const { return ZelvoAdSettings() && ZelvoAdSettings()->IsUseAdMob(); }
// Needs both the settings switch and a built adapter. The show, hide and readiness methods ask
// this before they dereference max_; CanUseAdMob does the same for backfill_.
bool MaxAdmobAdMediation::CanUseMax() const { return UseMax() && max_; }
bool MaxAdmobAdMediation::CanUseAdMob() const { return UseAdMob() && backfill_; }
bool MaxAdmobAdMediation::LoadInterstitials() const { return gate_.LoadAllowed(); }

bool MaxAdmobAdMediation::HasInit() const {
    const auto& s = ZelvoAdSettings();
    // Missing settings count as "in use" here, the opposite of UseMax and UseAdMob. So before Init
    // both networks are expected, neither adapter exists, and the answer is false. With settings
    // that switch AdMob off, MAX alone decides.
    const bool maxInUse = !(s && !s->IsUseMax()), adMobInUse = !(s && !s->IsUseAdMob());
    if (maxInUse && !(max_ && max_->InitializationState() == InitState::Initialized)) return false;
    return !adMobInUse || (backfill_ && backfill_->InitializationState() == InitState::Initialized);
}

// --- start ---

void MaxAdmobAdMediation::Init(std::shared_ptr<const kit::ZelvoAdSettings> zelvoAdSettings, BannerPosition bannerPosition,
                               std::optional<engine::Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
                               BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                               BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                               BoolAction audioMuteStateSetter, bool cmpDoNotSell) {
    // Has to come first: the switches and load rules asked below rest on the settings and getters
    // stored here and in the gate.
    KeepSettingsAndBannerRules(std::move(zelvoAdSettings), std::move(shouldLoadBannerViewGetter),
                               std::move(shouldShowBannerViewGetter));
    gate_.SetRules(std::move(shouldLoadInterstitialGetter), std::move(shouldShowInterstitialGetter),
                   std::move(interstitialShowIntervalGetter));
    // Read once, so that both networks start from the same answer even if the game's getters
    // change in between.
    const bool loadBanners = LoadBanners(), loadInterstitials = LoadInterstitials();
    // AdMob is set up before MAX, so backfill_ already exists when the first MAX event or failed
    // MAX show wants to use it.
    if (UseAdMob()) SetUpBackfill(bannerPosition, loadBanners, loadInterstitials);
    if (UseMax())
        SetUpMax(bannerPosition, loadBanners, loadInterstitials, bannerBackgroundColor, std::move(audioMuteStateSetter), cmpDoNotSell);
}

void MaxAdmobAdMediation::SetUpBackfill(BannerPosition position, bool loadBanners, bool loadInterstitials) {
    backfill_ = std::make_unique<AdMobBackfillAdAdapter>();
    // All handlers are added before Init at the end, so an event raised while Init is still
    // running is not lost. SetUpMax keeps the same order.
    backfill_->Initialized.Add([this] {
        if (UseAdMob()) AdMobInitialized.Invoke();
    });
    backfill_->BannerViewLoaded.Add([this] { OnAdMobBannerLoaded(); });
    backfill_->BannerViewLoadFailed.Add([this] {
        AnyBannerAdLoadFailed.Invoke();
        if (UseAdMob()) AdMobBannerAdLoadFailed.Invoke();
    });
    backfill_->BannerViewShown.Add([this] { BannerAdShown.Invoke(); });
    backfill_->BannerViewClicked.Add([this] { BannerAdClicked.Invoke(); });
    backfill_->RewardedAdLoaded.Add([this] { RewardedAdLoaded.Invoke(); });
    // One handler for all three formats: it drops the two strings, since the revenue report uses
    // just the value.
    auto paid = [this](const std::string&, const std::string&, const gma::AdValue& value) { OnAdMobPaid(value); };
    backfill_->BannerViewAdPaid.Add(paid);
    backfill_->InterstitialAdPaid.Add(paid);
    backfill_->RewardedAdPaid.Add(paid);
    backfill_->Init(AdMobPosition(position), loadBanners, loadInterstitials);
}

void MaxAdmobAdMediation::SetUpMax(BannerPosition position, bool loadBanners, bool loadInterstitials,
                                   std::optional<engine::Color> color, BoolAction audioMute, bool cmpDoNotSell) {
    // Passing false selects the default options instead of the orchestrated ones, so the factory
    // may return the Nefta variant here.
    max_ = MaxAdapterFactory::Create(ZelvoAdSettings().get(), false);
    // The Amazon adapter is built on *max_. The header declares amazon_ after max_, so it is also
    // destroyed before it; keep that order.
    if (max_->IsAmazonSupported()) amazon_ = std::make_unique<AmazonAdAdapter>(*max_);
    else engine::Log::Info("Amazon is skipped: " + max_->Name() + " does not support it.");
    max_->Initialized.Add([this] { OnMaxInitialized(); });
    max_->AdRevenuePaid.Add([this](const std::string& unit, const MaxAdAdapter::AdInfo& info) { OnMaxAdRevenuePaid(unit, info); });
    max_->BannerAdLoaded.Add([this] { OnMaxBannerLoaded(); });
    max_->BannerAdLoadFailed.Add([this] {
        AnyBannerAdLoadFailed.Invoke();
        if (UseMax()) MaxBannerAdLoadFailed.Invoke();
    });
    max_->BannerAdShown.Add([this] {
        // Takes the AdMob banner away as soon as a MAX banner appears, so the two do not overlap,
        // whichever path showed the MAX one.
        if (UseMax() && UseAdMob() && backfill_) backfill_->HideBannerView();
        BannerAdShown.Invoke();
    });
    max_->BannerAdClicked.Add([this] { BannerAdClicked.Invoke(); });
    max_->RewardedAdLoaded.Add([this] { RewardedAdLoaded.Invoke(); });
    // Any MAX interstitial hidden: the cooldown starts here, not at the show's answer.
    maxHiddenHandler_ = MaxSdk::Interstitial().OnAdHiddenEvent.Add([this](const std::string&, const MaxAdAdapter::AdInfo&) {
        if (!UseMax()) return;
        // Stamped before the event goes out, so a listener that asks at once whether an
        // interstitial may be shown already meets the cooldown.
        gate_.MarkShown();
        InterstitialAdClosed.Invoke();
    });
    max_->Init(MaxPosition(position), loadBanners, loadInterstitials, color, std::move(audioMute), cmpDoNotSell);
}

void MaxAdmobAdMediation::OnMaxInitialized() {
    if (UseMax()) MaxAdInitialized.Invoke();
    // Asked again instead of reusing the values from Init: MAX may finish much later, and the
    // game's rules can have changed by then.
    const bool loadBanners = LoadBanners(), loadInterstitials = LoadInterstitials();
    // Amazon starts from MAX's initialized event, not from Init. The task is stored in a member
    // rather than dropped, and nothing here waits for it.
    if (amazon_) amazonStart_.emplace(amazon_->Init(loadBanners, loadInterstitials));
}

// --- banner ---

void MaxAdmobAdMediation::ShowBanner() {
    if (!BeginShowBanner()) return;
    // The short circuit sets the priority: AdMob is tried only if MAX is unusable or has no banner
    // to show. If neither shows one, a later load event can still bring it up through the two
    // loaded handlers below.
    isBannerViewVisible_ = (CanUseMax() && max_->TryShowBanner()) || (CanUseAdMob() && backfill_->TryShowBannerView());
}

void MaxAdmobAdMediation::HideBanner() {
    if (CanUseMax()) max_->HideBanner();
    if (CanUseAdMob()) backfill_->HideBannerView();
    isBannerViewVisible_ = false;
    // Without this a banner that finishes loading after the hide would be shown again by
    // OnMaxBannerLoaded or OnAdMobBannerLoaded, which both check this flag.
    shouldDisplayBannerView_ = false;
    BannerAdHidden.Invoke();
}

// Clears the same two flags as HideBanner, but does not raise BannerAdHidden.
void MaxAdmobAdMediation::DestroyBanner() {
    if (CanUseMax()) max_->DestroyBanner();
    if (CanUseAdMob()) backfill_->DestroyBannerView();
    isBannerViewVisible_ = false;
    shouldDisplayBannerView_ = false;
}

// MAX always displaces AdMob.
void MaxAdmobAdMediation::OnMaxBannerLoaded() {
    if (!UseMax() || !shouldDisplayBannerView_ || !max_) return;
    if (!max_->IsBannerAdVisible()) max_->TryShowBanner();
    if (UseAdMob() && backfill_ && backfill_->IsBannerViewVisible()) backfill_->HideBannerView();
}

// AdMob never covers a visible MAX banner.
void MaxAdmobAdMediation::OnAdMobBannerLoaded() {
    if (!shouldDisplayBannerView_ || !UseAdMob() || !backfill_ || backfill_->IsBannerViewVisible()) return;
    if (UseMax() && max_ && max_->IsBannerAdVisible()) return;
    backfill_->TryShowBannerView();
}

// --- interstitial ---

bool MaxAdmobAdMediation::IsInterstitialLoaded() const {
    // Load state alone, without the gate. An interstitial in its cooldown is still loaded here,
    // while IsInterstitialAdReady says false.
    return (CanUseMax() && max_->IsInterstitialReady()) || (CanUseAdMob() && backfill_->IsInterstitialReady());
}

bool MaxAdmobAdMediation::IsInterstitialAdReady() const { return gate_.Open() && IsInterstitialLoaded(); }

std::optional<std::string> MaxAdmobAdMediation::GetInterstitialBlockReason() const {
    return gate_.BlockReason([this] { return IsInterstitialLoaded(); });
}

void MaxAdmobAdMediation::ShowInterstitial(std::function<void(bool)> interstitialCallback) {
    if (interstitialPending_) {
        engine::Log::Warning("MaxAdmobAdMediation --> ShowInterstitial() --> an interstitial is still showing, refused.");
        if (interstitialCallback) interstitialCallback(false);
        return;
    }
    // Checks the rules and the cooldown, not whether an ad is loaded. A network that cannot serve
    // answers false, and that answer moves the chain on.
    if (!gate_.Open()) {
        if (interstitialCallback) interstitialCallback(false);
        return;
    }
    // Set before any network is called, because a show may answer inside the call. Set afterwards,
    // the flag would stay true and every later interstitial would be refused.
    interstitialPending_ = true;
    auto answer = AnswerOnce(interstitialPending_, std::move(interstitialCallback));
    if (CanUseMax()) {
        // The stamp and the close event of a MAX interstitial come from its hidden notice.
        max_->ShowInterstitial([this, answer](bool shown) {
            if (shown) return answer(true);
            // Asked when MAX has answered, not when the show began. The same `answer` goes along,
            // so the pending flag stays set across both tries and the caller hears one result.
            if (CanUseAdMob()) return ShowBackfillInterstitial(answer);
            answer(false);
        });
        return;
    }
    if (CanUseAdMob()) return ShowBackfillInterstitial(answer);
    answer(false);
}

void MaxAdmobAdMediation::ShowBackfillInterstitial(std::function<void(bool)> answer) {
    // AdMob has no hidden handler here, so a successful answer does that work: stamp the cooldown,
    // raise the close event, then answer. The pending flag is still set while close listeners run,
    // so an interstitial they ask for is refused.
    backfill_->ShowInterstitial([this, answer](bool shown) {
        if (shown) {
            gate_.MarkShown();
            InterstitialAdClosed.Invoke();
        }
        answer(shown);
    });
}

engine::Task<bool> MaxAdmobAdMediation::ShowInterstitialAsync() {
    return Awaited([this](std::function<void(bool)> done) { ShowInterstitial(std::move(done)); });
}

// --- rewarded ---

bool MaxAdmobAdMediation::IsRewardedAdReady() const {
    return (CanUseMax() && max_->IsRewardedReady()) || (CanUseAdMob() && backfill_->IsRewardedReady());
}

void MaxAdmobAdMediation::ShowRewardedAd(std::function<void(bool)> onComplete) {
    // Rewarded ads have their own flag and no gate: neither the cooldown nor the game's
    // interstitial rules apply to them.
    if (rewardedPending_) {
        engine::Log::Warning("MaxAdmobAdMediation --> ShowRewardedAd() --> a rewarded ad is still showing, refused.");
        if (onComplete) onComplete(false);
        return;
    }
    rewardedPending_ = true;
    auto answer = AnswerOnce(rewardedPending_, std::move(onComplete));
    // Folds the result into a bool: Rewarded gives true, all else false. Nothing follows AdMob, so
    // a cancelled and a failed ad look the same to the caller.
    auto fromBackfill = [answer](Result result) { answer(result == Result::Rewarded); };
    if (CanUseMax()) {
        max_->ShowRewardedAd([this, answer, fromBackfill](Result result) {
            // A player who closed the ad early has decided: no second ad.
            if (result == Result::Rewarded || result == Result::Cancelled) return answer(result == Result::Rewarded);
            if (CanUseAdMob()) return backfill_->ShowRewardedAd(fromBackfill);
            answer(false);
        });
        return;
    }
    if (CanUseAdMob()) return backfill_->ShowRewardedAd(fromBackfill);
    answer(false);
}

engine::Task<bool> MaxAdmobAdMediation::ShowRewardedAdAsync() {
    return Awaited([this](std::function<void(bool)> done) { ShowRewardedAd(std::move(done)); });
}

// --- revenue ---

void MaxAdmobAdMediation::OnMaxAdRevenuePaid(const std::string& adUnitId, const MaxAdAdapter::AdInfo& adInfo) {
    if (!UseMax()) return;
    // A failing analytics call is logged and goes no further, so the collector and
    // MaxAdRevenuePaid below still get this impression.
    try {
        ZelvoFirebaseService::LogEvent("ad_impression", std::vector<EventParameter>{
                                                            {"ad_platform", std::string("AppLovin")},
                                                            {"ad_source", adInfo.NetworkName},
                                                            {"ad_unit_name", adInfo.AdUnitIdentifier},
                                                            {"ad_format", adInfo.AdFormat},
                                                            {"value", adInfo.Revenue},
                                                            {"currency", std::string("USD")},
                                                        });
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{0} --> {1}() --> {2}", "MaxAdmobAdMediation", "OnMaxAdRevenuePaid", e.what()));
    }
    engine::Log::Info(fmt::format("MaxAdmobAdMediation::OnMaxAdRevenuePaid: {0} - {1}", SecretMask::Id(adUnitId), Describe(adInfo)));
    AdAnalyticsCollector::LogMaxAdRevenue(std::string(AdAnalyticsConstants::AdRevenueIndexName), &adInfo);
    MaxAdRevenuePaid.Invoke();
}

void MaxAdmobAdMediation::OnAdMobPaid(const gma::AdValue& value) {
    try {
        // AdMob reports revenue in millionths of the currency unit: a Value of 2500 becomes
        // 0.0025. The cast to double comes before the division, which would otherwise cut such
        // small amounts to 0.
        platform::Attribution::TrackAdRevenue({"admob_sdk", double(value.Value) / 1000000.0, value.CurrencyCode});
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("AdManager Adjust TrackAdRevenue Exception!!! ") + e.what());
    }
    // Outside the try, so listeners get the value even when the attribution call throws.
    AdMobAdPaid.Invoke(value);
}

}  // namespace kit
