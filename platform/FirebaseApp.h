#pragma once
// Stand-in for the Firebase app: the dependency check that says whether the SDKs may be used.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SdkAnswer.h"

namespace platform {

class FirebaseApp {
public:
    // The SDK's status values.
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                                  UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
                                  UnavailableOther };
    static std::string_view ToString(DependencyStatus status);

    // Answers the scripted status, as scripted.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // The default app's name.
    static std::string DefaultInstanceName() { return "[DEFAULT]"; }

    // --- test controls ---
    static void SetDependencyStatus(DependencyStatus status);
    static void SetAnswer(AnswerScript script);
    static std::vector<std::string> Calls();
    static void ResetForTests();
};

}  // namespace platform
