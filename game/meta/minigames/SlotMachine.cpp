/*
 * Drives one pull as a coroutine and pays its result. Gamble locks the buttons, fixes a target
 * prize, works the handle and starts the reels, then waits on machinesGambling. Each reel updates
 * that flag as it settles, and the last one calls CheckResults, which pays by the symbols on the
 * reels and not by the target; the target only steers the reels. OnRewardGivenEvent closes the
 * round through OnRewardGiven, which brings back the buttons and the random lights.
 */
#include "game/meta/minigames/SlotMachine.h"

#include <array>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/AnimatorExtensions.h"
#include "game/meta/minigames/MiniGameButtons.h"

namespace game {

using R = MiniGamesRewards::Rewards;

void SlotMachine::Describe(engine::TypeBuilder<SlotMachine>& t) {
    t.Base<MiniGameCore>()
        .Field("gemSprite", &SlotMachine::gemSprite)
        .Field("coalSprite", &SlotMachine::coalSprite)
        .Field("bulbSprite", &SlotMachine::bulbSprite)
        .Field("bulbBundleSprite", &SlotMachine::bulbBundleSprite)
        .Field("vergrootglasSprite", &SlotMachine::vergrootglasSprite)
        .Field("miniGamesRewards", &SlotMachine::miniGamesRewards)
        .Field("pullButton", &SlotMachine::pullButton)
        .Field("leftSlotGroup", &SlotMachine::leftSlotGroup)
        .Field("centerSlotGroup", &SlotMachine::centerSlotGroup)
        .Field("rightSlotGroup", &SlotMachine::rightSlotGroup)
        .Field("handleAnimator", &SlotMachine::handleAnimator)
        .Field("slotLights", &SlotMachine::slotLights)
        .Field("targetReward", &SlotMachine::targetReward)
        .Field("testMode", &SlotMachine::testMode)
        .Field("rewards", &SlotMachine::rewards)
        .Method("Continue", &SlotMachine::Continue);
}
ENGINE_REGISTER_COMPONENT(SlotMachine);

const engine::Sprite& SlotMachine::SpriteOf(Items item) const {
    switch (item) {
        case Items::gem: return gemSprite;
        case Items::coal: return coalSprite;
        case Items::bulb: return bulbSprite;
        case Items::bulbBundle: return bulbBundleSprite;
        default: return vergrootglasSprite;
    }
}

void SlotMachine::Start() {
    PrepareSkipButton();
    engine::Ref<SlotMachine> self(this);
    OnRewardGivenEvent.AddListener([self] {
        if (self) self->OnRewardGiven();
    });
    // Gamble waits for the handle by this time, so it follows the clip's real length; if the clip
    // isn't found, the preset 0.5 s stays.
    if (const engine::AnimationClip* clip = AnimatorExtensions::FindAnimation(handleAnimator, "SlotMachineHandle"))
        handleAnimationTime = static_cast<float>(clip->length);
    if (pullButton) {
        playButtonBounceSequence = MiniGameButtons::Bounce(pullButton->transform());
        pullButton->onClick.AddListener([self] {
            if (self) self->RunRewardedPlay([self] { self->StartCoroutine(self->Gamble()); });
        });
    }
    if (skipButton) skipButton->onClick.AddListener([self] {
        if (self) self->RaiseNextScene();
    });
}

// Each named case is a prize that PrizeOf pays for three of that symbol: Coin10 aims at coal, and
// three coals pay Coin10. The two tables must therefore change together. Coin75 and the prizes
// without a triple of their own aim at bulbs.
SlotMachine::Items SlotMachine::GetItemTypeOfReward(R reward) {
    switch (reward) {
        case R::Coin10: return Items::coal;
        case R::Coin150: return Items::bulbBundle;
        case R::Sale25: return Items::vergrootglas;
        case R::Gem100: return Items::gem;
        default: return Items::bulb;
    }
}

engine::Routine SlotMachine::Gamble() {
    for (auto* b : {pullButton.tryGet(), skipButton.tryGet()}) {
        if (!b) continue;
        b->interactable = false;
        engine::Tweens::Kill(b->transform());
    }
    playButtonBounceSequence.Kill();
    if (skipButton) engine::DOScale(skipButton->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack, 3);
    if (slotLights) slotLights->ChangeLightsMode(SpinLights::LightMode::Spinning);
    // In test mode, or with no weights set, the targetReward set beforehand stands.
    if (!testMode && !rewards.empty())
        targetReward = rewards[MiniGamesRewards::GetRandomWeight(MiniGamesRewards::WeightsOf(rewards))].reward;
    int target = static_cast<int>(GetItemTypeOfReward(targetReward));
    if (pullButton) engine::DOScale(pullButton->transform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack, 3);
    if (skipButton) engine::DOScale(skipButton->transform(), 0.0f, 0.35f).SetEase(engine::Ease::InBack, 3);
    // Set before the reels start, because the WaitUntil below would otherwise pass at once.
    machinesGambling = true;
    if (handleAnimator) handleAnimator->Play("operate", 0, 0);
    co_await engine::WaitForSeconds(handleAnimationTime);
    for (auto* reel : {leftSlotGroup.tryGet(), centerSlotGroup.tryGet(), rightSlotGroup.tryGet()})
        if (reel) reel->Gamble(target);
    // The last reel to settle clears the flag and calls CheckResults in the same step, so the
    // handle goes back after the result has been read.
    auto stopped = [this] { return !machinesGambling; };
    co_await engine::WaitUntil(stopped);
    if (handleAnimator) handleAnimator->Play("back", 0, 0);
    co_await engine::WaitForSeconds(handleAnimationTime);
    if (pullButton) pullButton->interactable = true;
}

// Empty reel slots are skipped, so a machine with one reel missing can still finish its round.
bool SlotMachine::AreSlotsGambling() const {
    for (auto* reel : {leftSlotGroup.tryGet(), centerSlotGroup.tryGet(), rightSlotGroup.tryGet()})
        if (reel && reel->gambling) return true;
    return false;
}

// The order of the tests is the rule: triples, then pairs, then single symbols, and the first
// match wins. Two bulbs and a gem pay Coin25, not Gem25. Two coals and a gem pay Gem25, since coal
// counts only as a triple. One vergrootglas with two coals pays nothing. The array is indexed by
// the number of the symbol, so a new symbol needs a larger array.
R SlotMachine::PrizeOf(Items a, Items b, Items c) {
    std::array<int, 5> count{};
    for (Items i : {a, b, c}) ++count[static_cast<int>(i)];
    auto n = [&](Items i) { return count[static_cast<int>(i)]; };
    if (n(Items::bulb) == 3) return R::Coin75;
    if (n(Items::bulbBundle) == 3) return R::Coin150;
    if (n(Items::gem) == 3) return R::Gem100;
    if (n(Items::vergrootglas) == 3) return R::Sale25;
    if (n(Items::coal) == 3) return R::Coin10;
    if (n(Items::bulb) == 2) return R::Coin25;
    if (n(Items::bulbBundle) == 2) return R::Coin50;
    if (n(Items::gem) == 2) return R::Gem50;
    if (n(Items::vergrootglas) == 2) return R::Sale10;
    if (n(Items::bulb) == 1 || n(Items::bulbBundle) == 1) return R::Coin10;
    if (n(Items::gem) == 1) return R::Gem25;
    return R::None;
}

void SlotMachine::CheckResults() {
    // A missing reel counts as coal, which adds nothing to a pair or a single symbol.
    Items right = rightSlotGroup ? rightSlotGroup->currentItem : Items::coal;
    Items left = leftSlotGroup ? leftSlotGroup->currentItem : Items::coal;
    Items center = centerSlotGroup ? centerSlotGroup->currentItem : Items::coal;
    if (slotLights) slotLights->ChangeLightsMode(SpinLights::LightMode::Stable);
    R prize = PrizeOf(right, left, center);
    // A round without a prize still raises the event, because OnRewardGiven is what brings the
    // buttons back.
    if (prize == R::None || !miniGamesRewards) return OnRewardGivenEvent.Invoke();
    engine::Ref<SlotMachine> self(this);
    miniGamesRewards->GiveReward(prize, [self] {
        if (self) self->OnRewardGivenEvent.Invoke();
    });
}

// Undoes what Gamble did to the buttons. The new bounce handle is stored so that the next pull can
// kill it.
void SlotMachine::OnRewardGiven() {
    for (auto* b : {pullButton.tryGet(), skipButton.tryGet()})
        if (b) b->interactable = true;
    engine::Ref<SlotMachine> self(this);
    if (pullButton) {
        engine::Ref<engine::Transform> t(pullButton->transform());
        engine::DOScale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 3).OnComplete([self, t] {
            if (self && t) self->playButtonBounceSequence = MiniGameButtons::Bounce(t.get());
        });
    }
    if (skipButton) engine::DOScale(skipButton->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack, 3);
    if (slotLights) slotLights->ChangeLightsMode(SpinLights::LightMode::Random);
}

}  // namespace game
