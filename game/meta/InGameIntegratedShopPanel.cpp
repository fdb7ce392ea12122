/*
 * Runs the shop overlay inside a level. EnableShopPanel takes a pause token and activates the
 * object, whose enable handling marks the shop as opened; DisableShopPanel hands the token back,
 * hides the panel and runs the leave rule if the mark is set. OpenInLevel reaches a shop through a
 * replaceable static hook.
 */
#include "game/meta/InGameIntegratedShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/PauseRequests.h"

namespace game {

void InGameIntegratedShopPanel::EnableShopPanel() {
    // pause_ has room for one token, so a second opening takes no other; the first would be
    // overwritten and could not be handed back.
    if (pause_ == PauseRequests::None) pause_ = PauseRequests::Pause();
    transform()->setLocalScale({0, 0, 0});
    if (engine::Canvas* own = canvas.tryGet()) own->setEnabled(true);
    gameObject()->SetActive(true);  // runs the enable handling
    // Ends a pop still running from an earlier opening, so that two tweens do not drive the same
    // scale.
    engine::Tweens::Kill(transform());
    engine::DOScale(transform(), 1.0f, PopSeconds).SetEase(engine::Ease::OutBack, PopOvershoot).SetUpdate(true);
}

void InGameIntegratedShopPanel::DisableShopPanel() {
    PauseRequests::Resume(pause_);
    if (engine::Canvas* own = canvas.tryGet()) own->setEnabled(false);
    engine::Tweens::Kill(transform());
    gameObject()->SetActive(false);
    transform()->setLocalScale({0, 0, 0});
    // The mark is cleared before the rule runs, so a second close without a new opening skips it.
    if (isShopOpened) {
        isShopOpened = false;
        TryOpenCloseRewardedPopup(engine::SceneManager::GetActiveScene().name());
    }
}

std::function<void()>& InGameIntegratedShopPanel::openInLevel() {
    static std::function<void()> open;
    return open;
}

void InGameIntegratedShopPanel::OpenInLevel() {
    // Calling an empty std::function throws, so with no hook installed this does nothing.
    if (const auto& open = openInLevel()) open();
}

void InGameIntegratedShopPanel::OnEnable() {
    ShopPanel::OnEnable();
    isShopOpened = true;
    // Each opening makes the rewarded button usable again, whatever the last one left.
    if (engine::Button* rewarded = rewardedButton.tryGet()) rewarded->interactable = true;
}

void InGameIntegratedShopPanel::Start() {
    ShopPanel::Start();
    engine::Ref<InGameIntegratedShopPanel> self(this);
    if (engine::Button* back = backButton.tryGet()) back->onClick.AddListener([self] {
            AudioManager::PlayButton();
            if (InGameIntegratedShopPanel* panel = self.tryGet()) panel->DisableShopPanel();
        });
}

// A level left while its shop is open must not stay paused.
void InGameIntegratedShopPanel::OnDestroy() { PauseRequests::Resume(pause_); }

void InGameIntegratedShopPanel::Describe(engine::TypeBuilder<InGameIntegratedShopPanel>& t) {
    t.Base<ShopPanel>()
        .Field("canvas", &InGameIntegratedShopPanel::canvas)
        .Field("backButton", &InGameIntegratedShopPanel::backButton)
        .Field("rewardedButton", &InGameIntegratedShopPanel::rewardedButton)
        .Method("EnableShopPanel", &InGameIntegratedShopPanel::EnableShopPanel)
        .Method("DisableShopPanel", &InGameIntegratedShopPanel::DisableShopPanel);
}

ENGINE_REGISTER_COMPONENT(InGameIntegratedShopPanel);

}  // namespace game
