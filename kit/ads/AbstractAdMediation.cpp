/*
 * Holds the state and rules that mediations share: the run's settings, the banner conditions and
 * the flags that stop a second banner request. A mediation stores its rules through
 * KeepSettingsAndBannerRules, then passes BeginShowBanner before showing a banner.
 */
#include "kit/ads/AbstractAdMediation.h"

#include "engine/time/Time.h"
#include "kit/ads/ZelvoAdSettings.h"

namespace kit {

// One slot serves all mediations, so the latest settings replace the earlier ones for every
// reader; it is empty until they are stored.
std::shared_ptr<const kit::ZelvoAdSettings>& AbstractAdMediation::ZelvoAdSettings() {
    static std::shared_ptr<const kit::ZelvoAdSettings> settings;
    return settings;
}

const char* AbstractAdMediation::InitStateName(InitState state) {
    switch (state) {
        case InitState::NotInitialized: return "NotInitialized";
        case InitState::Initializing: return "Initializing";
        default: return "Initialized";
    }
}

platform::gma::AdPosition AbstractAdMediation::AdMobPosition(BannerPosition position) {
    namespace gma = platform::gma;
    switch (position) {
        case BannerPosition::TopLeft: return gma::AdPosition::TopLeft;
        case BannerPosition::TopCenter: return gma::AdPosition::Top;
        case BannerPosition::TopRight: return gma::AdPosition::TopRight;
        case BannerPosition::Centered:
        case BannerPosition::CenterLeft:
        case BannerPosition::CenterRight: return gma::AdPosition::Center;
        case BannerPosition::BottomLeft: return gma::AdPosition::BottomLeft;
        case BannerPosition::BottomRight: return gma::AdPosition::BottomRight;
        // Takes BottomCenter and any value outside the enum.
        default: return gma::AdPosition::Bottom;
    }
}

double AbstractAdMediation::RealtimeOr(const std::function<double()>& clock) {
    return clock ? clock() : engine::Time::realtimeSinceStartupAsDouble();
}

void AbstractAdMediation::KeepSettingsAndBannerRules(std::shared_ptr<const kit::ZelvoAdSettings> zelvoAdSettings,
                                                     BoolGetter shouldLoadBannerViewGetter,
                                                     BoolGetter shouldShowBannerViewGetter) {
    ZelvoAdSettings() = std::move(zelvoAdSettings);
    shouldLoadBannerView_ = std::move(shouldLoadBannerViewGetter);
    shouldShowBannerView_ = std::move(shouldShowBannerViewGetter);
}

// The rules are asked anew on each call, and the flag is set only after every check passes, so a
// refusal changes nothing here. A second call is refused until both flags are false again, which
// the mediation must see to when its banner goes.
bool AbstractAdMediation::BeginShowBanner() {
    if (!LoadBanners()) return false;
    if (shouldShowBannerView_ && !shouldShowBannerView_()) return false;
    if (isBannerViewVisible_ || shouldDisplayBannerView_) return false;
    shouldDisplayBannerView_ = true;
    return true;
}

void AbstractAdMediation::ResetForTests() { ZelvoAdSettings().reset(); }

}  // namespace kit
