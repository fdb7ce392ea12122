#include "kit/ads/AbstractAdMediation.h"

#include "kit/ads/ZelvoAdSettings.h"

namespace kit {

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
        default: return gma::AdPosition::Bottom;
    }
}

void AbstractAdMediation::ResetForTests() { ZelvoAdSettings().reset(); }

}  // namespace kit
