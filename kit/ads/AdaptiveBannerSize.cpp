/*
 * Converts screen pixels to density-independent units to size the banner and tell tablets from
 * phones.
 */
#include "kit/ads/AdaptiveBannerSize.h"

#include <algorithm>
#include <cmath>

#include "platform/gma/AdSize.h"

namespace kit {

float AdaptiveBannerSize::DeviceScale() { return platform::gma::MobileAdsUtils::GetDeviceScale(); }

float AdaptiveBannerSize::HeightDp(int screenWidthPx) {
    const float scale = DeviceScale();
    // 1080 px at scale 3 gives 360; with no usable scale the pixel width is taken as it is.
    const int widthDp = scale > 0 ? int(std::floor(float(screenWidthPx) / scale)) : screenWidthPx;
    return float(platform::gma::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(widthDp).Height);
}

bool AdaptiveBannerSize::IsTablet(int screenWidthPx, int screenHeightPx) {
    const float scale = DeviceScale();
    if (!(scale > 0)) return false;
    // A shorter side of 1200 px at scale 2 gives 600, just a tablet.
    return float(std::min(screenWidthPx, screenHeightPx)) / scale >= TabletShortSideDp;
}

}  // namespace kit
