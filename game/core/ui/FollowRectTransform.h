#pragma once
// Keeps `target` at the distance from `followTarget` it had when this was enabled, after
// every frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class FollowRectTransform : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> target, followTarget;
    // followTarget's anchored position minus target's, taken when enabled.
    engine::Vector2 offset;

    void OnEnable() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<FollowRectTransform>& t);
};

}  // namespace game
