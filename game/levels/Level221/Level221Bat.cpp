/*
 * Animates the bat: Update beats the wings each frame, while GrabBottle flies it along its
 * waypoints with a sound running alongside. The flight does not take the bottle itself; the level
 * calls EnableBottle when the bat touches it.
 */
#include "game/levels/Level221/Level221Bat.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level221Bat::Describe(engine::TypeBuilder<Level221Bat>& t) {
    t.Field("rightWing", &Level221Bat::rightWing)
        .Field("leftWing", &Level221Bat::leftWing)
        .Field("body", &Level221Bat::body)
        .Field("bottle", &Level221Bat::bottle)
        .Field("flyingWaypoints", &Level221Bat::flyingWaypoints)
        .Field("fly", &Level221Bat::fly)
        .Field("wingFlapTime", &Level221Bat::wingFlapTime)
        .Field("topDonmeSesi", &Level221Bat::topDonmeSesi)
        .Field("tasVurma", &Level221Bat::tasVurma);
}
ENGINE_REGISTER_COMPONENT(Level221Bat);

void Level221Bat::Update() {
    // Clearing fly stops only the wing beat; the path flight does not look at it.
    if (!fly) return;
    wings_.Step(engine::Time::deltaTime(), wingFlapTime, rightWing, leftWing, body);
}

void Level221Bat::EnableBottle() {
    Sfx(tasVurma);
    if (bottle) bottle->SetActive(true);
}

engine::Task<bool> Level221Bat::GrabBottle() { return FlyIn(this); }

engine::Task<bool> Level221Bat::FlyIn(engine::Ref<Level221Bat> self) {
    engine::Transform* parent = self->transform()->parent();
    std::vector<engine::Vector3> points;
    for (const auto& point : self->flyingWaypoints) {
        const engine::Vector3 world = point->transform()->position();
        // The path tween works in local space, so world points are converted to the parent's. With
        // a plain parent at (100, 0), a waypoint at (250, 40) becomes (150, 40); without a parent
        // the two spaces are the same.
        points.push_back(parent ? parent->InverseTransformPoint(world) : world);
    }
    // Not awaited, so the sound neither delays the flight nor ends with it.
    self->BatSound(0);
    co_await engine::DOLocalPath(self->transform(), points, 3, engine::PathType::CatmullRom, engine::PathMode::Ignore, 10);
    if (!self) co_return false;
    self->transform()->setLocalScale({1, 1, 1});
    co_return true;
}

void Level221Bat::BatSound(int counter) {
    Sfx(topDonmeSesi);
    engine::Ref<Level221Bat> self(this);
    ExtensionMethods::WaitAndDo(this, topDonmeSesi.length(), [self, counter] {
        // Counters 0 to 4 play, and 4 + 1 = 5 ends the chain. The test is for equality, so a start
        // above 4 would step past it and go on.
        if (self && counter + 1 != 5) self->BatSound(counter + 1);
    });
}

}  // namespace game
