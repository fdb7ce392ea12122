#pragma once
// A shake detector that lives for the rest of the run once started: it low-pass filters the
// device acceleration (through DeviceMotion) and, in every frame whose jolt away from the
// filtered value reaches the threshold, raises OnShake and sets the shared isShaking flag.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class Accelerometer : public engine::Behaviour {
public:
    // Set every frame by the detector that ran last: this frame's jolt reached the threshold.
    static inline bool isShaking = false;

    // Raised in every frame whose jolt reached the threshold.
    engine::Event<> OnShake;

    // In g; squared on the first frame and held squared afterwards.
    float shakeDetectionThreshold = 3;
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1;
    float lowPassFilterFactor = 0;
    engine::Vector3 lowPassValue;

    // The stored detector; else the first one among the loaded objects; else a new object
    // "Spawned Accelerometer" carrying a new one.
    static Accelerometer* Instance();
    static void SetInstance(Accelerometer* detector);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<Accelerometer>& t);
    static void ResetForTests();

private:
    static inline engine::Ref<Accelerometer> instance_;
};

}  // namespace game
