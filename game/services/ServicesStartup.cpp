#include "game/services/ServicesStartup.h"

#include "game/core/save/PlayerData.h"
#include "game/services/AchievementEventHandler.h"
#include "game/services/FirebaseController.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/MyInternetCheckManager.h"
#include "game/services/PrivacyRightsPopup.h"
#include "game/services/ZelvoAdServiceConfigBehaviour.h"

namespace game {

void ServicesStartup::BeforeFirstScene() {
    MyInternetCheckManager::ResetAtLoad();
    FirebaseController::BindToZelvoFirebase();
    ZelvoAdServiceConfigBehaviour::Register();
    PrivacyRightsPopup::RegisterDeleteGameData();
    PlayerData::Hooks::coinsSpent = [](int32_t amount) { LevelAnalytics::CoinsSpent(amount); };
    PlayerData::Hooks::coinsEarned = [](int32_t amount) { AchievementEventHandler::OnCoinsEarned(amount); };
    PlayerData::Hooks::hintUsed = [] { AchievementEventHandler::OnHintUsed(); };
}

}  // namespace game
