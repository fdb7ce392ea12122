/*
 * Blinks one light according to its mode, using a countdown that runs in FixedUpdate. When the
 * timer runs out, the light flips and takes its next on or off time from the SpinLights ring;
 * without a ring the blinking modes hold still. The remaining modes set the light directly on each
 * physics step.
 */
#include "game/meta/minigames/SpinLight.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

using Mode = SpinLights::LightMode;

void SpinLight::Describe(engine::TypeBuilder<SpinLight>& t) {
    t.Field("lightManager", &SpinLight::lightManager).Field("lightImage", &SpinLight::lightImage);
}
ENGINE_REGISTER_COMPONENT(SpinLight);

void SpinLight::OnOff(bool state) {
    isON = state;
    if (engine::Image* image = lightImage.tryGet()) image->setEnabled(state);
    if (!state) timer = 0;
}

// Only the picture is lit; isON and timer stay as they are, so the mode logic doesn't take this
// flash into account.
void SpinLight::SetOnForSec(float sec) {
    engine::Image* image = lightImage.tryGet();
    if (!image) return;
    image->setEnabled(true);
    engine::Ref<engine::Image> ref(image);
    engine::Tweens::DelayedCall(sec, [ref] {
        if (ref) ref->setEnabled(false);
    }).SetTarget(gameObject());
}

// OnOff(false) resets the timer to 0, so the dark time is set whole, while the lit time is added
// to what remains: a timer at -0.01 with 0.2 lit gives 0.19.
void SpinLight::Toggle(float dark, float lit) {
    if (isON) {
        OnOff(false);
        timer = dark;
    } else {
        OnOff(true);
        timer += lit;
    }
}

void SpinLight::FixedUpdate() {
    SpinLights* ring = lightManager.tryGet();
    switch (lightMode) {
        case Mode::Random:
            timer -= engine::Time::fixedDeltaTime();
            if (timer > 0 || !ring) return;
            if (isON) {
                OnOff(false);
                timer += engine::Random::Range(ring->minOffTimerValue, ring->maxOffTimerValue);
            } else {
                OnOff(true);
                timer += engine::Random::Range(ring->minOnTimerValue, ring->maxOnTimerValue);
            }
            return;
        case Mode::Spinning:
            timer -= engine::Time::fixedDeltaTime();
            if (timer > 0 || !ring) return;
            // The dark time fills the rest of the light's share, so one on-off cycle lasts
            // spinTime divided by the count: 2 s with a count of 4 gives 0.5 s.
            Toggle(ring->spinTime / static_cast<float>(std::max(1, ring->lightArrayCountOnSpining)) - ring->spininigOnTime,
                   ring->spininigOnTime);
            return;
        case Mode::Stable:
            timer -= engine::Time::fixedDeltaTime();
            if (timer > 0 || !ring) return;
            Toggle(ring->stableOffTime, ring->stableOnTime);
            return;
        default: OnOff(lightMode == Mode::On); return;
    }
}

}  // namespace game
