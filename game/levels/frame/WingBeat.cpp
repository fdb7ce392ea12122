/*
 * Derives mirrored wing angles and the body's height from one timer that runs back and forth
 * between frames.
 */
#include "game/levels/frame/WingBeat.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game::levels {

void WingBeat::Step(float dt, float flapTime, const engine::Ref<engine::GameObject>& rightWing,
                    const engine::Ref<engine::GameObject>& leftWing, const engine::Ref<engine::GameObject>& body) {
    // The turn comes after a limit is passed, so the timer can overshoot by less than one frame's
    // step.
    if (timer > flapTime) direction = -1;
    else if (timer < 0) direction = 1;
    timer += dt * direction;
    // A timer of 0.1 with a flap time of 0.4 gives 22.5 degrees; the flap time must not be zero.
    const float beat = timer / flapTime * 90;
    if (rightWing) rightWing->transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, beat));
    if (leftWing) leftWing->transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, -beat));
    if (body) body->transform()->setLocalPosition({0, 30 * timer, 0});
}

}  // namespace game::levels
