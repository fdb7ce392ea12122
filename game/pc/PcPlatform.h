#pragma once
// Whether the game runs on a desktop-class device, where the mouse control mode stands in
// for touch gestures and device motion. Worked out once on first use and kept for the run;
// every part of the game that behaves differently there asks IsPc first.
#include <optional>

namespace game {

class PcPlatform {
public:
    // The system feature that marks the desktop-class runtime.
    static constexpr const char* PcFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

    static bool IsPc();

    // Forces the answer (nullopt: find it out again on the next use).
    static void SetForTests(std::optional<bool> isPc);

private:
    // Asks the system for the feature; a failure on the way is logged and means a phone.
    static bool Detect();
};

}  // namespace game
