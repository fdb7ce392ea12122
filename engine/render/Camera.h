#pragma once
// The orthographic 2D camera: maps screen, viewport and world points, and tells renderers when
// their bounds come into view or leave it.
//
// Screen points are pixels with the origin at the bottom-left; a screen or viewport point's z
// is the distance in front of the camera. The view is 2 * orthographicSize high and takes its
// aspect from the screen; the transform's position is the view's centre and its rotation turns
// the view (a z rotation rolls it). Transform scale plays no part.
//
// main() is the first enabled camera tagged "MainCamera", else the first enabled camera. When
// no scene has one, a default camera stands in: size half the screen height, centred on
// (width / 2, height / 2, -10), so world and screen points coincide. It lives outside every
// scene, so lookups by name or tag never find it.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T> class TypeBuilder;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    };

    static Camera* main();
    // Enabled cameras of the loaded scenes, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    bool orthographic() const { return true; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float aspect() const;  // screen width / height
    int pixelWidth() const;
    int pixelHeight() const;
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    // Drawing order: higher depth draws later, on top.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float d) { farClipPlane_ = d; }
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    // The stand-in used when no scene has a camera.
    bool isDefault() const { return isDefault_; }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through a screen point, along the view direction.
    Ray ScreenPointToRay(Vector3 screen) const;
    // The 2D equivalent: where that ray meets the world plane z = 0 (what 2D colliders are
    // tested against).
    Vector2 ScreenToWorld2D(Vector2 screen) const;

    // The world rectangle around the view (larger than the view when the camera is rolled).
    Rect ViewBounds() const;
    // Whether a world rectangle overlaps the view (exact for a rolled view; depth ignored).
    bool IsVisible(const Rect& worldBounds) const;

    // Renderers: `renderer` hands in a function answering its world bounds. After each frame's
    // LateUpdate the cameras compare them with every enabled camera's view, and the behaviours
    // on the renderer's object get OnBecameVisible when the bounds first come into some view,
    // OnBecameInvisible when they leave the last one (or the renderer is disabled or
    // deactivated). Registrations end with the renderer or with StopTracking.
    static int TrackVisibility(Component* renderer, std::function<Rect()> worldBounds);
    static void StopTracking(int id);
    // The tracked renderer's state as of the last check.
    static bool IsTrackedVisible(int id);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Camera>& t);

private:
    friend class CameraSystem;
    Vector3 Position() const;
    Quaternion Rotation() const;
    float UnitsPerPixel() const;

    float orthographicSize_ = 960;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = -1;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    int cullingMask_ = ~0;
    bool isDefault_ = false;
};

}  // namespace engine
