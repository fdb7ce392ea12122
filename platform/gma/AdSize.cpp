/*
 * Answers banner sizes and the device scale from two process-wide atomics that tests can change,
 * so a read on another thread needs no lock.
 */
#include "platform/gma/AdSize.h"

#include <atomic>

#include "platform/gma/GoogleMobileAds.h"

namespace platform::gma {
namespace {

constexpr int DefaultAdaptiveHeightDp = 50;
constexpr float DefaultDeviceScale = 2.75f;

std::atomic<int> adaptiveHeightDp{DefaultAdaptiveHeightDp};
std::atomic<float> deviceScale{DefaultDeviceScale};

}  // namespace

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int widthDp) {
    GoogleMobileAds::Record("AnchoredAdaptiveBannerSize " + std::to_string(widthDp));
    // Only the height can be scripted; the width comes back unchecked, so 360 with no override
    // gives 360 x 50.
    return AdSize{widthDp, adaptiveHeightDp};
}

void AdSize::SetAnchoredAdaptiveHeightForTests(int heightDp) { adaptiveHeightDp = heightDp; }
void AdSize::ResetForTests() { adaptiveHeightDp = DefaultAdaptiveHeightDp; }

float MobileAdsUtils::GetDeviceScale() { return deviceScale; }
void MobileAdsUtils::SetDeviceScaleForTests(float scale) { deviceScale = scale; }
void MobileAdsUtils::ResetForTests() { deviceScale = DefaultDeviceScale; }

}  // namespace platform::gma
