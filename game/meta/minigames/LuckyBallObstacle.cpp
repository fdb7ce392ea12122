/*
 * Lets a peg catch the ball once: very high drag brakes it, then an impulse is added frame by
 * frame until the ball moves sideways fast enough in the drawn direction.
 */
#include "game/meta/minigames/LuckyBallObstacle.h"

#include "engine/math/Random.h"
#include "engine/physics/Collision2D.h"

namespace game {

void LuckyBallObstacle::Describe(engine::TypeBuilder<LuckyBallObstacle>& t) {
    t.Field("pushForce", &LuckyBallObstacle::pushForce).Field("SFX_LuckyBall_Ball_Hit", &LuckyBallObstacle::SFX_LuckyBall_Ball_Hit);
}
ENGINE_REGISTER_COMPONENT(LuckyBallObstacle);

void LuckyBallObstacle::Start() { pushDirection = engine::Random::Range(0, 2); }

void LuckyBallObstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (firstContact || !collision.rigidbody) return;
    firstContact = true;
    StartCoroutine(StopAndPush(engine::Ref<engine::Rigidbody2D>(collision.rigidbody)));
}

engine::Routine LuckyBallObstacle::StopAndPush(engine::Ref<engine::Rigidbody2D> body) {
    PlayAudioClip.Invoke(SFX_LuckyBall_Ball_Hit);
    firstContact = true;
    body->setDrag(10000);
    body->setAngularDrag(10000);
    // The limit is on the squared speed, so the wait ends below about 3.2 units per second. It
    // also ends when the body is gone.
    auto stopped = [body] { return !body || body->velocity().sqrMagnitude() < 10; };
    co_await engine::WaitUntil(stopped);
    if (!body) co_return;
    body->setDrag(0);
    body->setAngularDrag(0.05f);
    while (body) {
        float vx = body->velocity().x;
        // Going left, a horizontal speed of -3 earns another impulse and -6 ends the loop.
        bool push = pushDirection == 0 ? vx >= -5 : vx <= 5;
        if (!push) break;
        body->AddForce(engine::Vector2(pushDirection == 0 ? -pushForce : pushForce, 0), engine::ForceMode2D::Impulse);
        co_await engine::NextFrame();
    }
}

}  // namespace game
