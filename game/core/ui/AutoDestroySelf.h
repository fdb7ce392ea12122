#pragma once
// Lets an animation clip end its object: DestroySelf raises onDestroy ("OnDestroy" in scene
// files), then destroys the object.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"

namespace game {

class AutoDestroySelf : public engine::Behaviour {
public:
    engine::SceneEvent<> onDestroy;

    void DestroySelf();

    static void Describe(engine::TypeBuilder<AutoDestroySelf>& t);
};

}  // namespace game
