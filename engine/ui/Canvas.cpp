/*
 * Fits the RectTransform of root screen-space canvases to the screen size, scale factor and event
 * camera, and finds which canvas is the root. placement() caches the walk up the parents until the
 * hierarchy version moves; scale and camera queries start there, and nested canvases pass theirs
 * on to the root. The two setters and OnEnable refit the rectangle at once, while a change to a
 * plain field such as planeDistance waits for the next update.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ComponentWalk.h"

namespace engine {

// Switching to WorldSpace leaves the rectangle as it was, since UpdateRectTransform returns early
// for that mode.
void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRectTransform();
}

// Ancestor walks run for every raycast candidate: they read the component lists directly
// rather than building vectors.
const Canvas::Placement& Canvas::placement() const {
    std::uint64_t version = Engine::hierarchyVersion();
    if (placement_.version == version) return placement_;
    Placement p;
    p.version = version;
    p.root = const_cast<Canvas*>(this);
    // The walk does not stop at the first hit: an enabled canvas higher up overwrites a lower one.
    // With A above B above this one, root becomes B, then A; with A disabled it stays B.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        ForEachComponentOn<Canvas>(t->gameObject(), [&](Canvas* c) {
            if (!c->enabled()) return;
            p.isRoot = false;
            p.root = c;
        });
    p.scaler = GetComponent<CanvasScaler>();
    placement_ = p;
    return placement_;
}

bool Canvas::isRootCanvas() const { return placement().isRoot; }

Canvas* Canvas::rootCanvas() const { return placement().root; }

Canvas* Canvas::EnabledOn(const GameObject* go) {
    for (auto& c : go->components())
        if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !c->IsDestroyPending() && canvas->enabled())
            return canvas;
    return nullptr;
}

RectTransform* Canvas::rectTransform() const { return transform()->asRectTransform(); }

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

float Canvas::scaleFactor() const {
    const Placement& p = placement();
    // The root has no enabled canvas above it, so this call goes one level deep.
    if (!p.isRoot) return p.root->scaleFactor();
    return RootScaleFactor(p.scaler, ScreenSize());
}

float Canvas::RootScaleFactor(const CanvasScaler* scaler, Vector2 screen) const {
    if (renderMode_ == RenderMode::WorldSpace) return scaleFactor_;
    if (scaler && scaler->enabled()) return scaler->ScaleFactorFor(screen);
    return scaleFactor_;
}

void Canvas::setScaleFactor(float factor) {
    // Written as a negation so that NaN is refused too; the old factor stays in force.
    if (!(factor > 0)) {
        Log::ErrorF("Canvas '{}': a scale factor must be above 0 (got {})", name(), factor);
        return;
    }
    scaleFactor_ = factor;
    UpdateRectTransform();
}

Camera* Canvas::eventCamera() const { return rootCanvas()->RootEventCamera(); }

Camera* Canvas::RootEventCamera() const {
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = worldCamera.tryGet()) return c;
    Camera* main = Camera::main();
    // A screen-camera canvas without any camera draws as an overlay.
    if (!main && renderMode_ == RenderMode::ScreenSpaceCamera) return nullptr;
    return main;
}

void Canvas::UpdateRectTransform() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    const Placement& p = placement();
    if (!p.isRoot) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Runs for every root canvas twice a frame.
    Vector2 screen = ScreenSize();
    float s = RootScaleFactor(p.scaler, screen);
    // The size below divides by s, so a zero, negative or NaN factor falls back to 1.
    if (!(s > 0)) s = 1;
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    // A 1920 x 1080 screen with s = 1.5 gives a size of 1280 x 720, which the scale of 1.5 brings
    // back to full pixels.
    rt->setSizeDelta(screen / s);

    Camera* cam = RootEventCamera();
    if (!cam && !rt->parent()) {
        // The usual overlay at the scene root: its local values are its world values.
        rt->setLocalScale({s, s, s});
        rt->setLocalRotation(Quaternion::identity());
        rt->setAnchoredPosition3D({screen.x * 0.5f, screen.y * 0.5f, 0});
        return;
    }
    Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    Quaternion rotation = Quaternion::identity();
    float unitsPerPixel = 1;
    if (cam) {
        centre = cam->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, planeDistance});
        Vector3 edge = cam->ScreenToWorldPoint({screen.x, screen.y * 0.5f, planeDistance});
        // World length of half the screen width at planeDistance, over its pixels: 9.6 units
        // across 960 pixels give 0.01.
        unitsPerPixel = (edge - centre).magnitude() / (screen.x * 0.5f);
        rotation = cam->transform()->rotation();
    }
    // World values: a root canvas may still sit under a plain transform.
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // A scale of 1.5 under a parent scale of 2 becomes 0.75; on an axis the parent flattens to 0
    // the value passes undivided instead of turning infinite.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    float w = s * unitsPerPixel;
    rt->setLocalScale({div(w, parentScale.x), div(w, parentScale.y), div(w, parentScale.z)});
    rt->setRotation(rotation);
    rt->setPosition(centre);
}

// Does nothing while there is no current CanvasSystem.
void Canvas::ForceUpdateCanvases() {
    if (auto* sys = CanvasSystem::Current()) sys->UpdateCanvases(true);
}

void Canvas::OnEnable() {
    if (auto* sys = CanvasSystem::Current()) sys->Add(this);
    UpdateRectTransform();
}

void Canvas::OnDisable() {
    if (auto* sys = CanvasSystem::Current()) sys->Remove(this);
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode_)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("scaleFactor", &Canvas::scaleFactor_);
}

ENGINE_REGISTER_COMPONENT(Canvas);

}  // namespace engine
