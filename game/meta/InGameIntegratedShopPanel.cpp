#include "game/meta/InGameIntegratedShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void InGameIntegratedShopPanel::EnableShopPanel() {
    engine::Time::setTimeScale(0);
    transform()->setLocalScale({0, 0, 0});
    gameObject()->SetActive(true);  // runs the enable handling
    transform()->setLocalScale({1, 1, 1});
}

void InGameIntegratedShopPanel::DisableShopPanel() {
    engine::Time::setTimeScale(1);
    gameObject()->SetActive(false);
    transform()->setLocalScale({0, 0, 0});
    if (isShopOpened) {
        isShopOpened = false;
        TryOpenCloseRewardedPopup(engine::SceneManager::GetActiveScene().name());
    }
}

void InGameIntegratedShopPanel::OnEnable() {
    ShopPanel::OnEnable();
    isShopOpened = true;
}

// A level left while its shop is open must not stay paused.
void InGameIntegratedShopPanel::OnDestroy() { engine::Time::setTimeScale(1); }

void InGameIntegratedShopPanel::Describe(engine::TypeBuilder<InGameIntegratedShopPanel>& t) {
    t.Method("EnableShopPanel", &InGameIntegratedShopPanel::EnableShopPanel)
        .Method("DisableShopPanel", &InGameIntegratedShopPanel::DisableShopPanel);
}

ENGINE_REGISTER_COMPONENT(InGameIntegratedShopPanel);

}  // namespace game
