#pragma once
// The smaller form of DraggableItem that some scenes use: no offset at the finger, no local
// slide-back space (the slide back always follows the canvas), no other object to move and no
// disable event; it can clamp its present position into its area on demand.
#include "game/core/toolkit/DraggableBase.h"

namespace game {

class DraggableItemV2 : public DraggableBase {
public:
    // Clamps the present position into the constraint area once; nothing when unconstrained.
    void ConstraintUpdate();

    void Start() override;

    static void Describe(engine::TypeBuilder<DraggableItemV2>& t);
};

}  // namespace game
