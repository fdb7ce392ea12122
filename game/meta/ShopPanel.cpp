#include "game/meta/ShopPanel.h"

#include "game/services/PopupRewarded.h"

namespace game {

void ShopPanel::TryOpenCloseRewardedPopup(std::string_view returningSceneName) {
    if (returningSceneName == "Pets") return;
    if (!rewardedWatchedThisSession) PopupRewarded::Open();
    else rewardedWatchedThisSession = false;
}

void ShopPanel::Awake() {
    if (OpensOnCreation()) isShopOpened = true;
}

void ShopPanel::OnEnable() { rewardedWatchedThisSession = false; }

void ShopPanel::Describe(engine::TypeBuilder<ShopPanel>&) {}

ENGINE_REGISTER_COMPONENT(ShopPanel);

void ShopPanel::ResetForTests() { isShopOpened = rewardedWatchedThisSession = false; }

}  // namespace game
