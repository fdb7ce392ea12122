/*
 * Shows the reward popup and pays it out through one of two buttons. OnEnable opens it through
 * GiveReward, which only displays, and binds the buttons; both presses end in Pay, the ad button
 * by way of the ad's callback. Pay sends the coins and then calls CloseRewardPanel, which clears
 * the pending flag and hides the panel. As long as that flag stands, enabling the popup on the
 * home screen shows it again.
 */
#include "game/meta/RewardPopUpController.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"

namespace game {

void RewardPopUpController::Describe(engine::TypeBuilder<RewardPopUpController>& t) {
    t.Field("rewardPanel", &RewardPopUpController::rewardPanel)
        .Field("rewardContinueText", &RewardPopUpController::rewardContinueText)
        .Field("rewardMakeItText", &RewardPopUpController::rewardMakeItText)
        .Field("lioraWuhuhu", &RewardPopUpController::lioraWuhuhu)
        .Field("win", &RewardPopUpController::win)
        .Field("confetti", &RewardPopUpController::confetti)
        .Field("rewardedButton", &RewardPopUpController::rewardedButton)
        .Field("continueButton", &RewardPopUpController::continueButton)
        .Method("GiveReward", &RewardPopUpController::GiveReward)
        .Method("CloseRewardPanel", &RewardPopUpController::CloseRewardPanel);
}
ENGINE_REGISTER_COMPONENT(RewardPopUpController);

void RewardPopUpController::OnEnable() {
    DataManager* data = DataManager::instance();
    if (engine::SceneManager::GetActiveScene().name() == "Home" && data && data->ShouldGiveProgressBarReward) GiveReward();
    engine::Ref<RewardPopUpController> self(this);
    if (engine::Button* b = rewardedButton.tryGet()) {
        // OnEnable runs each time the popup is enabled; without this the listeners would pile up,
        // and after two enables one tap would pay 2 x 25 coins.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (RewardPopUpController* popup = self.tryGet()) popup->OnRewardedAdButtonPress();
        });
    }
    if (engine::Button* b = continueButton.tryGet()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (RewardPopUpController* popup = self.tryGet()) popup->OnContinueButtonPress();
        });
    }
}

void RewardPopUpController::GiveReward() {
    // Held by a Ref of its own, as the confetti may be destroyed within the half second.
    engine::Ref<engine::GameObject> shower = confetti;
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), 0.5f, [shower] {
        if (engine::GameObject* go = shower.tryGet()) go->SetActive(true);
    });
    ExtensionMethods::PlayNow(win, false);
    ExtensionMethods::PlayNow(lioraWuhuhu, false);
    PlayPanel("PopUp", true);
    // The amounts in both texts are written out here and not taken from ContinueCoins and
    // RewardedCoins, so a change has to be made in both places.
    if (rewardContinueText) Strings::SetText(rewardContinueText, Strings::Format("rew_bar_popup_continue", "+25<sprite name=coin>"));
    if (rewardMakeItText) Strings::SetText(rewardMakeItText, Strings::Format("rew_bar_popup_ad_button", "+75<sprite name=coin>"));
}

void RewardPopUpController::OnContinueButtonPress() {
    engine::Button* button = continueButton.tryGet();
    if (button) button->interactable = false;
    Pay(ContinueCoins, button);
}

void RewardPopUpController::OnRewardedAdButtonPress() {
    // Without a ready ad the press changes nothing, and the button stays usable.
    if (!MyAdManager::IsRewardedAdReady()) return;
    engine::Button* button = rewardedButton.tryGet();
    if (button) button->interactable = false;
    engine::Ref<RewardPopUpController> self(this);
    MyAdManager::ShowRewardedAd(
        MyAdManager::AdType::c_rewarded_endscreen,
        [self](bool earned) {
            RewardPopUpController* popup = self.tryGet();
            // An ad that was not earned pays nothing and leaves the pending reward in place.
            if (!earned || !popup) return;
            FirebaseController::LogFirebaseEvent("c_progressin_rewarded");
            popup->Pay(RewardedCoins, popup->rewardedButton.tryGet());
        },
        "progress_in");
}

// The coins go on their way and into the save before the pending reward is cleared, so an
// end of the game in between pays the reward again rather than never.
void RewardPopUpController::Pay(int coins, engine::Button* from) {
    CommonCoinAnimator::Reward(coins, from ? from->transform()->position() : transform()->position());
    CloseRewardPanel();
}

// Called on its own, this drops the pending reward without paying it, so the payment has to come
// first, as in Pay.
void RewardPopUpController::CloseRewardPanel() {
    if (engine::GameObject* go = confetti.tryGet()) go->SetActive(false);
    if (DataManager* data = DataManager::instance()) data->ShouldGiveProgressBarReward = false;
    engine::PlayerPrefs::Save();
    PlayPanel("PopDown", false);
}

// With an animator the panel plays its state; without one it pops in and out by scale.
void RewardPopUpController::PlayPanel(const char* state, bool show) {
    engine::RectTransform* panel = rewardPanel.tryGet();
    if (!panel) return;
    // Done ahead of both branches, since neither an animator state nor a scale tween would be seen
    // on an inactive panel.
    if (show) panel->gameObject()->SetActive(true);
    if (engine::Animator* animator = panel->gameObject()->GetComponent<engine::Animator>()) {
        animator->Play(state);
        return;
    }
    // A hide still running would switch the panel off at its end, even after a new show.
    engine::Tweens::Kill(panel);
    if (show) {
        panel->setLocalScale({0, 0, 0});
        engine::DOScale(panel, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
        return;
    }
    engine::Ref<engine::GameObject> go(panel->gameObject());
    // Hiding takes half the time, 0.25 seconds, and the panel is switched off only at the end so
    // that the shrinking is seen.
    engine::DOScale(panel, 0.0f, PopSeconds / 2).SetEase(engine::Ease::InBack).OnComplete([go] {
        if (engine::GameObject* g = go.tryGet()) g->SetActive(false);
    });
}

}  // namespace game
