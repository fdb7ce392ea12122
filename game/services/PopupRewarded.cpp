/*
 * Offers a coin reward for watching an ad, through one popup object that survives scene changes.
 * Open finds or creates the instance and Show reveals it and takes a pause token; Close hides it
 * and gives the token back. Watch starts the ad, and its callback leads to OnWatched, which closes
 * the popup and pays the reward. The open flag and the token are static, so Close can lift the
 * pause even when the instance is gone.
 */
#include "game/services/PopupRewarded.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/PauseRequests.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "game/core/util/SingleInstance.h"
#include "game/core/text/AmountLabel.h"

namespace game {

void PopupRewarded::Describe(engine::TypeBuilder<PopupRewarded>& t) {
    t.Field("bg", &PopupRewarded::bg)
        .Field("button", &PopupRewarded::button)
        .Field("closeButton", &PopupRewarded::closeButton)
        .Field("rewardAmountText", &PopupRewarded::rewardAmountText)
        .Method("Watch", &PopupRewarded::Watch);
}
ENGINE_REGISTER_COMPONENT(PopupRewarded);

PopupRewarded* PopupRewarded::instance() { return SingleInstance<PopupRewarded>::Get(); }

void PopupRewarded::Awake() {
    // A second copy stops here: it gets no listeners and is not kept across scenes.
    if (!SingleInstance<PopupRewarded>::Claim(this)) return;
    engine::DontDestroyOnLoad(gameObject());
    if (engine::GameObject* root = bg.tryGet()) root->SetActive(false);
    engine::Ref<PopupRewarded> self(this);
    // The listener holds a reference that is checked on each click, so a click after the popup is
    // destroyed does nothing.
    if (engine::Button* watch = button.tryGet()) watch->onClick.AddListener([self] {
        if (PopupRewarded* popup = self.tryGet()) popup->Watch();
    });
    if (engine::Button* close = closeButton.tryGet()) close->onClick.AddListener([] { PopupRewarded::Close(); });
}

void PopupRewarded::Open() {
    PopupRewarded* popup = instance();
    if (!popup) {
        if (!engine::Prefabs::Exists(PrefabName)) {
            engine::Log::Warning("PopupRewarded: the popup's prefab is missing");
            return;
        }
        engine::Prefabs::Instantiate(PrefabName);
        // Works because Awake of the new object claims the single-instance slot. If nothing
        // claimed it, Open gives up quietly.
        popup = instance();
        if (!popup) return;
    }
    popup->Show();
}

void PopupRewarded::Show() {
    if (engine::GameObject* root = bg.tryGet()) {
        root->SetActive(true);
        // Moved to the end of its siblings so that it is drawn above them.
        root->transform()->SetAsLastSibling();
    }
    if (engine::Text* amount = rewardAmountText.tryGet())
        amount->setText(AmountLabel(FirebaseController::GetGivingBulbAmountForRewardedAd()));
    // Opened again while open, it keeps the time scale it found the first time.
    if (isOpen) return;
    isOpen = true;
    // Taken once per opening, thanks to the check above. A second token would overwrite the first,
    // which could then no longer be resumed.
    pause_ = PauseRequests::Pause();
    lastTimeScale = PauseRequests::SavedTimeScale();
}

void PopupRewarded::Close() {
    // Makes repeated calls harmless: the close button, the Escape key and OnDestroy can all end up
    // here, and the token is resumed once.
    if (!isOpen) return;
    isOpen = false;
    PauseRequests::Resume(pause_);
    if (PopupRewarded* popup = instance())
        if (engine::GameObject* root = popup->bg.tryGet()) root->SetActive(false);
}

void PopupRewarded::Watch() {
    AudioManager::PlayButton();
    // Without a ready ad the popup stays open. The notice appears only when the device is offline;
    // with a connection the tap has no further visible effect.
    if (!MyAdManager::IsRewardedAdReady()) {
        NetworkPopup::Instance().CheckConnection(true);
        return;
    }
    engine::Ref<PopupRewarded> self(this);
    // The result arrives through a callback, by which time the popup may have been destroyed, so
    // the reference is checked again.
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_shopclose, [self](bool watched) {
        if (PopupRewarded* popup = self.tryGet()) popup->OnWatched(watched);
    });
}

void PopupRewarded::OnWatched(bool watched) {
    // An ad that was not watched to its reward leaves the popup open for another try.
    if (!watched) return;
    // Closing first gives back this popup's pause before the coin animation starts.
    Close();
    int amount = FirebaseController::GetGivingBulbAmountForRewardedAd();
    // The coins start from the watch button, or from the popup itself when no button is set.
    CommonCoinAnimator::Reward(amount, button ? button->transform()->position() : transform()->position());
}

void PopupRewarded::Update() {
    if (isOpen && SingleInstance<PopupRewarded>::Is(this) && engine::Input::GetKeyUp(engine::KeyCode::Escape)) Close();
}

void PopupRewarded::OnDestroy() {
    // The game is never left paused by a popup that is gone.
    if (SingleInstance<PopupRewarded>::Is(this)) Close();
}

void PopupRewarded::ResetForTests() {
    isOpen = false;
    lastTimeScale = 1;
    pause_ = PauseRequests::None;
    SingleInstance<PopupRewarded>::Clear();
}

}  // namespace game
