/*
 * Adds speed times the frame's time to the texture offset: at speed 0.5, a frame of 0.02 seconds
 * adds 0.01.
 */
#include "game/core/ui/MaterialUVAnimator.h"

#include "engine/time/Time.h"

namespace game {

void MaterialUVAnimator::Describe(engine::TypeBuilder<MaterialUVAnimator>& t) {
    t.Field("speed", &MaterialUVAnimator::speed).Field("mat", &MaterialUVAnimator::mat);
}
ENGINE_REGISTER_COMPONENT(MaterialUVAnimator);

void MaterialUVAnimator::Update() { mat->mainTextureOffset += speed * engine::Time::deltaTime(); }

}  // namespace game
