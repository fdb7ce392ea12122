#pragma once
// Level 172: a tiny branch is pinched up; past 0.99 of full size it locks at full size and can be
// dragged instead. Dragged onto Liora ("branch"), she swings it and Dracula flies off. Cannot be
// lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level172 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip lioraNoNo, appear, crash;
    engine::Ref<PinchableItem> branch;
    engine::Ref<DraggableItem> branchDI;
    engine::Ref<TriggerEmitter> liora;
    engine::Ref<engine::GameObject> lioraBranch, lioraHand;
    std::vector<engine::Ref<engine::GameObject>> draculas;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level172>& t);

    bool branchDone() const { return branchDone_; }

private:
    static engine::Task<> Strike(engine::Ref<Level172> self);
    static engine::Task<bool> Help(engine::Ref<Level172> self);

    bool branchDone_ = false;
    bool appearPlayed_ = false;
};

}  // namespace game
