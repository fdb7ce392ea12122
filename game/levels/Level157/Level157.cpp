/*
 * Feeds a device reading to the jolt detector on each update and starts the eruption when it
 * reports a jolt. The swipe merely swaps the small volcano for the big one and sets no state that
 * the eruption checks. Shake is the single way to the win, shared by the detector and Help, and
 * over keeps it from running twice.
 */
#include "game/levels/Level157/Level157.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level157::Describe(engine::TypeBuilder<Level157>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level157::appear)
        .Field("volcanoSound", &Level157::volcanoSound)
        .Field("parasutleAtlama", &Level157::parasutleAtlama)
        .Field("smallVolc", &Level157::smallVolc)
        .Field("volcano", &Level157::volcano)
        .Field("lava1", &Level157::lava1)
        .Field("lava2", &Level157::lava2)
        .Field("liora", &Level157::liora)
        .Field("accelerometerUpdateInterval", &Level157::accelerometerUpdateInterval)
        .Field("lowPassKernelWidthInSeconds", &Level157::lowPassKernelWidthInSeconds)
        .Field("shakeDetectionThreshold", &Level157::shakeDetectionThreshold);
}
ENGINE_REGISTER_COMPONENT(Level157);

void Level157::Start() {
    // Squared in place, 3 becoming 9, so this must run once per level: a second pass would give
    // 81.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // The first argument is the filter factor, (1/60) / 5, about 0.0033. The current reading goes
    // in as the starting point.
    jolt_.Begin(accelerometerUpdateInterval / lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                DeviceMotion::Acceleration());
    engine::Ref<Level157> self(this);
    // Calling front() on an empty vector is undefined, so an item without swipe options gets no
    // listener.
    if (!smallVolc->swipeOptions.empty())
        smallVolc->swipeOptions.front().onSwiped.AddListener([self] {
            if (self) self->Grow();
        });
}

// Also before the swipe and after the end: the eruption needs no grown volcano, and a later
// jolt finds it under way.
void Level157::Update() {
    if (jolt_.Sample(DeviceMotion::Acceleration())) engine::Forget(Shake(), "Level157 eruption");
}

void Level157::Grow() {
    ExtensionMethods::ReplaceWith(smallVolc->gameObject(), volcano->gameObject());
    levels::Sfx(appear);
}

engine::Task<> Level157::Shake() {
    if (over) co_return;
    // Set before the first wait, so further jolts during the rumble return at the check above.
    over = true;
    levels::Sfx(volcanoSound);
    engine::DOShakePosition(volcano, 1.5f, 10, 10, 90, false, true);
    co_await engine::Delay(1500);
    levels::Show(lava1, true);
    lava2->gameObject()->SetActive(true);
    co_await engine::Delay(1000);
    levels::Sfx(parasutleAtlama);
    engine::DOMove(liora, lava2->position(), 3).SetEase(engine::Ease::Linear);
    // The negative x scale mirrors her while she shrinks. Win is called as this 3 s descent
    // begins, not when it ends.
    engine::DOScale(liora, engine::Vector3{-0.3f, 0.3f, 0}, 3).SetEase(engine::Ease::Linear);
    Win(nullptr);
}

engine::Task<bool> Level157::GetHelp() { return Help(); }

engine::Task<bool> Level157::Help() {
    levels::Sfx(appear);
    ExtensionMethods::ReplaceWith(smallVolc->gameObject(), volcano->gameObject());
    co_await engine::Delay(1000);
    // Started without awaiting it: the 4 s below outlast the 2.5 s until Win, and also pass if a
    // jolt had already begun the eruption.
    engine::Forget(Shake(), "Level157 eruption");
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
