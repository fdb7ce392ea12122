#pragma once
// A window (say a mask: a light around a torch) that follows `target` every frame while `view`,
// the content below it that shows through it, keeps the world place it had at the start, so the
// window moves over a scene that stays still. Both move after every frame's routines, so the
// content's world position is the same whenever a routine reads it.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"

namespace game::levels {

class FollowingWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> view;

    void Awake() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<FollowingWindow>& t);

private:
    engine::Vector3 viewPlace_;
};

}  // namespace game::levels
