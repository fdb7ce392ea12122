/*
 * Switches a ring of lamps between modes and, for a spin, starts the lamps one after another
 * around the ring. ChangeLightsMode hands the mode to the lamps, and FixedUpdate handles just the
 * staggered start. The two share index, the next lamp to start, and timer, the seconds left until
 * it does.
 */
#include "game/meta/minigames/SpinLights.h"

#include "engine/time/Time.h"
#include "game/meta/minigames/SpinLight.h"

namespace game {

void SpinLights::Describe(engine::TypeBuilder<SpinLights>& t) {
    t.Field("lightMode", &SpinLights::lightMode)
        .Field("lights", &SpinLights::lights)
        .Field("minOffTimerValue", &SpinLights::minOffTimerValue)
        .Field("maxOffTimerValue", &SpinLights::maxOffTimerValue)
        .Field("minOnTimerValue", &SpinLights::minOnTimerValue)
        .Field("maxOnTimerValue", &SpinLights::maxOnTimerValue)
        .Field("stableOffTime", &SpinLights::stableOffTime)
        .Field("stableOnTime", &SpinLights::stableOnTime)
        .Field("spininigOnTime", &SpinLights::spininigOnTime)
        .Field("spinTime", &SpinLights::spinTime)
        .Field("lightArrayCountOnSpining", &SpinLights::lightArrayCountOnSpining);
}
ENGINE_REGISTER_COMPONENT(SpinLights);

void SpinLights::OnEnable() { ChangeLightsMode(lightMode); }

void SpinLights::ChangeLightsMode(LightMode newMode) {
    for (auto& ref : lights) {
        SpinLight* light = ref.tryGet();
        if (!light) continue;
        switch (newMode) {
            case LightMode::Off:
            case LightMode::Spinning:
                light->OnOff(false);
                light->lightMode = LightMode::Off;
                break;
            case LightMode::On:
                light->OnOff(true);
                light->lightMode = LightMode::On;
                break;
            // The lamp keeps its present state and timer, so random blinking takes over without a
            // visible cut.
            case LightMode::Random: light->lightMode = LightMode::Random; break;
            case LightMode::Stable:
                // Darkening also zeroes the timer, so the lamps enter this mode from the same
                // state and blink in step.
                light->OnOff(false);
                light->lightMode = LightMode::Stable;
                break;
            case LightMode::SlotMachine: break;
        }
    }
    if (newMode == LightMode::Spinning && !lights.empty()) {
        index = 0;
        timer = spinTime / static_cast<float>(lights.size());
    }
    lightMode = newMode;
}

void SpinLights::FixedUpdate() {
    int count = static_cast<int>(lights.size());
    // Once index reaches count, every lamp has had its start; an empty list also stops here,
    // before the division below.
    if (lightMode != LightMode::Spinning || index >= count) return;
    timer -= engine::Time::fixedDeltaTime();
    if (timer > 0) return;
    if (SpinLight* light = lights[index].tryGet()) {
        light->lightMode = LightMode::Spinning;
        light->timer = 0;
    }
    ++index;
    // Adding the interval carries the overshoot over: with spinTime 1 and 8 lamps it is 0.125 s,
    // so a timer at -0.015 becomes 0.11.
    timer += spinTime / static_cast<float>(count);
}

}  // namespace game
