/*
 * Runs a single drop from the paid click to the next scene. Gamble opens the gates, frees the ball
 * and starts the timer in OfferWayOn; a prize slot takes the payout through ClaimPayout and later
 * raises OnRewardGivenEvent, which moves on. Neither dropped_ nor paid_ is ever cleared, so one
 * instance allows one drop and one payout.
 */
#include "game/meta/minigames/LuckyBall.h"

#include "engine/tween/TransformTweens.h"
#include "game/meta/minigames/MiniGameButtons.h"

namespace game {

void LuckyBall::Describe(engine::TypeBuilder<LuckyBall>& t) {
    t.Base<MiniGameCore>()
        .Field("dropButton", &LuckyBall::dropButton)
        .Field("continueButton", &LuckyBall::continueButton)
        .Field("gateCollider", &LuckyBall::gateCollider)
        .Field("rightGate", &LuckyBall::rightGate)
        .Field("leftGate", &LuckyBall::leftGate)
        .Field("ball", &LuckyBall::ball)
        .Field("SFX_LuckyBall_Door_Open", &LuckyBall::SFX_LuckyBall_Door_Open)
        .Field("miniGamesRewards", &LuckyBall::miniGamesRewards)
        .Field("dropTimeout", &LuckyBall::dropTimeout)
        .Method("Continue", &LuckyBall::Continue);
}
ENGINE_REGISTER_COMPONENT(LuckyBall);

void LuckyBall::Start() {
    PrepareSkipButton();
    engine::Ref<LuckyBall> self(this);
    OnRewardGivenEvent.AddListener([self] {
        if (self) self->OnRewardGiven();
    });
    if (dropButton) dropButton->onClick.AddListener([self] {
        if (self) self->RunRewardedPlay([self] { self->Gamble(); });
    });
    for (auto* b : {skipButton.tryGet(), continueButton.tryGet()})
        if (b) b->onClick.AddListener([self] {
            if (self) self->RaiseNextScene();
        });
    if (dropButton) dropButtonBounceSequence = MiniGameButtons::Bounce(dropButton->transform());
}

void LuckyBall::Gamble() {
    // A second call changes nothing, so the timer cannot be started twice.
    if (dropped_) return;
    dropped_ = true;
    dropButtonBounceSequence.Kill();
    if (gateCollider) gateCollider->setEnabled(false);
    if (dropButton) dropButton->interactable = false;
    for (auto* b : {dropButton.tryGet(), skipButton.tryGet()})
        if (b) engine::DOScale(b->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack, 3);
    PlayAudioClip.Invoke(SFX_LuckyBall_Door_Open);
    for (auto* gate : {rightGate.tryGet(), leftGate.tryGet()})
        if (gate)
            if (auto* body = gate->GetComponent<engine::Rigidbody2D>()) body->setIsKinematic(false);
    // Until this switch the ball is kinematic and gravity does not move it; the gate flaps were
    // released the same way just above.
    if (ball) ball->setIsKinematic(false);
    StartCoroutine(OfferWayOn());
}

bool LuckyBall::ClaimPayout() {
    // Test and set happen in one call, so of two slots touched in turn only the first gets true.
    if (paid_) return false;
    paid_ = true;
    return true;
}

engine::Routine LuckyBall::OfferWayOn() {
    co_await engine::WaitForSeconds(dropTimeout);
    // A payout claimed within dropTimeout keeps the button away. The timeout does not close the
    // claim: a ball that reaches a slot afterwards can still win.
    if (paid_ || !continueButton) co_return;
    continueButton->gameObject()->SetActive(true);
    continueButton->interactable = true;
    engine::DOScale(continueButton->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 3);
}

}  // namespace game
