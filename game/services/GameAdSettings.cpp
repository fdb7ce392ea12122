#include "game/services/GameAdSettings.h"

namespace game {

std::shared_ptr<const kit::ZelvoAdSettings> GameAdSettings::Create() {
    auto settings = std::make_shared<kit::ZelvoAdSettings>();
    settings->_androidMediation = kit::MediationType::AdmobMediation;
    settings->_isUseMaxAndroid = false;
    settings->_isUseCloudXAndroid = false;
    settings->_isAdMobTestModeActive = true;
    return settings;
}

}  // namespace game
