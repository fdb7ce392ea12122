#pragma once
// Level 201: the third tap on the tree shakes a branch down; dragged into the empty frame it
// mends the door, which slides up, and the level is won 2 s later. The row of items can be
// rearranged by dragging one over another (they swap slots), which decides nothing. No loss.
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level201 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kTapsToDrop = 3;

    engine::AudioClip pickup, move, shake, kapiAcilirken;
    engine::Ref<ButtonExtended> tree;
    engine::Ref<engine::Transform> branch;
    engine::Ref<DraggableItem> branchDown;
    engine::Ref<TriggerEmitter> frame;
    engine::Ref<engine::GameObject> branchDoor;
    engine::Ref<engine::Transform> door;
    // UI elements that also carry a DraggableItem.
    std::vector<engine::Ref<TriggerEmitter>> items;
    // The slot each item occupies, and each slot's anchored position.
    std::map<const engine::GameObject*, int> poses;
    std::vector<engine::Vector2> positions;
    int cnt = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level201>& t);

private:
    void TapTree();
    void ShakeTree();
    void DropBranch();
    void BranchInFrame(engine::Collider2D* other);
    void WireItem(size_t index);
    void Swap(TriggerEmitter* dragged, engine::Collider2D* other);
    void BackToSlot(TriggerEmitter* item);
    static engine::Task<bool> Help(engine::Ref<Level201> self);
};

}  // namespace game
