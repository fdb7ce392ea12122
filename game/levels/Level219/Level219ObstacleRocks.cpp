/*
 * Throws a rock pile's fragments when its button is pressed and hides them again after a wait. The
 * button listener and Explode() both end in the static coroutine Blow, which holds a reference to
 * the pile and tests it again after the wait. The fragments are existing bodies that are switched
 * on and off, not created or destroyed.
 */
#include "game/levels/Level219/Level219ObstacleRocks.h"

#include <cmath>

#include "engine/math/Random.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level219ObstacleRocks::Describe(engine::TypeBuilder<Level219ObstacleRocks>& t) {
    t.Field("button", &Level219ObstacleRocks::button)
        .Field("explosionForce", &Level219ObstacleRocks::explosionForce)
        .Field("explodingRocks", &Level219ObstacleRocks::explodingRocks)
        .Field("explodingRocks2", &Level219ObstacleRocks::explodingRocks2)
        .Field("rockHit", &Level219ObstacleRocks::rockHit);
}
ENGINE_REGISTER_COMPONENT(Level219ObstacleRocks);

void Level219ObstacleRocks::Start() {
    engine::Ref<Level219ObstacleRocks> self(this);
    button->onPress.AddListener([self] {
        if (self) levels::ForgetAnswer(self.get(), Blow(self), "Level219 pile");
    });
}

engine::Task<bool> Level219ObstacleRocks::Explode() { return Blow(this); }

engine::Task<bool> Level219ObstacleRocks::Blow(engine::Ref<Level219ObstacleRocks> self) {
    if (auto* audio = AudioManager::instance()) audio->Play(self->rockHit, false, false);
    self->exploded = true;
    const engine::Vector3 at = self->transform()->position();
    self->gameObject()->SetActive(false);
    // The set is copied and the shared flag flipped before the wait, so an explosion that starts
    // meanwhile, in this pile or another, takes the other set.
    const std::vector<engine::Ref<engine::Rigidbody2D>> set = tempExplosion ? self->explodingRocks2 : self->explodingRocks;
    tempExplosion = !tempExplosion;
    // The pieces are put at local zero below, so moving the parent makes them start where the pile
    // stood.
    if (!set.empty() && set[0])
        if (auto* parent = set[0]->transform()->parent()) parent->setPosition(at);
    const float force = self->explosionForce;
    for (const auto& piece : set) {
        piece->setVelocity({0, 0});
        piece->setAngularVelocity(0);
        piece->transform()->setLocalPosition({0, 0, 0});
        piece->gameObject()->SetActive(true);
        piece->transform()->setLocalScale(engine::Vector3{1, 1, 1} * engine::Random::Range(0.5f, 1.5f));
        const engine::Vector2 u = engine::Random::insideUnitCircle();
        // The absolute value keeps pieces from being thrown downwards: u = (-0.6, -0.5) with force
        // 300 gives the impulse (-180, 150).
        piece->AddForce({u.x * force, std::abs(u.y) * force}, engine::ForceMode2D::Impulse);
        piece->AddTorque(engine::Random::Range(0.1f, 1.0f) * force);
    }
    co_await engine::Delay(2000);
    if (!self) co_return false;
    for (const auto& piece : set)
        if (piece) piece->gameObject()->SetActive(false);
    co_return true;
}

}  // namespace game
