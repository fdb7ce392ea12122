/*
 * Moves the image's UV rectangle a little each frame, leaving its size alone.
 */
#include "game/core/ui/RawImageAnimator.h"

#include "engine/time/Time.h"

namespace game {

void RawImageAnimator::Describe(engine::TypeBuilder<RawImageAnimator>& t) {
    t.Field("speed", &RawImageAnimator::speed).Field("im", &RawImageAnimator::im);
}
ENGINE_REGISTER_COMPONENT(RawImageAnimator);

void RawImageAnimator::Update() {
    const float dt = engine::Time::deltaTime();
    // A reference, so the sums below change the image and not a copy.
    engine::Rect& uv = im->uvRect;
    uv.x += speed.x * dt;
    uv.y += speed.y * dt;
}

}  // namespace game
