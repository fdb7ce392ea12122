#pragma once
// What the story levels of the wizard series share: an item dragged is drawn above the room,
// and the help plays the solution by moving items where a player would drop them.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game::wizard {

// While dragged the item is the last child of `front`, then back at its own place. Each item
// keeps its own place, so that a help move raising a drag start beside the player's own drag
// cannot send one item home to another's parent.
inline void DragToFront(const engine::Ref<DraggableItem>& item, const engine::Ref<engine::Transform>& front) {
    levels::ReparentWhileDragged(item, [front]() -> engine::Transform* {
        return front ? front.tryGet() : nullptr;
    });
}

// The help's move of an item onto a world point; awaiting it also ends when a handler kills
// the item's tweens.
inline engine::Tween HelpMove(const engine::Ref<DraggableItem>& item, engine::Vector3 to, float seconds = 1) {
    return engine::DOMove(item->transform(), to, seconds);
}

// Stops the drag following the finger and switches the item off for the player.
inline void SwitchOff(const engine::Ref<DraggableItem>& item) {
    if (!item) return;
    item->dragging = false;
    item->setEnabled(false);
}

}  // namespace game::wizard
