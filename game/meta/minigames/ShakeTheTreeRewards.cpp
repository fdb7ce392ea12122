/*
 * Keeps a hanging prize's collider off until Fall releases the hinge and turns it on, so that the
 * prize can't touch the ground early.
 */
#include "game/meta/minigames/ShakeTheTreeRewards.h"

namespace game {

void ShakeTheTreeRewards::Describe(engine::TypeBuilder<ShakeTheTreeRewards>& t) {
    t.Field("_reward", &ShakeTheTreeRewards::_reward)
        .Field("weight", &ShakeTheTreeRewards::weight)
        .Field("hinge", &ShakeTheTreeRewards::hinge)
        .Field("circleCollider", &ShakeTheTreeRewards::circleCollider);
}
ENGINE_REGISTER_COMPONENT(ShakeTheTreeRewards);

void ShakeTheTreeRewards::Start() {
    // Fall may come before Start; the flag then keeps the collider on.
    if (!fallen_ && circleCollider) circleCollider->setEnabled(false);
}

void ShakeTheTreeRewards::Fall() {
    fallen_ = true;
    if (hinge) hinge->setEnabled(false);
    if (circleCollider) circleCollider->setEnabled(true);
}

}  // namespace game
