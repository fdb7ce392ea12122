#pragma once
// The root of a UI tree. A screen-overlay canvas drives its own RectTransform: it sits at the
// screen centre with size screen / scaleFactor and scale scaleFactor, so its children's world
// x, y are screen pixels. A screen-camera canvas does the same on the camera's view plane at
// planeDistance; a world-space canvas keeps the RectTransform its scene gives it.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Camera;
class CanvasScaler;
class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    // Drawing order among canvases of the same kind: higher is in front. A nested canvas uses
    // its own only with overrideSorting; otherwise it draws within its parent.
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;
    // Null: the main camera.
    Ref<Camera> worldCamera;

    // A root screen-space canvas answers its scaler's factor (or the one set here); a nested
    // canvas answers its root's.
    float scaleFactor() const;
    void setScaleFactor(float factor);

    bool isRootCanvas() const;
    // The top-most enabled canvas above and including this one.
    Canvas* rootCanvas() const;
    // The first enabled canvas on `go`; null when it has none.
    static Canvas* EnabledOn(const GameObject* go);
    RectTransform* rectTransform() const;
    // The camera that maps screen points for this canvas: null for overlay canvases.
    Camera* eventCamera() const;

    // Brings every enabled canvas's rectangle up to date with the screen and its scaler, then
    // rebuilds layout groups and fitters, as happens each frame before drawing.
    static void ForceUpdateCanvases();
    // Updates this canvas's own RectTransform from the screen (screen-space roots only).
    void UpdateRectTransform();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Canvas>& t);

private:
    // What the hierarchy decides for this canvas. Parents, the canvases above and their enabled
    // flags, and the components on this object change only with Engine::hierarchyVersion(), so
    // the answers hold while it stays the same.
    struct Placement {
        std::uint64_t version = ~std::uint64_t{0};
        bool isRoot = true;
        Canvas* root = nullptr;
        CanvasScaler* scaler = nullptr;  // the first on this object, enabled or not
    };
    const Placement& placement() const;

    // This canvas's own factor and camera, as a root canvas answers them.
    float RootScaleFactor(const CanvasScaler* scaler, Vector2 screen) const;
    Camera* RootEventCamera() const;

    mutable Placement placement_;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RenderMode, {"ScreenSpaceOverlay", engine::RenderMode::ScreenSpaceOverlay},
                  {"ScreenSpaceCamera", engine::RenderMode::ScreenSpaceCamera},
                  {"WorldSpace", engine::RenderMode::WorldSpace}, {"Overlay", engine::RenderMode::ScreenSpaceOverlay},
                  {"Camera", engine::RenderMode::ScreenSpaceCamera});
