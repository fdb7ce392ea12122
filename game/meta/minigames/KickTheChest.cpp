/*
 * Drives the cycle of kicks. A rewarded play starts Gamble, which puts the buttons away, counts
 * the kick and plays the chest's animation; SelectRandomReward then stores the prize in the shared
 * reward field. Once the prize has been given, OnRewardGivenEvent leads to OnRewardGiven, which
 * brings the buttons back for another kick or, after the fifth, shows the continue button.
 */
#include "game/meta/minigames/KickTheChest.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/meta/minigames/MiniGameButtons.h"

namespace game {

using R = MiniGamesRewards::Rewards;

void KickTheChest::Describe(engine::TypeBuilder<KickTheChest>& t) {
    t.Base<MiniGameCore>()
        .Field("rewards", &KickTheChest::rewards)
        .Field("chestAnimator", &KickTheChest::chestAnimator)
        .Field("kickButton", &KickTheChest::kickButton)
        .Field("skipButtom", &KickTheChest::skipButtom)
        .Field("continueButton", &KickTheChest::continueButton)
        .Field("kickSound", &KickTheChest::kickSound)
        .Method("PlayKickSound", &KickTheChest::PlayKickSound)
        .Method("Continue", &KickTheChest::Continue);
}
ENGINE_REGISTER_COMPONENT(KickTheChest);

namespace {

void Wonder() {
    if (!LioraAnim::instance()) return;
    LioraAnim::PlayAnim_(LioraAnim::Anim::wondering);
    LioraAnim::PlayFace_(LioraAnim::AnimFace::surat_sasirma2);
}

}  // namespace

void KickTheChest::Start() {
    // The scene binds skipButtom while the code below works on the inherited skipButton, so this
    // copy has to come first.
    skipButton = skipButtom;
    PrepareSkipButton();
    Wonder();
    engine::Ref<KickTheChest> self(this);
    for (auto* b : {skipButton.tryGet(), continueButton.tryGet()})
        if (b) b->onClick.AddListener([self] {
            if (self) self->RaiseNextScene();
        });
    if (kickButton) {
        kickButton->onClick.AddListener([self] {
            if (self) self->RunRewardedPlay([self] { self->StartCoroutine(self->Gamble()); });
        });
        // Read before the bounce starts, so the value is the resting scale to which OnRewardGiven
        // later returns the button.
        tempKickButtonScale = kickButton->transform()->localScale();
        kickButtonBounceSequence = MiniGameButtons::Bounce(kickButton->transform());
    }
    OnRewardGivenEvent.AddListener([self] {
        if (self) self->OnRewardGiven();
    });
}

engine::Routine KickTheChest::Gamble() {
    kickButtonBounceSequence.Kill();
    for (auto* b : {kickButton.tryGet(), skipButton.tryGet()}) {
        if (!b) continue;
        b->interactable = false;
        // OnRewardGiven makes the buttons clickable while they are still growing back, so a quick
        // click would otherwise leave two tweens working on the same scale.
        engine::Tweens::Kill(b->transform());
        engine::DOScale(b->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack, 3);
    }
    ++rewardCount;
    co_await engine::WaitForSeconds(0.5f);
    // The sound falls 0.35 s into the kick animation, which is 0.85 s after Gamble began.
    Invoke("PlayKickSound", 0.35f);
    if (LioraAnim::instance()) {
        LioraAnim::PlayAnim_(LioraAnim::Anim::kick);
        LioraAnim::PlayFace_(LioraAnim::AnimFace::sasirma);
    }
    // The count already includes this kick: 1 to 4 play "ChestKicked", 5 plays "ChestOpened".
    if (chestAnimator) chestAnimator->Play(rewardCount > 4 ? "ChestOpened" : "ChestKicked", 0, 0);
}

R KickTheChest::SelectRandomReward() {
    // None is stored as well as returned, so the prize of an earlier kick cannot be paid again.
    if (rewards.empty()) return reward = R::None;
    int idx = MiniGamesRewards::GetRandomWeight(MiniGamesRewards::WeightsOf(rewards));
    reward = rewards[idx].reward;
    // Erasing comes after the prize is copied out. If Coin100 is drawn at index 2 of three
    // entries, the next draw weighs only the remaining two.
    if (reward == R::Coin100) rewards.erase(rewards.begin() + idx);
    return reward;
}

void KickTheChest::OnRewardGiven() {
    engine::Ref<KickTheChest> self(this);
    if (rewardCount < 5) {
        for (auto* b : {kickButton.tryGet(), skipButton.tryGet()})
            if (b) b->interactable = true;
        if (kickButton) {
            engine::Ref<engine::Transform> t(kickButton->transform());
            // The bounce restarts only when the growth is complete, so it begins from the full
            // scale.
            engine::DOScale(t, tempKickButtonScale.x, 0.5f).SetEase(engine::Ease::OutBack, 3).OnComplete([self, t] {
                if (self && t) self->kickButtonBounceSequence = MiniGameButtons::Bounce(t.get());
            });
        }
        if (skipButton) engine::DOScale(skipButton->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack, 3);
    } else {
        if (continueButton) engine::DOScale(continueButton->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 3);
        if (skipButton) engine::DOScale(skipButton->transform(), 0.0f, 0.35f).SetEase(engine::Ease::InBack, 3);
    }
    Wonder();
}

}  // namespace game
