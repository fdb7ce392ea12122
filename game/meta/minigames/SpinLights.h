#pragma once
// The ring of lamps around the spin wheel and the slot machine: random blinking while the
// machine waits, a chase around the ring while it spins, all lamps in step while the prize shows.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class SpinLight;

class SpinLights : public engine::Behaviour {
public:
    enum class LightMode { Off = 0, On = 1, Random = 2, Spinning = 3, Stable = 4, SlotMachine = 5 };

    LightMode lightMode = LightMode::Random;
    std::vector<engine::Ref<SpinLight>> lights;
    float minOffTimerValue = 0.2f, maxOffTimerValue = 1;
    float minOnTimerValue = 0.2f, maxOnTimerValue = 1;
    float stableOffTime = 0.25f, stableOnTime = 0.25f;
    float spininigOnTime = 0.1f;
    float spinTime = 1;
    int lightArrayCountOnSpining = 1;
    float timer = 0;
    int index = 0;

    void ChangeLightsMode(LightMode newMode);
    void InitSlotLights() {}

    void OnEnable() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<SpinLights>& t);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::SpinLights::LightMode, {"Off", game::SpinLights::LightMode::Off},
                  {"On", game::SpinLights::LightMode::On}, {"Random", game::SpinLights::LightMode::Random},
                  {"Spinning", game::SpinLights::LightMode::Spinning}, {"Stable", game::SpinLights::LightMode::Stable},
                  {"SlotMachine", game::SpinLights::LightMode::SlotMachine});
