#pragma once
// Whether the game runs on a desktop-class device, where the mouse control mode stands in
// for touch gestures and device motion. Worked out once on first use and kept for the run.
#include <optional>

namespace game {

class PcPlatform {
public:
    static bool IsPc();

    // Forces the answer (nullopt: find it out again on the next use).
    static void SetForTests(std::optional<bool> isPc);

private:
    // No desktop-class detection exists on this platform yet: a phone, as a failure would be.
    static bool Detect() { return false; }
};

}  // namespace game
