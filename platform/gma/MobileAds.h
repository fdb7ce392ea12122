#pragma once
// The SDK's start and its app-wide settings.
#include <functional>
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
    static void ResetForTests();
};

}  // namespace platform::gma
