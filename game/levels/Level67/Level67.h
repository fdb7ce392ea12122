#pragma once
// Level 67: a picture cut into six pieces lies in six slots in the wrong order. Dragging a
// piece over another swaps their slots: the other slides into the dragged one's old slot, the
// dragged one settles into the other's slot when let go. One piece starts turned and drags
// only once turned upright. Every piece in its own slot wins. Cannot be lost.
#include <array>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/RotateableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level67 : public LevelBase, public IHelpableLevel {
public:
    // The slot each piece belongs in.
    static constexpr std::array<int, 6> Solution{2, 0, 5, 1, 3, 4};
    static constexpr float UprightBelow = 20;

    // The six pieces in piece order; each also carries a DraggableItem.
    std::vector<engine::Ref<TriggerEmitter>> items;
    // The piece that starts turned; its DraggableItem starts disabled.
    engine::Ref<RotateableItem> piece6;
    // Each piece's object to the slot it occupies.
    std::map<const engine::GameObject*, int> poses;
    // The anchored position of each slot, taken at the start.
    std::vector<engine::Vector2> positions;
    bool piece6Done = false;

    int SlotOf(const engine::GameObject* piece) const;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level67>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level67> self);
    void OnContact(int i, const engine::Collider2D* other);
    void SettleInSlot(int i);
    void CheckWin();
    void MakePiece6Draggable();
};

}  // namespace game
