/*
 * Turns the ball's entry into a slot into a prize. The payout is claimed at once, but paid only
 * after the slot has grown and flown for a second towards its grandparent's position. The payout's
 * callback then raises the game's OnRewardGivenEvent, which ends the visit.
 */
#include "game/meta/minigames/LuckyBallReward.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/meta/minigames/LuckyBall.h"

namespace game {

void LuckyBallReward::Describe(engine::TypeBuilder<LuckyBallReward>& t) {
    t.Field("reward", &LuckyBallReward::reward)
        .Field("luckyBall", &LuckyBallReward::luckyBall)
        .Field("waterDropEffect", &LuckyBallReward::waterDropEffect)
        .Field("SFX_LuckyBall_Water", &LuckyBallReward::SFX_LuckyBall_Water);
}
ENGINE_REGISTER_COMPONENT(LuckyBallReward);

void LuckyBallReward::OnTriggerEnter2D(engine::Collider2D* other) {
    if (firstContact || !other || !other->attachedRigidbody()) return;
    firstContact = true;
    // One payout a drop, and only the ball wins: a ball that bounces on into a second slot,
    // or a gate flap, wins nothing.
    LuckyBall* game = luckyBall.tryGet();
    // ClaimPayout stands last because asking uses up the drop's one payout; a body other than the
    // ball must fail before it.
    if (!game || other->attachedRigidbody() != game->ball.tryGet() || !game->ClaimPayout()) return;
    PlayAudioClip.Invoke(SFX_LuckyBall_Water);
    engine::Transform* t = transform();
    if (engine::Animator* splash = waterDropEffect.tryGet()) {
        splash->transform()->setPosition(t->position());
        splash->Play("LuckyballWaterEffect", 0, 0);
    }
    engine::Transform* grand = t->parent() && t->parent()->parent() ? t->parent()->parent() : t;
    engine::Vector3 end = grand->position();
    // The curve bends on the slot's own side: a slot at local x -120 approaches by a point 50
    // units left of the end.
    float side = t->localPosition().x >= 0 ? 50.0f : -50.0f;
    std::vector<engine::Vector3> path{t->position() + engine::Vector3(0, 50, 0), end + engine::Vector3(side, 0, 0), end};
    // Growth and flight both last one second, so the slot reaches triple size on arrival.
    engine::DOScale(t, 3.0f, 1).SetEase(engine::Ease::InCubic);
    engine::Ref<LuckyBallReward> self(this);
    engine::DOPath(t, path, 1, engine::PathType::CubicBezier, engine::PathMode::Full3D, 10).OnComplete([self] {
        // A second has passed by now, so the slot and the game are checked again.
        if (!self || !self->luckyBall) return;
        engine::Ref<LuckyBall> ball = self->luckyBall;
        if (MiniGamesRewards* panel = ball->miniGamesRewards.tryGet())
            panel->GiveReward(self->reward, self->transform()->position(), [ball] {
                if (ball) ball->OnRewardGivenEvent.Invoke();
            });
        self->gameObject()->SetActive(false);
    });
}

}  // namespace game
