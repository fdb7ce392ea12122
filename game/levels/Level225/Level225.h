#pragma once
// Level 225: Zizur punches Vura into a trash can, which spills, and walks off toward his goal.
// The garlic among the trash brought to Dorvin stops him and wins; Zizur reaching his goal
// first loses.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level225 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::GameObject> vura, punchIcon, fallenVura, zizur, zizurRightArm, zizurTargetPos, trashCan1, trashCan2,
        normalDorvinFace, vampireDorvinFace;
    std::vector<engine::Ref<engine::GameObject>> vuraFallWPs;
    engine::Ref<DraggableItem> garlicDrag;
    engine::Ref<TriggerEmitter> dorvin;
    engine::Ref<engine::Image> zizurFace;
    engine::Sprite surprisedZizurFace;
    std::vector<engine::Ref<DraggableItem>> trashes;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level225>& t);

    bool introPlayed() const { return introPlayed_; }

private:
    static engine::Task<bool> Intro(engine::Ref<Level225> self);
    void FallAndSpill();
    void GarlicReached(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level225> self);

    engine::Vector3 tempRot_{};
    std::vector<engine::Vector3> wps_;
    bool introPlayed_ = false;
};

}  // namespace game
