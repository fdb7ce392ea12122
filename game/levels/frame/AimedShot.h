#pragma once
// A shot of the levels whose spell fires at a character: a copy of the hidden ball template
// under the template's parent, turned to face back along its path, flown in 1 s to where the
// target stands now and destroyed on arrival. Each shot reports the colliders entering its own
// trigger, so a hit ends that shot only.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game::levels {

using ShotHit = std::function<void(const engine::Ref<engine::GameObject>& shot, engine::Collider2D* other)>;

// Answers the copy flying; `onHit` hears every collider entering it while it lives.
engine::Ref<engine::GameObject> FireAimedShot(const TriggerEmitter& ballTemplate, const engine::Transform& target,
                                              ShotHit onHit);

// Stops the shot's flight where it is, without completing it, and destroys it.
void EndAimedShot(const engine::Ref<engine::GameObject>& shot);

}  // namespace game::levels
