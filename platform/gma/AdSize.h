#pragma once
// Banner sizes of the stand-in: the anchored adaptive banner for a width in the current
// orientation, and the device's pixels per density-independent unit. Test controls set both.
namespace platform::gma {

struct AdSize {
    int Width = 320;
    int Height = 50;

    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int widthDp);

    // --- test controls ---
    static void SetAnchoredAdaptiveHeightForTests(int heightDp);
    static void ResetForTests();
};

class MobileAdsUtils {
public:
    static float GetDeviceScale();
    static void SetDeviceScaleForTests(float scale);
    static void ResetForTests();
};

}  // namespace platform::gma
