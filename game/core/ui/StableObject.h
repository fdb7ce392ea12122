#pragma once
// Pins an object to its place on the canvas whatever moves its parents: the place is taken on
// the first frame and the object is put back on it after every frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/CanvasPlace.h"

namespace game {

class StableObject : public engine::Behaviour {
public:
    CanvasPlace pos;

    void Start() override;
    void LateUpdate() override;
    // Back on the place now.
    void ResetPosition();

    static void Describe(engine::TypeBuilder<StableObject>& t);
};

}  // namespace game
