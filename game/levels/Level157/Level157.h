#pragma once
// Level 157: a swipe grows the small volcano into a big one; a jolt of the device makes the
// volcano rumble and erupt, and Liora parachutes down onto the lava: won. The level watches the
// device with its own low-pass shake detector. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/levels/frame/JoltDetector.h"

namespace game {

class Level157 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip appear, volcanoSound, parasutleAtlama;
    // Its first swipe option grows it.
    engine::Ref<SwipeableItem> smallVolc;
    engine::Ref<engine::Transform> volcano;
    engine::Ref<engine::GameObject> lava1;
    // Liora's landing point.
    engine::Ref<engine::Transform> lava2;
    engine::Ref<engine::Transform> liora;

    // The filter: a sample every 1/60 s, a window 5 s wide, a jolt of 3 g (squared at the start).
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 5;
    float shakeDetectionThreshold = 3;

    // The eruption and the win after it; only the first call acts.
    engine::Task<> Shake();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level157>& t);

private:
    void Grow();
    engine::Task<bool> Help();

    levels::JoltDetector jolt_;
};

}  // namespace game
