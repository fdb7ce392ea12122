#pragma once
// Level 161: a swipe on Liora tosses her flower to Vura. Once Vura holds it, Dovir (found by
// sliding the background aside) dragged onto her greets her; the background slides back, Liora
// gets into Dorvin's car and they drive off: won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level161 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yayiKisarken, disappearFly, vuraHmm, pickup, dovirHi, womanLaughing, carHonk, lioraGiggle;
    // Its first swipe option tosses the flower.
    engine::Ref<SwipeableItem> liora;
    engine::Ref<engine::Transform> lioraArm, flowerLiora;
    // Named "vura"; where the flower and Dovir go.
    engine::Ref<engine::Transform> vura;
    // 0 empty, 1 holding the flower.
    std::vector<engine::Ref<engine::GameObject>> vuraArms;
    // Also carries the drag component.
    engine::Ref<TriggerEmitter> dovir;
    engine::Ref<engine::GameObject> dovir2, vura2, dorvin;
    // Its parent is the car that drives off.
    engine::Ref<engine::GameObject> inCar;
    engine::Ref<engine::Transform> bg;
    std::vector<engine::Ref<engine::Transform>> diamonds;
    CanvasPlace bgStartPos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level161>& t);

private:
    engine::Task<> Toss();
    engine::Task<> Meet();
    engine::Task<bool> Help();
};

}  // namespace game
