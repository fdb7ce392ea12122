/*
 * Requests "StartingScene" asynchronously from Start; it has no fields to register, so Describe is
 * empty.
 */
#include "game/services/SplashScreen.h"

#include "engine/core/SceneManager.h"

namespace game {

void SplashScreen::Describe(engine::TypeBuilder<SplashScreen>&) {}
ENGINE_REGISTER_COMPONENT(SplashScreen);

void SplashScreen::Start() { engine::SceneManager::LoadSceneAsync("StartingScene"); }

}  // namespace game
