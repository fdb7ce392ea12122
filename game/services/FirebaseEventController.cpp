/*
 * Sends analytics events on to FirebaseController, folding the sign-in step keys that come with
 * parameters into one event.
 */
#include "game/services/FirebaseEventController.h"

#include <string>
#include <vector>

#include "game/services/FirebaseController.h"

namespace game {

void FirebaseEventController::SendFirebaseEvent(std::string_view key) { FirebaseController::LogFirebaseEvent(key); }

void FirebaseEventController::SendFirebaseEvent(std::string_view key, std::span<const kit::SdkParameter> parameters) {
    if (!key.starts_with(SocialLoginStepPrefix)) {
        FirebaseController::LogFirebaseEvent(key, parameters);
        return;
    }
    std::vector<kit::SdkParameter> withStep(parameters.begin(), parameters.end());
    // For "c_social_login_open" the step is "open"; the copy above is needed because the caller's
    // span is read-only.
    withStep.push_back({"step", std::string(key.substr(SocialLoginStepPrefix.size()))});
    FirebaseController::LogFirebaseEvent("c_social_login", withStep);
}

}  // namespace game
