/*
 * Forwards the debug options' calls straight to the MAX and Google Mobile Ads SDKs and keeps no
 * state; the onClosed callback is moved on to the inspector.
 */
#include "kit/debug/SdkDebugScreens.h"

#include "platform/gma/MobileAds.h"
#include "platform/max/MaxSdk.h"

namespace kit {

bool SdkDebugScreens::MaxInitialized() { return platform::max::MaxSdk::IsInitialized(); }

void SdkDebugScreens::OpenMaxMediationDebugger() { platform::max::MaxSdk::ShowMediationDebugger(); }

void SdkDebugScreens::OpenAdMobAdInspector(std::function<void(std::optional<std::string> error)> onClosed) {
    platform::gma::MobileAds::OpenAdInspector(std::move(onClosed));
}

}  // namespace kit
