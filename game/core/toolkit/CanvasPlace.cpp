/*
 * Of stores a point both in world space and in the root canvas's local space, and World picks
 * between the two at each read.
 */
#include "game/core/toolkit/CanvasPlace.h"

#include "engine/ui/Canvas.h"

namespace game {

CanvasPlace CanvasPlace::Of(const engine::Transform* transform) {
    CanvasPlace place;
    if (!transform) return place;
    place._world = transform->position();
    if (auto* canvas = transform->GetComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = canvas->rootCanvas();
        place._canvas = root->gameObject();
        // Local to the canvas, so a later move, turn or rescale of it carries the point along.
        place._inCanvas = root->transform()->InverseTransformPoint(place._world);
    }
    return place;
}

engine::Vector3 CanvasPlace::World() const {
    if (engine::GameObject* canvas = _canvas.tryGet()) return canvas->transform()->TransformPoint(_inCanvas);
    return _world;
}

}  // namespace game
