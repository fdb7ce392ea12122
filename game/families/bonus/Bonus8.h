#pragma once
// The storm and the car: a swipe moves the small cloud between the girl and the storm cloud
// before that one stops over her; then a nail in the car's way bursts its tyre before it runs
// her down. Lightning or the car puts everything back.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace engine {
class Collider2D;
}

namespace game {

class Bonus8 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yildirim, move, fall, crash, tekerlekPat, kizGulme;
    engine::Ref<engine::Transform> cloud2, cloud2Pos;
    engine::Ref<engine::GameObject> lightningBetty;
    // Swipe option 1 moves the cloud down to cloud1Pos, option 3 back up.
    engine::Ref<SwipeableItem> cloud1SI;
    engine::Ref<engine::Transform> cloud1Pos;
    // Carries the engine as an audio source; its first child is the burst tyre.
    engine::Ref<engine::Transform> car;
    engine::Ref<engine::Transform> betty;
    engine::Ref<engine::GameObject> bettyNormal;
    // Carries a contact emitter.
    engine::Ref<DraggableItem> nail;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Bonus8>& t);

    int cloudPlace() const { return cloud1PosIndex; }
    bool hasCarCrashed() const { return carCrash; }

private:
    void CloudStep(int from, float toY);
    void Arrival();
    void CarStep();
    void NailStep(engine::Collider2D* other);
    void EngineSound(bool on);
    void Res();

    int cloud1PosIndex = 0;
    CanvasPlace nailSp, bettySp, carSp, cloud1Sp, cloud2Sp;
    bool carCrash = false;
};

}  // namespace game
