#include "game/services/GameAdSettings.h"

#include "kit/ads/ZelvoAdSettingsAsset.h"

namespace game {

// The shipped asset when the build has it; otherwise the same values built in.
std::shared_ptr<const kit::ZelvoAdSettings> GameAdSettings::Create() {
    if (auto shipped = kit::ZelvoAdSettingsAsset::Load()) return shipped;
    auto settings = std::make_shared<kit::ZelvoAdSettings>();
    settings->_androidMediation = kit::MediationType::AdmobMediation;
    settings->_isUseMaxAndroid = false;
    settings->_isUseCloudXAndroid = false;
    settings->_isAdMobTestModeActive = true;
    return settings;
}

}  // namespace game
