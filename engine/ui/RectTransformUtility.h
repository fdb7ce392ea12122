#pragma once
// Maps screen points to rectangles and back, through a camera or, with a null camera, for
// screen-overlay canvases whose world x, y are screen pixels.
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {

class Component;

class RectTransform;

class RectTransformUtility {
public:
    // The camera that pointer events reach `c` through: its canvas's event camera, or null
    // for screen-overlay canvases and objects under no canvas.
    static Camera* EventCameraOf(const Component* c);

    // The ray into the scene under a screen point; straight along +z without a camera.
    static Camera::Ray ScreenPointToRay(Camera* camera, Vector2 screenPoint);
    // The screen point of a world point; its x, y without a camera.
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);

    // Where the screen point's ray meets the rectangle's plane, in world space. False when the
    // rectangle is edge-on, collapsed (a zero scale) or behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Camera* camera,
                                                   Vector3& worldPoint);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, Camera* camera);
};

}  // namespace engine
