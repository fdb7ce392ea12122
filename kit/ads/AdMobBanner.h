#pragma once
// The AdMob banner view of an AdMob adapter and its load cycle: the view is made at the first
// request, loads at once, and is shown or kept hidden as the adapter last asked. A failed first
// load is asked for again through the adapter after 2..64 s of real time, while the view is still
// the same; a failed refresh keeps the loaded ad. Every view notice is posted to the main thread;
// all state is touched there. Where the adapters differ (their blocking rules, paid reports and
// log lines) stays with them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/ads/AbstractAdMediation.h"
#include "kit/core/KitEvent.h"
#include "platform/gma/BannerView.h"

namespace kit {

class AdMobBanner {
public:
    using InitState = AbstractAdMediation::InitState;
    static constexpr int MaxRetryExponent = 6;

    // The adapter's banner events the banner raises.
    struct Events {
        KitEvent<>& initialized;
        KitEvent<>& loaded;
        KitEvent<>& loadFailed;
        KitEvent<>& shown;
        KitEvent<>& clicked;
        // Both AdMob adapters name them alike.
        template <class Adapter>
        static Events Of(Adapter& a) {
            return {a.BannerAdInitialized, a.BannerViewLoaded, a.BannerViewLoadFailed, a.BannerViewShown, a.BannerViewClicked};
        }
    };
    struct Hooks {
        std::string_view qaMediation;
        void (*log)(std::string_view line);
        std::function<std::string()> unitId;
        // The adapter's own request, with its rules: after a failed first load and when a show finds no view.
        std::function<void()> request;
        std::function<void(const platform::gma::AdValue&, const std::optional<platform::gma::ResponseInfo>&)> paid;
        Events events;
    };

    explicit AdMobBanner(Hooks hooks);
    ~AdMobBanner();
    AdMobBanner(const AdMobBanner&) = delete;
    AdMobBanner& operator=(const AdMobBanner&) = delete;

    // Makes the view if there is none and loads an ad into it, once until the next destroy or retry.
    void Request(platform::gma::AdPosition position, bool initializeBannerView);
    // Shows the loaded ad; with no requested view, asks the adapter to request one and answers false.
    bool TryShow(InitState sdkState);
    // False when there was nothing shown to hide.
    bool Hide();
    // The ad and the view dropped; false when there was no view. The failure count is kept.
    bool Destroy();
    void ForgetFailures() { retryAttempt_ = 0; }

    bool HasView() const { return view_ != nullptr; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

private:
    using Work = std::function<void(AdMobBanner&)>;
    static void PostTo(std::weak_ptr<AdMobBanner*> life, Work work);
    void Log(std::string_view line) const { hooks_.log(line); }
    void AttachCallbacks();
    void OnLoaded();
    void OnLoadFailed(const platform::gma::AdError& error);

    Hooks hooks_;
    std::shared_ptr<AdMobBanner*> life_;
    std::shared_ptr<platform::gma::BannerView> view_;
    InitState state_ = InitState::NotInitialized;
    bool loaded_ = false;
    bool visible_ = false;
    int retryAttempt_ = 0;
};

}  // namespace kit
