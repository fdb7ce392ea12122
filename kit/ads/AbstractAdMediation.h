#pragma once
// The contract between the ad facade and a mediation: the object that decides which network
// serves a banner, an interstitial or a rewarded ad. Every show answers exactly once, through
// its callback or task, with false when nothing can be shown. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "kit/core/KitEvent.h"
#include "platform/gma/AdPosition.h"
#include "platform/gma/AdValue.h"

namespace kit {

class ZelvoAdSettings;

class AbstractAdMediation {
public:
    enum class InitState { NotInitialized = 0, Initializing = 1, Initialized = 2 };
    enum class LoadState { NotLoaded = 0, Loading = 1, Loaded = 2 };
    enum class BannerPosition {
        TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
        BottomLeft = 6, BottomCenter = 7, BottomRight = 8,
    };
    enum class RewardedAdResult { NotInitialized = 0, NotLoaded = 1, Rewarded = 2, Cancelled = 3, FailedToDisplay = 4, FailedToLoad = 5 };

    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;
    using BoolAction = std::function<void(bool)>;

    // The state's name as log lines write it: "NotInitialized", "Initializing", "Initialized".
    static const char* InitStateName(InitState state);
    // Where an AdMob banner stands for the position: the centre row is one place for AdMob.
    static platform::gma::AdPosition AdMobPosition(BannerPosition position);

    virtual ~AbstractAdMediation() = default;

    // The ad settings of the run, set by the mediation's Init. Inside a mediation the name is this
    // member: write the type as kit::ZelvoAdSettings there.
    static std::shared_ptr<const kit::ZelvoAdSettings>& ZelvoAdSettings();

    bool IsBannerViewVisible() const { return isBannerViewVisible_; }
    bool ShouldDisplayBannerView() const { return shouldDisplayBannerView_; }

    KitEvent<> AdMobInitialized;
    KitEvent<> BannerAdClicked;
    KitEvent<const platform::gma::AdValue&> AdMobAdPaid;
    KitEvent<> InterstitialAdClosed;
    KitEvent<> RewardedAdLoaded;
    KitEvent<> BannerAdShown;
    KitEvent<> BannerAdHidden;
    KitEvent<> AnyBannerAdLoadFailed;
    KitEvent<> AdMobBannerAdLoadFailed;

    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    // Every getter may be empty; `bannerBackgroundColor` may be absent.
    virtual void Init(std::shared_ptr<const kit::ZelvoAdSettings> zelvoAdSettings, BannerPosition bannerPosition,
                      std::optional<engine::Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
                      BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                      BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                      BoolAction audioMuteStateSetter, bool cmpDoNotSell) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual engine::Task<bool> ShowInterstitialAsync() = 0;
    virtual void ShowInterstitial(std::function<void(bool)> interstitialCallback) = 0;
    virtual engine::Task<bool> ShowRewardedAdAsync() = 0;
    virtual void ShowRewardedAd(std::function<void(bool)> onComplete) = 0;
    // "game_rule", "cooldown", "not_loaded", or none when an interstitial would be served.
    virtual std::optional<std::string> GetInterstitialBlockReason() const { return std::nullopt; }
    // Whether any interstitial is loaded; absent when the mediation cannot tell.
    virtual std::optional<bool> IsInterstitialLoadedForQa() const { return std::nullopt; }
    // The class name, for QA records.
    virtual std::string Name() const = 0;

    static void ResetForTests();

protected:
    // The one instance of mediation T, made on first use (T befriends this class for it); its
    // ResetForTests drops it through Slot<T>().
    template <class T> static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    template <class T> static T& InstanceOf() {
        if (!Slot<T>()) Slot<T>().reset(new T());
        return *Slot<T>();
    }
    // Seconds of real time since the app started, on `clock` when a test has set one.
    static double RealtimeOr(const std::function<double()>& clock);

    // What every Init does first: keeps the run's settings and the game's banner rules.
    void KeepSettingsAndBannerRules(std::shared_ptr<const kit::ZelvoAdSettings> zelvoAdSettings,
                                    BoolGetter shouldLoadBannerViewGetter, BoolGetter shouldShowBannerViewGetter);
    // Whether banners may load: yes without a rule.
    bool LoadBanners() const { return !shouldLoadBannerView_ || shouldLoadBannerView_(); }
    // The start of every ShowBanner: false when the game's rules refuse a banner or one is shown
    // or asked for already; otherwise the banner is marked as wanted and the network may show it.
    bool BeginShowBanner();

    bool isBannerViewVisible_ = false;
    bool shouldDisplayBannerView_ = false;
    BoolGetter shouldLoadBannerView_, shouldShowBannerView_;
};

}  // namespace kit
