#pragma once
// A position captured relative to the root UI canvas above a transform and mapped back to the
// world when read, so that it follows a canvas that moves or rescales after the capture.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class CanvasPlace {
public:
    CanvasPlace() = default;

    // The transform's world position, and its place in the root canvas above it (if any).
    static CanvasPlace Of(const engine::Transform* transform);

    // The captured place mapped through the canvas now; the captured world point when there
    // was no canvas or it is gone.
    engine::Vector3 World() const;
    operator engine::Vector3() const { return World(); }

private:
    engine::Ref<engine::GameObject> _canvas;
    engine::Vector3 _inCanvas;
    engine::Vector3 _world;
};

}  // namespace game
