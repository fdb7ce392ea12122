/*
 * Feeds the device's acceleration to a jolt detector every frame and, on the first jolt or help
 * call, runs one timed sequence that ends in the win. Update and GetHelp both go through Shake,
 * whose done_ flag lets a single Rattle start. Start has to run before Update, since it gives the
 * detector its filter factor and threshold.
 */
#include "game/levels/Level89/Level89.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level89::Describe(engine::TypeBuilder<Level89>& t) {
    t.Base<LevelBase>()
        .Field("horlama", &Level89::horlama)
        .Field("cage", &Level89::cage)
        .Field("draculas", &Level89::draculas)
        .Field("glows", &Level89::glows)
        .Field("accelerometerUpdateInterval", &Level89::accelerometerUpdateInterval)
        .Field("lowPassKernelWidthInSeconds", &Level89::lowPassKernelWidthInSeconds)
        .Field("shakeDetectionThreshold", &Level89::shakeDetectionThreshold);
}
ENGINE_REGISTER_COMPONENT(Level89);

void Level89::Start() {
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // With the default fields the filter factor is (1/60) / 5, about 0.0033, and the threshold is
    // 3 * 3 = 9.
    jolt_.Begin(accelerometerUpdateInterval / lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                DeviceMotion::Acceleration());
}

// Also after the win: a later jolt finds the sequence done.
void Level89::Update() {
    if (jolt_.Sample(DeviceMotion::Acceleration())) Shake();
}

void Level89::Shake() {
    if (done_) return;
    done_ = true;
    engine::Forget(Rattle(this), "Level89 rattle");
}

engine::Task<> Level89::Rattle(engine::Ref<Level89> self) {
    // A loop count of -1 never ends, so the sequence waits on a fixed delay instead of the tween,
    // and the Kill after it is what stops the shaking.
    engine::DOShakePosition(self->cage, 1, engine::Vector3{100, 0, 0}, 10, 90, false, true)
        .SetLoops(-1, engine::LoopType::Yoyo);
    co_await engine::Delay(3000);
    engine::Tweens::Kill(self->cage);
    ExtensionMethods::ReplaceWith(self->draculas.at(0), self->draculas.at(1));
    levels::Sfx(self->horlama);
    levels::Show(self->glows, false);
    self->Win(1, nullptr);
}

// Answers at once; the rattle ends the level by itself.
engine::Task<bool> Level89::GetHelp() {
    Shake();
    co_return true;
}

}  // namespace game
