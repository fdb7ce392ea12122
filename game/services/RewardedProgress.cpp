/*
 * Runs the win screen's progress bar and the reward panel behind it. Increase is the coroutine
 * that loads the stored count, animates one step, saves it and, on a full bar, sets the data
 * manager's pending flag and calls OfferReward to make the bar tappable. OpenRewardPanel then
 * offers two buttons, and both end in Pay, which pays only while the flag is set, clears it and
 * closes the panel. That flag is the shared state that keeps the tap, the two buttons and the
 * payment in step.
 */
#include "game/services/RewardedProgress.h"

#include <cmath>

#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"

namespace game {

// levelCount is left out because it is loaded from the preference at the start of each Increase,
// not set in the scene.
void RewardedProgress::Describe(engine::TypeBuilder<RewardedProgress>& t) {
    t.Field("levelEndText", &RewardedProgress::levelEndText)
        .Field("fillerBar", &RewardedProgress::fillerBar)
        .Field("fillerHead", &RewardedProgress::fillerHead)
        .Field("fillerFrame", &RewardedProgress::fillerFrame)
        .Field("barPanel", &RewardedProgress::barPanel)
        .Field("barHeadText", &RewardedProgress::barHeadText)
        .Field("maxLevelCount", &RewardedProgress::maxLevelCount)
        .Field("rewardPanel", &RewardedProgress::rewardPanel)
        .Field("rewardedButton", &RewardedProgress::rewardedButton)
        .Field("continueButton", &RewardedProgress::continueButton)
        .Field("rewardedButtonText", &RewardedProgress::rewardedButtonText)
        .Field("continueButtonText", &RewardedProgress::continueButtonText)
        .Field("confetti", &RewardedProgress::confetti)
        .Field("hint", &RewardedProgress::hint)
        .Field("barButton", &RewardedProgress::barButton)
        .Method("DisableBar", &RewardedProgress::DisableBar)
        .Method("OpenRewardPanel", &RewardedProgress::OpenRewardPanel)
        .Method("OnRewardedAdButtonPress", &RewardedProgress::OnRewardedAdButtonPress)
        .Method("OnContinueButtonPress", &RewardedProgress::OnContinueButtonPress)
        .Method("CloseRewardPanel", &RewardedProgress::CloseRewardPanel);
}
ENGINE_REGISTER_COMPONENT(RewardedProgress);

void RewardedProgress::IncreaseLevelCount(int value) { StartCoroutine(Increase(value)); }

void RewardedProgress::DisableBar() {
    if (engine::GameObject* panel = barPanel.tryGet()) panel->SetActive(false);
}

// Position of the head's centre, kept half a head inside each end of the frame. With a frame of
// 400, a head of 40 and 5 of 20 levels it is 360 * 0.25 + 20 = 110; it runs from 20 when empty to
// 380 when full. maxLevelCount is a divisor here and must not be zero.
float RewardedProgress::HeadX(float count) const {
    float frame = fillerFrame ? fillerFrame->sizeDelta().x : 0;
    float head = fillerHead ? fillerHead->sizeDelta().x : 0;
    return (frame - head) * (count / maxLevelCount) + head / 2;
}

void RewardedProgress::ShowCount(float count) {
    if (engine::Text* text = barHeadText.tryGet())
        text->setText(std::to_string(static_cast<int>(count)) + "/" + std::to_string(static_cast<int>(maxLevelCount)));
}

engine::Routine RewardedProgress::Increase(int value) {
    levelCount = static_cast<float>(engine::PlayerPrefs::GetInt(LevelCountKey, 0));
    // A full count stays stored until the next call, which starts a new round. A stored 20 of 20
    // becomes 0 here, so the next win shows 1/20.
    if (levelCount >= maxLevelCount) levelCount = 0;
    ShowCount(levelCount);
    if (fillerHead) fillerHead->setAnchoredPosition({HeadX(levelCount), 0});
    if (fillerBar) fillerBar->setFillAmount(levelCount / maxLevelCount);

    engine::GameObject* panel = barPanel.tryGet();
    // The pop-in plays only for a real step and is awaited, so the fill starts once the panel has
    // its full size. With a value of 0 the panel just appears.
    if (panel && value > 0) {
        panel->transform()->setLocalScale({0, 0, 0});
        panel->SetActive(true);
        engine::Tween grow = engine::DOScale(panel->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
        co_await grow;
    } else if (panel) {
        panel->SetActive(true);
    }

    // The new count is saved before the fill animation, so leaving the screen during the fill does
    // not lose the step.
    levelCount += static_cast<float>(value);
    engine::PlayerPrefs::SetInt(LevelCountKey, static_cast<int>(levelCount));
    engine::PlayerPrefs::Save();

    if (value > 0) {
        if (fillerHead) {
            // A copy for the callback, which then does not need this component to exist when the
            // tween ends.
            engine::AudioClip sound = hint;
            engine::DOScale(fillerHead, 1.25f, 0.25f).OnComplete([sound] { ExtensionMethods::PlayNow(sound, true); });
            // The head grows in a quarter of a second while it travels for one second, and shrinks
            // back on arrival. It is checked again then because it may have been destroyed on the
            // way.
            engine::DOAnchorPos(fillerHead, {HeadX(levelCount), 0}, 1).OnComplete([head = fillerHead] {
                if (head) engine::DOScale(head, 1.0f, 0.25f);
            });
        }
        if (fillerBar) {
            // Only the fill is awaited; it takes as long as the head's travel, so the number below
            // changes when both arrive.
            engine::Tween fill = engine::DOFillAmount(fillerBar, levelCount / maxLevelCount, 1);
            co_await fill;
        }
        ShowCount(levelCount);
    }

    // The flag has to be set before OfferReward, which does nothing without a pending reward.
    if (levelCount >= maxLevelCount) {
        if (DataManager* data = DataManager::instance()) data->ShouldGiveProgressBarReward = true;
        OfferReward();
    }
    // Set last and also reached with a value of 0 or with parts of the bar missing, since the win
    // screen waits for it.
    progressBarAnimationFinished = true;
}

// Without a data manager nothing counts as pending, so callers that got true may use the instance
// without another check.
bool RewardedProgress::RewardPending() {
    DataManager* data = DataManager::instance();
    return data && data->ShouldGiveProgressBarReward;
}

// The full bar invites a tap: it takes taps and pulses until the reward is paid.
void RewardedProgress::OfferReward() {
    engine::Button* button = barButton.tryGet();
    if (!button || !RewardPending()) return;
    button->interactable = true;
    // The pulse loops without end, half a second each way, until Pay kills it and restores the
    // scale.
    engine::DOScale(button->transform(), 1.06f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

// A panel that is still shrinking after CloseRewardPanel is active and so counts as open; it
// cannot be opened again until the shrink has hidden it.
bool RewardedProgress::IsRewardPanelOpen() const {
    engine::RectTransform* panel = rewardPanel.tryGet();
    return panel && panel->gameObject()->activeSelf();
}

void RewardedProgress::OpenRewardPanel() {
    engine::RectTransform* panel = rewardPanel.tryGet();
    if (!panel || IsRewardPanelOpen() || !RewardPending()) return;
    engine::Ref<engine::GameObject> shower = confetti;
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), 0.5f, [shower] {
        if (engine::GameObject* go = shower.tryGet()) go->SetActive(true);
    });
    // The amounts are written out in these texts and must be kept equal to ContinueCoins and
    // RewardedCoins.
    if (continueButtonText) Strings::SetText(continueButtonText, Strings::Format("rew_bar_popup_continue", "+25<sprite name=coin>"));
    if (rewardedButtonText) Strings::SetText(rewardedButtonText, Strings::Format("rew_bar_popup_ad_button", "+75<sprite name=coin>"));
    // Each press switches its button off, so both are switched on again for a new opening.
    for (engine::Button* b : {rewardedButton.tryGet(), continueButton.tryGet()})
        if (b) b->interactable = true;
    engine::Tweens::Kill(panel);
    panel->gameObject()->SetActive(true);
    panel->setLocalScale({0, 0, 0});
    engine::DOScale(panel, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
}

void RewardedProgress::OnContinueButtonPress() {
    engine::Button* button = continueButton.tryGet();
    if (button) button->interactable = false;
    Pay(ContinueCoins, button);
}

// Asks for the ad only when one is ready; a failed ad leaves the button off and the continue
// button in place.
void RewardedProgress::OnRewardedAdButtonPress() {
    if (!MyAdManager::IsRewardedAdReady()) return;
    engine::Button* button = rewardedButton.tryGet();
    if (button) button->interactable = false;
    // The bar may be destroyed while the ad plays. The callback then pays nothing and the pending
    // flag stays set.
    engine::Ref<RewardedProgress> self(this);
    MyAdManager::ShowRewardedAd(
        MyAdManager::AdType::c_rewarded_endscreen,
        [self](bool earned) {
            RewardedProgress* bar = self.tryGet();
            if (!earned || !bar) return;
            FirebaseController::LogFirebaseEvent("c_progressin_rewarded");
            bar->Pay(RewardedCoins, bar->rewardedButton.tryGet());
        },
        "progress_in");
}

// The coins go on their way and into the save before the pending reward is cleared, so an
// end of the game in between pays the reward again rather than never.
void RewardedProgress::Pay(int coins, engine::Button* from) {
    // A second payment finds the flag cleared and adds no coins; the bar is still reset and the
    // panel still closed. Without a button the coins start from the bar's own position.
    if (RewardPending()) {
        CommonCoinAnimator::Reward(coins, from ? from->transform()->position() : transform()->position());
        DataManager::instance()->ShouldGiveProgressBarReward = false;
        engine::PlayerPrefs::Save();
    }
    if (engine::Button* opener = barButton.tryGet()) {
        opener->interactable = false;
        // The endless pulse is stopped first, or it would go on changing the scale that is reset
        // next.
        engine::Tweens::Kill(opener->transform());
        opener->transform()->setLocalScale({1, 1, 1});
    }
    CloseRewardPanel();
}

void RewardedProgress::CloseRewardPanel() {
    if (engine::GameObject* go = confetti.tryGet()) go->SetActive(false);
    engine::RectTransform* panel = rewardPanel.tryGet();
    if (!panel) return;
    engine::Tweens::Kill(panel);
    engine::Ref<engine::GameObject> go(panel->gameObject());
    // The object is hidden only after the shrink, through a reference that is checked because the
    // panel may be gone by then.
    engine::DOScale(panel, 0.0f, PopSeconds / 2).SetEase(engine::Ease::InBack).OnComplete([go] {
        if (engine::GameObject* g = go.tryGet()) g->SetActive(false);
    });
}

}  // namespace game
