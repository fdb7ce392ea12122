/*
 * Plays one of two sounds whenever the barrel's clip calls a method by the name registered in
 * Describe; no state is kept, so the calls may come in any order and as often as the clip likes.
 */
#include "game/levels/Level3/Level3BarrelAnimator.h"

#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace game {

void Level3BarrelAnimator::Describe(engine::TypeBuilder<Level3BarrelAnimator>& t) {
    t.Field("barrelFall", &Level3BarrelAnimator::barrelFall)
        .Field("disappearFly", &Level3BarrelAnimator::disappearFly)
        .Method("PlayFallSound", &Level3BarrelAnimator::PlayFallSound)
        .Method("PlayDisappearFly", &Level3BarrelAnimator::PlayDisappearFly);
}
ENGINE_REGISTER_COMPONENT(Level3BarrelAnimator);

void Level3BarrelAnimator::PlayFallSound() { ExtensionMethods::Play(barrelFall, true); }
void Level3BarrelAnimator::PlayDisappearFly() { ExtensionMethods::Play(disappearFly, true); }

}  // namespace game
