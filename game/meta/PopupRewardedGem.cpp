/*
 * Shows and hides an offer panel and turns a watched ad into gems. Watch gives the ad manager a
 * callback, which closes the popup, raises and saves the balance and then plays the burst. The
 * static isOpen follows Open, Close and the object's end, so it can be read without an instance.
 */
#include "game/meta/PopupRewardedGem.h"

#include "game/core/audio/AudioManager.h"
#include "game/services/CoreAccess.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"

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

void PopupRewardedGem::OnDestroy() { isOpen = false; }

// Asks for an ad only when one is ready; otherwise the network check shows its notice when
// the device is offline, and nothing else happens.
void PopupRewardedGem::Watch() {
    AudioManager::PlayButton();
    if (!MyAdManager::IsRewardedAdReady()) {
        NetworkPopup::Instance().CheckConnection(true);
        return;
    }
    engine::Ref<PopupRewardedGem> self(this);
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_shopclose, [self](bool watched) {
        if (!watched) return;
        if (self) self->Close();
        // The gems are paid even when the popup was destroyed during the ad; only closing it and
        // the burst need it alive.
        PlayerData& player = CoreAccess::playerData();
        player.SetGems(player.Gems() + RewardGems);
        CoreAccess::SavePlayerData();
        if (!self) return;
        if (CoinAnimator* anim = self->gemAnim.tryGet()) anim->AnimateCoin({});
    });
}

}  // namespace game
