/*
 * The wings beat in Update while fly is set, and a dodge tweens the bat's local height. Heights
 * are taken from the rest position stored in Start, so Start must run before any dodge.
 */
#include "game/levels/Level223/Level223Bat.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void Level223Bat::Describe(engine::TypeBuilder<Level223Bat>& t) {
    t.Field("rightWing", &Level223Bat::rightWing)
        .Field("leftWing", &Level223Bat::leftWing)
        .Field("body", &Level223Bat::body)
        .Field("fly", &Level223Bat::fly)
        .Field("wingFlapTime", &Level223Bat::wingFlapTime);
}
ENGINE_REGISTER_COMPONENT(Level223Bat);

void Level223Bat::Start() {
    wings_.timer = engine::Random::Range(0.0f, 1.0f);
    firstLocalPos_ = transform()->localPosition();
}

void Level223Bat::Update() {
    if (!fly) return;
    wings_.Step(engine::Time::deltaTime(), wingFlapTime, rightWing, leftWing, body);
}

engine::Task<bool> Level223Bat::AvoidCannon(bool up) { return Dodge(this, up, false); }
engine::Task<bool> Level223Bat::AvoidCannonButDie(bool up) { return Dodge(this, up, true); }

// From a rest height of 40, an upward dodge climbs to 240 and then returns to 40, or drops to -960
// if the bat is to die. Running tweens are killed first so that they do not fight the new ones
// over the height.
engine::Task<bool> Level223Bat::Dodge(engine::Ref<Level223Bat> self, bool up, bool die) {
    engine::Transform* t = self->transform();
    engine::Tweens::Kill(t);
    const float rest = self->firstLocalPos_.y;
    co_await engine::DOLocalMoveY(t, rest + (up ? 200.0f : -200.0f), 0.5f);
    if (!self) co_return false;
    if (!die) {
        // Not awaited: the answer is given as the way back begins.
        engine::DOLocalMoveY(t, rest, 0.5f);
        co_return true;
    }
    // Ends the wing beat in Update; the fall itself is carried by the tweens.
    self->fly = false;
    engine::DORotate(t, {0, 0, engine::Random::Range(-90.0f, 90.0f)}, 2);
    co_await engine::DOLocalMoveY(t, rest - 1000, engine::Random::Range(3.0f, 5.0f));
    co_return static_cast<bool>(self);
}

}  // namespace game
