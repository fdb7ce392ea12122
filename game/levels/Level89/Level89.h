#pragma once
// Level 89: a cage hangs over Drac. A jolt of the device (its acceleration jumping away from
// its slowly filtered value) rattles the cage for 3 s; then Drac is swapped for his sleeping
// look, he snores, the glows go out and the level is won. Cannot be lost; the help rattles.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/levels/frame/JoltDetector.h"

namespace game {

class Level89 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip horlama;
    engine::Ref<engine::Transform> cage;
    std::vector<engine::Ref<engine::GameObject>> draculas;
    engine::Ref<engine::GameObject> glows;

    // The filter: a sample every 1/60 s, a kernel 5 s wide, and a jolt of 3 g (squared at the
    // start, so the frame's test takes no square root).
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 5;
    float shakeDetectionThreshold = 3;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level89>& t);

    // The rattle and the win after it; only the first call acts.
    void Shake();
    bool done() const { return done_; }
    engine::Vector3 lowPassValue() const { return jolt_.value(); }

private:
    static engine::Task<> Rattle(engine::Ref<Level89> self);

    bool done_ = false;
    levels::JoltDetector jolt_;
};

}  // namespace game
