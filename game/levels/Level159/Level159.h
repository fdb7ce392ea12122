#pragma once
// Level 159: the ring dragged into the cake is found when Liora cuts it; only then can Dorvin be
// swiped into his proposal, which the whole family cheers: won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level159 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip appear, pickup, disappearBlip, cutTheCake, lioraSasirma, flipon, note3, lioraGiggle;
    // Also carries the drag component.
    engine::Ref<TriggerEmitter> ring;
    // 0 normal, 1 cutting, 2 after the proposal.
    std::vector<engine::Ref<engine::GameObject>> lioraArms;
    // 0 normal, 1 after the proposal.
    std::vector<engine::Ref<engine::GameObject>> lioraArmLs;
    engine::Ref<engine::Transform> lioraHandWithKnife;
    engine::Ref<engine::GameObject> knife;
    // 0 whole (the object named "cake"), 1 cut.
    std::vector<engine::Ref<engine::GameObject>> cakes;
    // 0 normal, 1 surprised, 2 happy.
    std::vector<engine::Ref<engine::GameObject>> lioraFaces;
    // Switched off in the scene until the cake is cut.
    engine::Ref<SwipeableItem> dorvin;
    engine::Ref<engine::GameObject> dorvin2;
    std::vector<engine::Ref<engine::GameObject>> vesnaFaces, fatherFaces;
    bool appearPlayed = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level159>& t);

private:
    void PickedUp();
    engine::Task<> CutTheCake();
    engine::Task<> Propose();
    engine::Task<bool> Help();
};

}  // namespace game
