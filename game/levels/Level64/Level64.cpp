/*
 * Flies a plane between two lanes until its flight time is up. Update moves it along its own right
 * axis, and a tap mirrors its tilt through Mirror, so the player keeps it inside by tapping.
 * Crossing the top lane leads to Strike and crossing the bottom one to Fall, both with a loss;
 * lasting FlightSeconds shows `thor` and wins. `over` is set at each of these ends and stops
 * Update, so one ending is not followed by another.
 */
#include "game/levels/Level64/Level64.h"

#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

constexpr float kFallDistance = 150;
constexpr float kFallSeconds = 1.5f;
constexpr int kBlinkMs = 100;

}  // namespace

void Level64::Describe(engine::TypeBuilder<Level64>& t) {
    t.Base<LevelBase>()
        .Field("fall", &Level64::fall)
        .Field("flipOff", &Level64::flipOff)
        .Field("electric", &Level64::electric)
        .Field("yildirim", &Level64::yildirim)
        .Field("plane", &Level64::plane)
        .Field("plane2", &Level64::plane2)
        .Field("bottomLane", &Level64::bottomLane)
        .Field("topLane", &Level64::topLane)
        .Field("thor", &Level64::thor)
        .Field("speed", &Level64::speed);
}
ENGINE_REGISTER_COMPONENT(Level64);

void Level64::Start() {
    startTime = engine::Time::time();
    if (plane) planeAS = plane->GetComponent<engine::AudioSource>();
    if (engine::Screen::width() <= NarrowScreenPixels) speed = 2;
}

void Level64::Update() {
    // The step below is made per frame without a time factor, so a paused game has to be caught
    // here or the plane would fly on.
    if (over || engine::Time::timeScale() == 0 || !plane) return;
    engine::Transform* t = plane->transform();
    if (levels::FirstPointerPressedThisFrame()) Mirror();
    if (engine::Time::time() - startTime >= FlightSeconds) {
        t->setRotation(engine::Quaternion::identity());
        levels::Show(thor, true);
        Sfx(electric);
        over = true;
        engine::Ref<Level64> self(this);
        ExtensionMethods::WaitAndDo(self, 1, [self] {
            if (!self) return;
            if (self->thor) self->thor->setEnabled(false);
            self->Win(1, nullptr);
        });
        return;
    }
    // `speed` is the distance per frame. At a tilt of 30 degrees and speed 2 the plane rises by 1
    // and moves about 1.73 sideways each frame.
    t->setPosition(t->position() + t->right() * speed);
    const float y = t->position().y;
    // Tested after the move, so the crossing counts in the frame it happens. A lane that isn't set
    // puts no limit on its side.
    if (topLane && y > topLane->transform()->position().y) {
        over = true;
        engine::Forget(Strike(this), "Level64 strike");
        Lose(1, nullptr);
    } else if (bottomLane && y < bottomLane->transform()->position().y) {
        over = true;
        Fall();
        Lose(1, nullptr);
    }
}

// A climb becomes a descent of the same angle and back; a level plane stays level.
void Level64::Mirror() {
    // A climb of 30 degrees becomes -30; read back as 330, the next tap gives -330, which is 30
    // again.
    const float angle = ExtensionMethods::ClampAngle0360(plane->transform()->eulerAngles().z);
    plane->transform()->setRotation(engine::Quaternion::Euler(0, 0, -angle));
    Sfx(flipOff);
}

void Level64::Fall() {
    plane->transform()->setRotation(engine::Quaternion::identity());
    // Relative, so the plane sinks 150 from wherever it crossed the lane. Update no longer moves
    // it, as `over` was set before the call.
    engine::DOMoveY(plane->transform(), -kFallDistance, kFallSeconds).SetRelative();
    SilenceEngine();
    Sfx(fall);
}

void Level64::SilenceEngine() {
    if (planeAS) planeAS->setEnabled(false);
}

// On real time: hidden, shown, hidden, shown, 100 ms apart.
engine::Task<> Level64::Strike(engine::Ref<Level64> self) {
    self->SilenceEngine();
    Sfx(self->yildirim);
    levels::Show(self->plane2, true);
    for (int i = 0; i < 4; ++i) {
        co_await engine::Delay(kBlinkMs);
        if (!self) co_return;
        // The last pass, i = 3, shows it again, so the blinking ends with `plane2` visible.
        levels::Show(self->plane2, i % 2 == 1);
    }
}

engine::Task<bool> Level64::GetHelp() { return Help(this); }

engine::Task<bool> Level64::Help(engine::Ref<Level64> self) {
    self->speed = 2;
    // Update keeps flying the plane during the 4 s wait. Level, it holds its height and stays
    // between the lanes, and a tap leaves it level.
    if (self->plane) self->plane->transform()->setRotation(engine::Quaternion::identity());
    co_await engine::Delay(4000);
    if (!self) co_return false;
    // From here Update returns at once, so the plane stops and the flight timer can't start its
    // own ending.
    self->over = true;
    levels::Show(self->thor, true);
    Sfx(self->electric);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    if (self->thor) self->thor->setEnabled(false);
    self->Win(1, nullptr);
    co_return true;
}

}  // namespace game
