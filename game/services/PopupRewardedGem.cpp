/*
 * Shows a panel that trades a rewarded ad for gems. Watch starts the ad, and its callback credits
 * and saves the gems before it touches the popup again.
 */
#include "game/services/PopupRewardedGem.h"

#include "game/core/audio/AudioManager.h"
#include "game/services/CoreAccess.h"
#include "game/services/MyAdManager.h"

namespace game {

void PopupRewardedGem::Describe(engine::TypeBuilder<PopupRewardedGem>& t) {
    t.Field("panel", &PopupRewardedGem::panel)
        .Field("gemAnim", &PopupRewardedGem::gemAnim)
        .Method("Watch", &PopupRewardedGem::Watch)
        .Method("Close", &PopupRewardedGem::Close);
}
ENGINE_REGISTER_COMPONENT(PopupRewardedGem);

void PopupRewardedGem::Open() {
    panel->SetActive(true);
    isOpen = true;
}

void PopupRewardedGem::Close() {
    if (engine::GameObject* p = panel.tryGet()) p->SetActive(false);
    isOpen = false;
}

// The flag is static and outlives the component, so it would stay true if the popup were destroyed
// while open.
void PopupRewardedGem::OnDestroy() { isOpen = false; }

void PopupRewardedGem::Watch() {
    AudioManager::PlayButton();
    engine::Ref<PopupRewardedGem> self(this);
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_buy_pet, [self](bool watched) {
        if (!watched) return;
        PlayerData& player = CoreAccess::playerData();
        player.SetGems(player.Gems() + RewardGems);
        CoreAccess::SavePlayerData();
        // Checked after saving, so the player keeps the gems even if the popup vanished during the
        // ad; only the animation and the closing are skipped.
        if (!self) return;
        if (CoinAnimator* anim = self->gemAnim.tryGet()) anim->AnimateCoin({});
        self->Close();
    });
}

}  // namespace game
