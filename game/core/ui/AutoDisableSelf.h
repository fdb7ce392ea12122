#pragma once
// Lets an animation clip hide its object: DestroySelf raises onDestroy ("OnDestroy" in scene
// files), then hides the object, which stays.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"

namespace game {

class AutoDisableSelf : public engine::Behaviour {
public:
    engine::SceneEvent<> onDestroy;

    void DestroySelf();

    static void Describe(engine::TypeBuilder<AutoDisableSelf>& t);
};

}  // namespace game
