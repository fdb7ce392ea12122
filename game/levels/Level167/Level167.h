#pragma once
// Level 167: a bedroom with a smoke detector. The bedside table gives a lighter; held inside the
// detector it makes smoke rise after 1 s and again after 2 s, and after 3 s the alarm wakes
// Liora and Dorvin: won. Taken out sooner, the count starts again. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level167 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFirstPuff = 1, kSecondPuff = 2, kAlarm = 3;

    engine::AudioClip horlama, openDrawer, lighterSound, smokeAlarm;
    engine::Ref<ButtonExtended> bedside;
    // Named "lighter", hidden until the drawer opens; it drags.
    engine::Ref<TriggerEmitter> lighter;
    engine::Ref<engine::GameObject> candleOn;
    engine::Ref<TriggerEmitter> smokeDetector;
    std::vector<engine::Ref<engine::GameObject>> lioras, dorvins;
    engine::Ref<engine::GameObject> smokeDetector2;
    engine::Ref<engine::Transform> smoke;
    // Game time when the lighter last entered the detector.
    float startTime = 0;
    CanvasPlace smokeSp;
    bool smoke1 = false, smoke2 = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level167>& t);

private:
    void Puff();
    void Held(engine::Collider2D* other);
    void SoundTheAlarm();
    engine::Task<bool> Help();
};

}  // namespace game
