/*
 * While fly is set, a bat beats its wings each frame and, once the shared follow flag is up,
 * closes in on its target's position less the offset measured in Start.
 */
#include "game/levels/Level222/Level222Bat.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace game {

void Level222Bat::Describe(engine::TypeBuilder<Level222Bat>& t) {
    t.Field("rightWing", &Level222Bat::rightWing)
        .Field("leftWing", &Level222Bat::leftWing)
        .Field("body", &Level222Bat::body)
        .Field("fly", &Level222Bat::fly)
        .Field("wingFlapTime", &Level222Bat::wingFlapTime)
        .Field("target", &Level222Bat::target);
}
ENGINE_REGISTER_COMPONENT(Level222Bat);

// The flag is static and outlives the bats, so it is cleared at both ends of a bat's life; left
// up, it would have the next run's bats following from the first frame.
void Level222Bat::Awake() { follow = false; }
void Level222Bat::OnDestroy() { follow = false; }

void Level222Bat::Start() {
    wings_.timer = engine::Random::Range(0.0f, 1.0f);
    if (target) tempDirectionToTarget_ = target->transform()->position() - transform()->position();
    followMultiplier_ = engine::Random::Range(1.0f, 2.0f);
}

void Level222Bat::SetTarget(engine::Transform* tr) { target = engine::Ref<engine::GameObject>(tr ? tr->gameObject() : nullptr); }

void Level222Bat::Update() {
    if (!fly) return;
    const float dt = engine::Time::deltaTime();
    wings_.Step(dt, wingFlapTime, rightWing, leftWing, body);
    if (target && follow) {
        const engine::Vector3 goal = target->transform()->position() - tempDirectionToTarget_;
        // With multiplier 2 and a 0.02 s frame the bat covers 4% of the gap; the clamp keeps a
        // long frame from carrying it past the goal.
        const float t = std::clamp(followMultiplier_ * dt, 0.0f, 1.0f);
        const engine::Vector3 at = transform()->position();
        transform()->setPosition(at + (goal - at) * t);
    }
}

}  // namespace game
