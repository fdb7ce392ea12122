#pragma once
// Addresses of the services reached without a generated client. Settings: the build sets them
// before the first request.
#include <string>

namespace kit {

struct IDefaults {
    static constexpr const char* TournamentNotificationApiVersion = "v1.0.11";
    // The tournament-notification socket service's host (no scheme).
    static inline std::string TournamentNotificationHost = "tournament-notify.backend.invalid";
    static inline std::string RewardApiUrl = "https://reward-offers.backend.invalid";

    static std::string TournamentNotificationApiUrl() {
        return TournamentNotificationHost + "/" + TournamentNotificationApiVersion;
    }
};

}  // namespace kit
