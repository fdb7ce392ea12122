#include "app/StudioRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "game/services/FirebaseController.h"
#include "platform/RemoteConfig.h"

namespace app {

std::string OfflineGateConfigJson(const std::string& backendAddress) {
    std::string base = backendAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Checked every 3 s and asked of the back end at most every 6 s while it answers, so that
    // a player who goes offline meets the gate within seconds.
    nlohmann::json gate = {{"enabled", true},
                           {"offlineLevelLimit", 10},
                           {"checkIntervalSeconds", 3},
                           {"verifyWithUrl", true},
                           {"verificationUrl", base + "/generate_204"},
                           {"urlVerifyIntervalSeconds", 6},
                           {"requestTimeoutSeconds", 3}};
    return gate.dump();
}

void PublishStudioRemoteConfig(const std::string& backendAddress) {
    if (backendAddress.empty()) return;
    platform::RemoteConfig::PublishValue(std::string(game::FirebaseController::INTERNET_CHECK_CONFIG_KEY),
                                         OfflineGateConfigJson(backendAddress));
}

}  // namespace app
