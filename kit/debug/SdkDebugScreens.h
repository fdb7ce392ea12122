#pragma once
// The ad SDKs' own inspection screens, for the debug options of the game.
#include <functional>
#include <optional>
#include <string>

namespace kit {

class SdkDebugScreens {
public:
    static bool MaxInitialized();
    static void OpenMaxMediationDebugger();
    // `onClosed` gets the error message the inspector closed with, or none.
    static void OpenAdMobAdInspector(std::function<void(std::optional<std::string> error)> onClosed);
};

}  // namespace kit
