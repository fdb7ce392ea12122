/*
 * Separates sudden jolts from slow tilt: a running average of the acceleration follows gravity,
 * and a reading's distance from it is the jolt. Start prepares the squared threshold, the filter
 * factor and the first average, and Update relies on all three.
 */
#include "game/core/toolkit/Accelerometer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "game/core/toolkit/DeviceMotion.h"

namespace game {

namespace {

Accelerometer* FindLoaded() {
    for (engine::SceneData* scene : engine::Engine::Get().scenes().Loaded())
        for (engine::GameObject* root : scene->roots)
            if (auto* found = root->GetComponentInChildren<Accelerometer>()) return found;
    return nullptr;
}

}  // namespace

Accelerometer* Accelerometer::Instance() {
    if (Accelerometer* stored = instance_.tryGet(); stored && !stored->IsDestroyPending()) return stored;
    Accelerometer* found = FindLoaded();
    if (!found) found = engine::GameObject::Create("Spawned Accelerometer")->AddComponent<Accelerometer>();
    instance_ = found;
    return found;
}

void Accelerometer::SetInstance(Accelerometer* detector) { instance_ = detector; }

void Accelerometer::Start() {
    // Out of the scene for the rest of the run; only a root object can leave it.
    if (transform()->parent()) transform()->SetParent(nullptr, true);
    engine::DontDestroyOnLoad(gameObject());
    // Squared so that Update can compare squared lengths without taking a root: 3 becomes 9.
    // Running this twice would make it 81.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Seeded with the present reading; from a zero start, gravity itself would count as a jolt.
    lowPassValue = DeviceMotion::Acceleration();
}

void Accelerometer::Update() {
    engine::Vector3 a = DeviceMotion::Acceleration();
    // One step a frame whatever the frame's length, as the filter factor assumes.
    lowPassValue = engine::Vector3::Lerp(lowPassValue, a, engine::Mathf::Clamp01(lowPassFilterFactor));
    // With a factor of 1/60, an average of 0 and a reading of 3.1 on one axis, the average moves
    // to about 0.05; the jolt of 3.05 squares to about 9.3 and passes 9.
    engine::Vector3 jolt = a - lowPassValue;
    if (jolt.sqrMagnitude() >= shakeDetectionThreshold) {
        // Listeners run before the flag is set, so they still read its previous value.
        if (!OnShake.empty()) OnShake.Invoke();
        isShaking = true;
    } else {
        isShaking = false;
    }
}

void Accelerometer::Describe(engine::TypeBuilder<Accelerometer>& t) {
    t.Field("shakeDetectionThreshold", &Accelerometer::shakeDetectionThreshold)
        .Field("accelerometerUpdateInterval", &Accelerometer::accelerometerUpdateInterval)
        .Field("lowPassKernelWidthInSeconds", &Accelerometer::lowPassKernelWidthInSeconds)
        .Field("lowPassFilterFactor", &Accelerometer::lowPassFilterFactor)
        .Field("lowPassValue", &Accelerometer::lowPassValue);
}

void Accelerometer::ResetForTests() {
    isShaking = false;
    instance_.reset();
}

ENGINE_REGISTER_COMPONENT(Accelerometer);

}  // namespace game
