/*
 * Connects the game's services to the engine, the kit and the player data before a scene exists.
 * Work that has to wait for a scene is put into a one-time listener, the rest is done at once, and
 * the added hooks run at the end, when everything above them is in place.
 */
#include "game/services/ServicesStartup.h"

#include "engine/core/SceneManager.h"
#include "game/core/save/PlayerData.h"
#include "game/services/AchievementEventHandler.h"
#include "game/services/FacebookSignInService.h"
#include "game/services/FirebaseController.h"
#include "game/services/GoogleSignInService.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/MyInternetCheckManager.h"
#include "game/services/PrivacyRightsPopup.h"
#include "game/services/ZelvoAdServiceConfigBehaviour.h"

namespace game {
namespace {

// The sign-in providers' services are made once the first scene has loaded, and then live on.
void CreateSignInServicesAfterFirstScene() {
    // The listener needs its own id to remove itself, but the id is known only after it has been
    // added, so both sides share this cell.
    auto id = std::make_shared<engine::Event<engine::Scene, engine::LoadSceneMode>::Id>();
    *id = engine::SceneManager::sceneLoaded().AddListener([id](engine::Scene, engine::LoadSceneMode) {
        // Removed first, so later scene loads do not start the sign-in services again.
        engine::SceneManager::sceneLoaded().RemoveListener(*id);
        GoogleSignInService::Init();
        FacebookSignInService::Init();
    });
}

}  // namespace

void ServicesStartup::BeforeFirstScene() {
    CreateSignInServicesAfterFirstScene();
    MyInternetCheckManager::ResetAtLoad();
    FirebaseController::BindToZelvoFirebase();
    ZelvoAdServiceConfigBehaviour::Register();
    PrivacyRightsPopup::RegisterDeleteGameData();
    // These are assignments, so a repeated call replaces the hooks and does not stack them.
    PlayerData::Hooks::coinsSpent = [](int32_t amount) { LevelAnalytics::CoinsSpent(amount); };
    PlayerData::Hooks::coinsEarned = [](int32_t amount) { AchievementEventHandler::OnCoinsEarned(amount); };
    PlayerData::Hooks::hintUsed = [] { AchievementEventHandler::OnHintUsed(); };
    for (const auto& hook : beforeFirstSceneHooks()) hook();
}

// The list is created on first use, so other files' static initialisers can add to it.
std::vector<std::function<void()>>& ServicesStartup::beforeFirstSceneHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace game
