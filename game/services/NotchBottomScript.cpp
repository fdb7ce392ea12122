#include "game/services/NotchBottomScript.h"

#include "game/services/MyAdManager.h"

namespace game {

void NotchBottomScript::OnSceneLoadedStatic(engine::Scene, engine::LoadSceneMode) {
    if (!MyAdManager::BannerMustBeOff()) MyAdManager::ShowBanner();
}

void NotchBottomScript::Awake() { notSingletonInstance = engine::Ref<NotchBottomScript>(this); }

void NotchBottomScript::OnEnable() { MyAdManager::HideBanner(); }

void NotchBottomScript::Describe(engine::TypeBuilder<NotchBottomScript>&) {}

ENGINE_REGISTER_COMPONENT(NotchBottomScript);

}  // namespace game
