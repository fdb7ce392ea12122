/*
 * Records the item's world position as the start of its slide back and, on request, pulls its
 * present position into the constraint area.
 */
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

void DraggableItemV2::Start() {
    PrepareDrag();
    engine::Vector3 p = transform()->position();
    startPos = {p.x, p.y};
    RememberCanvasPlace(p);
}

void DraggableItemV2::ConstraintUpdate() {
    if (constrainPosition) setPos(Clamped(pos()));
}

void DraggableItemV2::Describe(engine::TypeBuilder<DraggableItemV2>& t) {
    t.Base<DraggableBase>().Method("ConstraintUpdate", &DraggableItemV2::ConstraintUpdate);
}

ENGINE_REGISTER_COMPONENT(DraggableItemV2);

}  // namespace game
