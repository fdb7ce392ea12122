/*
 * Turns screen points into points on a rectangle by casting a ray and meeting it with the
 * rectangle's plane. The tests build on each other: containment uses the local point, which uses
 * the world point, which uses the ray. Each passes a failure on as false, and the output point is
 * then not set. A null camera means that world x, y are screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/CanvasScreenPoint.h"
#include "engine/ui/Canvas.h"

namespace engine {

Camera* RectTransformUtility::EventCameraOf(const Component* c) {
    // c must not be null, but it may lie under no canvas.
    Canvas* canvas = c->GetComponentInParent<Canvas>();
    return canvas ? canvas->eventCamera() : nullptr;
}
namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The scripted driver presses at an object of a canvas through the canvas's event camera.
[[maybe_unused]] const bool canvasScreenPointRegistered = [] {
    // Runs during static initialization, so the rule is in place without a call from elsewhere. An
    // object under no canvas yields nullopt.
    CanvasScreenPointRule() = [](const GameObject& target, Vector3 world) -> std::optional<Vector2> {
        Canvas* canvas = target.GetComponentInParent<Canvas>();
        if (!canvas) return std::nullopt;
        return RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), world);
    };
    return true;
}();

}  // namespace

Camera::Ray RectTransformUtility::ScreenPointToRay(Camera* camera, Vector2 screenPoint) {
    if (!camera) return {{screenPoint.x, screenPoint.y, 0}, {0, 0, 1}};
    return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    // A collapsed transform has no area to hit; its inverse would map every point to the pivot.
    Vector3 scale = rect->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Camera::Ray ray = ScreenPointToRay(camera, screenPoint);
    Vector3 normal = rect->rotation() * Vector3::forward();
    float denom = Dot(ray.direction, normal);
    // The ray runs almost parallel to the plane, and dividing by this would give a huge or
    // infinite distance.
    if (std::fabs(denom) < 1e-6f) return false;
    // Distance along the ray in units of its direction: a plane at z = 10 facing +z, met from z =
    // 0 along +z, gives t = 10.
    float t = Dot(rect->position() - ray.origin, normal) / denom;
    // Without a camera there is no "behind": the ray starts at z = 0, and an overlay rectangle at
    // z = -5 is still hit with t = -5.
    if (camera && t < 0) return false;
    worldPoint = ray.origin + ray.direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // rect() is relative to the pivot, as the local point is, so the two compare directly.
    return rect->rect().Contains(local);
}

}  // namespace engine
