/*
 * Runs one shake from the button press to the return of the buttons. Start wires the listeners and
 * measures the sway; a press goes through RunRewardedPlay to Gamble, which locks the buttons,
 * plays the sway and ends in DropOne. DropOne takes the chosen prize out of the rewards list at
 * once. The prize's landing later raises OnRewardGivenEvent, and OnRewardGiven looks at that list
 * to offer either another shake or the way out. Tween and event callbacks hold a Ref and test it,
 * since the object may be gone by the time they run.
 */
#include "game/meta/minigames/ShakeTheTree.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/meta/minigames/MiniGameButtons.h"

namespace game {

void ShakeTheTree::Describe(engine::TypeBuilder<ShakeTheTree>& t) {
    t.Base<MiniGameCore>()
        .Field("miniGamesRewards", &ShakeTheTree::miniGamesRewards)
        .Field("leaves", &ShakeTheTree::leaves)
        .Field("rewards", &ShakeTheTree::rewards)
        .Field("body", &ShakeTheTree::body)
        .Field("referenceDistance", &ShakeTheTree::referenceDistance)
        .Field("shakeDuration", &ShakeTheTree::shakeDuration)
        .Field("shakeCount", &ShakeTheTree::shakeCount)
        .Field("shakeButton", &ShakeTheTree::shakeButton)
        .Field("continueButton", &ShakeTheTree::continueButton)
        .Field("SFX_ShakeTheTree_Rustle", &ShakeTheTree::SFX_ShakeTheTree_Rustle)
        .Method("Continue", &ShakeTheTree::Continue);
}
ENGINE_REGISTER_COMPONENT(ShakeTheTree);

void ShakeTheTree::Start() {
    if (shakeButton) shakeButtonBounceSequence = MiniGameButtons::Bounce(shakeButton->transform());
    PrepareSkipButton();
    // This offset is the sway's unit of length and direction, taken once at Start; if either
    // object is missing it keeps its default value.
    if (body && referenceDistance)
        referenceDistanceVector = referenceDistance->transform()->position() - body->transform()->position();
    // Each move gets half of one shake's share of the time: 0.5 s over 5 shakes gives 0.05 s a
    // step. The max keeps a shakeCount of 0 from dividing by zero.
    shakeStepDuration = shakeDuration / static_cast<float>(std::max(1, shakeCount)) * 0.5f;
    engine::Ref<ShakeTheTree> self(this);
    OnRewardGivenEvent.AddListener([self] {
        if (self) self->OnRewardGiven();
    });
    for (auto* b : {skipButton.tryGet(), continueButton.tryGet()})
        if (b) b->onClick.AddListener([self] {
            if (self) self->RaiseNextScene();
        });
    if (shakeButton) shakeButton->onClick.AddListener([self] {
        if (self) self->RunRewardedPlay([self] { self->Gamble(); });
    });
}

// With p at x = 0, r = 10 and 3 shakes the body visits 10, -20, 20, -20, 20, -10, 0. The last
// target is p itself, so repeated shakes don't make the tree drift. A shakeCount of 1 or less
// skips the loop and leaves three targets.
std::vector<engine::Vector3> ShakeTheTree::SwayTargets(engine::Vector3 p) const {
    engine::Vector3 r = referenceDistanceVector;
    std::vector<engine::Vector3> targets{p + r};
    for (int i = 0; i < shakeCount - 1; ++i) {
        targets.push_back(p - r * 2);
        targets.push_back(p + r * 2);
    }
    targets.push_back(p - r);
    targets.push_back(p);
    return targets;
}

void ShakeTheTree::SetShakeAndSkip(bool interactable) {
    for (auto* b : {shakeButton.tryGet(), skipButton.tryGet()})
        if (b) b->interactable = interactable;
}

void ShakeTheTree::Gamble() {
    if (rewards.empty()) return;
    PlayAudioClip.Invoke(SFX_ShakeTheTree_Rustle);
    // The bounce must end before the same transform is scaled to zero below.
    shakeButtonBounceSequence.Kill();
    SetShakeAndSkip(false);
    for (auto* b : {shakeButton.tryGet(), skipButton.tryGet()})
        if (b) engine::DOScale(b->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack, 3);
    for (auto& leaf : leaves)
        if (leaf) engine::DOShakeRotation(leaf->transform(), shakeDuration * 4, 90, 10, 90, true);
    engine::Ref<ShakeTheTree> self(this);
    auto drop = [self] {
        if (self) self->DropOne();
    };
    // Without a body there is nothing to sway, but a prize still drops after the same half-second
    // pause.
    if (!body) {
        engine::Tweens::DelayedCall(0.5f, drop).SetTarget(gameObject());
        return;
    }
    engine::Transform* t = body->transform();
    auto sway = engine::Tweens::Sequence();
    for (const auto& target : SwayTargets(t->position())) sway.Append(engine::DOMove(t, target, shakeStepDuration).SetEase(engine::Ease::Linear));
    sway.SetTarget(t).AppendInterval(0.5f).AppendCallback(drop);
}

void ShakeTheTree::DropOne() {
    if (rewards.empty()) return;
    // A missing entry still gets a weight, of 0, so that an index drawn from weights fits rewards.
    std::vector<float> weights;
    for (auto& r : rewards) weights.push_back(r ? r->weight : 0);
    int idx = MiniGamesRewards::GetRandomWeight(weights);
    engine::Ref<ShakeTheTreeRewards> prize = rewards[idx];
    // Removed before it falls, so the same entry can't be drawn twice and OnRewardGiven finds the
    // list empty after the last one.
    rewards.erase(rewards.begin() + idx);
    if (prize) prize->Fall();
}

void ShakeTheTree::OnRewardGiven() {
    engine::Ref<ShakeTheTree> self(this);
    if (!rewards.empty()) {
        SetShakeAndSkip(true);
        if (shakeButton) {
            engine::Ref<engine::Transform> t(shakeButton->transform());
            // The bounce starts again only when the button is back at full size, and its new
            // handle is stored for the next Gamble to kill.
            engine::DOScale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 3).OnComplete([self, t] {
                if (self && t) self->shakeButtonBounceSequence = MiniGameButtons::Bounce(t.get());
            });
        }
        if (skipButton) engine::DOScale(skipButton->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack, 3);
        return;
    }
    // No prize is left: the shake button stays shrunk and locked as Gamble left it, and the
    // continue button takes over.
    if (continueButton) {
        engine::DOScale(continueButton->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 3);
        continueButton->interactable = true;
    }
    if (skipButton) engine::DOScale(skipButton->transform(), 0.0f, 0.25f);
}

}  // namespace game
