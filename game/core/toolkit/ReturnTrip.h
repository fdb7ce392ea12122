#pragma once
// The slide back of a released drag item. It starts moving only once a physics step has seen
// the item where it was let go, so that a contact beginning there (even on the release frame)
// is the drop's; it gives way to a level that, on such a contact, switches the drag off to
// hold the item where it put it (a snap onto its target); and what it runs into on its way, up
// to the physics step that sees it arrive, is not told: a thing sent back crosses no trigger
// on its way.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game::ReturnTrip {

// Puts the item at step k of 0 .. 1 of its way back.
using Way = std::function<void(engine::Component* drag, float k)>;

// Sends `drag`'s object back over `duration` along `way`, in place of an earlier trip of it.
engine::Tween Start(engine::Component* drag, float duration, Way way);
// The item was picked up again: its trip ends where it is.
void End(const engine::Component* drag);
// `object`, or the object a drag component above it moves, is on its way back.
bool Returning(const engine::GameObject* object);
// `object`, or the object a drag component above it moves, follows a finger.
bool Dragged(const engine::GameObject* object);
// A trigger contact of `object` was told to the level.
void Told(const engine::GameObject* object);

}  // namespace game::ReturnTrip
