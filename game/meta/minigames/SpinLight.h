#pragma once
// One lamp of the ring: lit while its image is enabled, timed by its own mode at each physics step.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/meta/minigames/SpinLights.h"

namespace game {

class SpinLight : public engine::Behaviour {
public:
    engine::Ref<SpinLights> lightManager;
    engine::Ref<engine::Image> lightImage;
    SpinLights::LightMode lightMode = SpinLights::LightMode::Random;
    bool isON = false;
    float timer = 0;

    // Lights or darkens the lamp; darkening also ends its phase (timer 0).
    void OnOff(bool state);
    // Lights the image now and darkens it after `sec` seconds, leaving isON and the mode alone.
    void SetOnForSec(float sec);

    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<SpinLight>& t);

private:
    // A lit lamp goes dark and waits `dark`; a dark one lights for `lit` on top of the overshoot.
    void Toggle(float dark, float lit);
};

}  // namespace game
