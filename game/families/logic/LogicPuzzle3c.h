#pragma once
// A mirror dragged in front of a boy: once it reaches him the puzzle is solved, even while the
// finger is still on it.
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle3c : public LogicPuzzle {
public:
    // The mirror counts as in front of the boy beyond his x minus this, in world units.
    static constexpr float Reach = 40;

    engine::Ref<DraggableItem> mirror;
    engine::Ref<engine::Transform> boy;

    bool isSolved() const { return isDone; }

    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle3c>& t);

private:
    bool isDone = false;
};

}  // namespace game
