#pragma once
// Stand-in for the consent SDK's consent information: the status it keeps on the device.
#include <string>

namespace platform {

class ConsentInformation {
public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

    // Throws while a failure is set.
    static ConsentStatus GetConsentStatus();

    // --- test controls ---
    static void SetConsentStatus(ConsentStatus status);
    static void SetFailure(std::string message);
    static void ResetForTests();
};

}  // namespace platform
