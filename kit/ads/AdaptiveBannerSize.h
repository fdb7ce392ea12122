#pragma once
// What layout code needs of the banner without reaching the ad SDK: the anchored adaptive
// banner's height for a screen width, the device's pixels per density-independent unit, and
// whether the device counts as a tablet. Main thread.
namespace kit {

class AdaptiveBannerSize {
public:
    static constexpr float TabletShortSideDp = 600;

    // Height in density-independent units of the anchored adaptive banner for `screenWidthPx`
    // in the current orientation.
    static float HeightDp(int screenWidthPx);
    // Pixels per density-independent unit; 0 or less when the SDK cannot tell.
    static float DeviceScale();
    // The screen's shorter side is at least 600 density-independent units.
    static bool IsTablet(int screenWidthPx, int screenHeightPx);
};

}  // namespace kit
