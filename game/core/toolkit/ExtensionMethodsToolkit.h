#pragma once
// The members of ExtensionMethods that reach the interaction toolkit (and, through
// AudioExtensions.h, the sound shortcuts on the audio manager): the awaitable press of a ButtonExtended, the inventory hand-offs levels
// wire to their items, the pickup sound at a drag's start and the character's holding pose
// while an item is dragged. Subscriptions made here last as long as the button or item.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "game/core/audio/AudioExtensions.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {
class ButtonExtended;
class DraggableItem;
class TriggerEmitter;
}  // namespace game

namespace game::ExtensionMethods {

// Completes at the button's next press. When the button is destroyed first the task never
// completes and what awaits it is freed. A missing button throws MissingReferenceError.
engine::Task<> WaitForClick(const engine::Ref<ButtonExtended>& button);

// At each press of `me`, for good: the character's action (when she exists), the snap sound,
// `me` hidden, `target` into the current inventory bar, then `extraAction` when given.
void SendInventoryOnPress(const engine::Ref<ButtonExtended>& me, const engine::Ref<engine::GameObject>& target,
                          std::function<void()> extraAction = {});
// The snap sound; the objects of `me` and `other` leave the current bar, that of `final`
// goes in, in that order.
void MergeInInventory(const engine::Ref<TriggerEmitter>& me, const engine::Ref<TriggerEmitter>& other,
                      const engine::Ref<TriggerEmitter>& final);
// Adds the pickup sound to the drag start of the DraggableItem beside `item`.
void PlayPickupOnDragStart(const engine::Ref<TriggerEmitter>& item);
// The character holds (hamle) while the item is dragged and goes back to idle once when the
// drag ends or the item is disabled, whichever comes first.
void PlayActionWhileHolding(const engine::Ref<DraggableItem>& itemDI);

}  // namespace game::ExtensionMethods
