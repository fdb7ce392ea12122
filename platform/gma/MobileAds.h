#pragma once
// The SDK's start and its app-wide settings.
#include <functional>
#include <optional>
#include <string>
#include <stdexcept>

namespace platform::gma {

struct RequestConfiguration {
    enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };
    TagForChildDirectedTreatment TagForChildDirected = TagForChildDirectedTreatment::Unspecified;
};

class MobileAds {
public:
    // `onDone` as the initialization answer script says; throws when the stand-in is set to.
    static void Initialize(std::function<void()> onDone);
    static bool IsInitialized();
    static void SetiOSAppPauseOnBackground(bool pause);
    static void SetRequestConfiguration(RequestConfiguration configuration);
    static RequestConfiguration GetRequestConfiguration();
    // The ad inspector: opens over the app; `onClosed` gets the error it closed with, or none.
    // The stand-in records the call and closes at once with the scripted error.
    static void OpenAdInspector(std::function<void(std::optional<std::string> error)> onClosed);
    static void SetAdInspectorError(std::optional<std::string> error);
    static void ResetForTests();
};

}  // namespace platform::gma
