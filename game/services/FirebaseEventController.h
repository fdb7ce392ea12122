#pragma once
// The sign-in's analytics: each "c_social_login_<step>" key leaves as the one event
// "c_social_login" with the step as its last parameter, so that the funnel is one event.
#include <span>
#include <string_view>

#include "kit/analytics/AnalyticsParameter.h"

namespace game {

class FirebaseEventController {
public:
    static constexpr std::string_view SocialLoginStepPrefix = "c_social_login_";

    static void SendFirebaseEvent(std::string_view key);
    static void SendFirebaseEvent(std::string_view key, std::span<const kit::SdkParameter> parameters);
};

}  // namespace game
