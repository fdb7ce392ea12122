#pragma once
// Level 230: Vura dragged over to Liora joins her; then Dorvin's arm becomes part of him, he
// walks to his mother, and the level is won. Cannot be lost.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level230 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> vura;
    engine::Ref<engine::GameObject> dorvin, dorvinArm, dragParent, vuraSnapPos, dorvinsnapPos, dorvinWithMama, vuraWithLiora;
    engine::Ref<TriggerEmitter> lioraTrigger;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level230>& t);

private:
    static engine::Routine ChangeChars(engine::Ref<Level230> self);
    static engine::Task<bool> Help(engine::Ref<Level230> self);

    engine::Ref<engine::Transform> tempParent_;
    int tempSiblingIdx_ = 0;
    bool reunited_ = false;
};

}  // namespace game
