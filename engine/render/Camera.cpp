/*
 * Converts between screen, viewport and world for an orthographic camera, and tells objects when
 * their renderers enter or leave view. Cameras join the engine's CameraSystem when enabled and
 * leave it when disabled, and lookups go through that shared list. BeforeRender tests the tracked
 * renderers against the enabled cameras, or against a fallback camera built on demand when there
 * are none, and calls the handlers on a change. Handlers may start or stop tracking during that
 * pass, so entries are erased just at its end.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_ENUM_NAMES(engine::CameraClearFlags, {"Skybox", engine::CameraClearFlags::Skybox},
                  {"SolidColor", engine::CameraClearFlags::SolidColor}, {"Depth", engine::CameraClearFlags::Depth},
                  {"Nothing", engine::CameraClearFlags::Nothing});

namespace engine {

// The cameras of one engine and the renderers whose visibility they report.
class CameraSystem final : public EngineSystem {
public:
    // After the other systems' before-drawing work (canvas layout), so bounds are final.
    CameraSystem() : EngineSystem(1000) {}

    static CameraSystem* Current() {
        Engine* e = Engine::Current();
        return e ? e->System<CameraSystem>() : nullptr;
    }

    void Add(Camera* c) {
        // Keeps a camera from being listed twice if it is added again.
        if (std::find(cameras.begin(), cameras.end(), c) == cameras.end()) cameras.emplace_back(c);
    }
    void Remove(Camera* c) {
        // Also sweeps out references to cameras that no longer exist.
        std::erase_if(cameras, [c](const Ref<Camera>& r) { return r == c || r == nullptr; });
    }
    std::vector<Camera*> Enabled() const {
        std::vector<Camera*> out;
        // The order is that of enabling, since a camera enabled again joins at the end; main()
        // picks by this order.
        for (auto& r : cameras)
            if (Camera* c = r.tryGet(); c && c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }
    Camera* Fallback();

    struct Tracked {
        int id = 0;
        Ref<Component> renderer;
        std::function<Rect()> bounds;
        bool visible = false;
    };
    Tracked* Find(int id) {
        for (auto& t : tracked)
            if (t.id == id) return &t;
        return nullptr;
    }
    void BeforeRender() override;

    std::vector<Ref<Camera>> cameras;
    std::vector<Tracked> tracked;
    // Starts at 1 because TrackVisibility returns 0 when it tracks nothing.
    int nextId = 1;

private:
    bool Check(Tracked& t, const std::vector<Camera*>& views, GameObject*& notify);
    Ref<Camera> fallback_;
    int syncedWidth_ = 0, syncedHeight_ = 0;
};

Camera* CameraSystem::Fallback() {
    // An empty reference means that the camera was not built yet or is gone, so it is built again.
    if (!fallback_) {
        Engine& e = Engine::Get();
        SceneData& hidden = e.scenes().Create("__camera", true);
        GameObject* go = GameObject::CreateDetached("Default Camera", hidden.handle, false, nullptr);
        Camera* cam = go->AddComponent<Camera>();
        // Must be set before ActivateLoaded: OnEnable reads it to keep this camera out of the
        // list, where it would pass for one of the scene's own.
        cam->isDefault_ = true;
        e.ActivateLoaded({go});
        fallback_ = cam;
        // Makes the size check below fire for the new camera even if the screen has not changed.
        syncedWidth_ = syncedHeight_ = 0;
    }
    Camera* cam = fallback_.get();
    int w = Screen::width(), h = Screen::height();
    if (w != syncedWidth_ || h != syncedHeight_) {
        syncedWidth_ = w;
        syncedHeight_ = h;
        // Makes one world unit one pixel, with the world's origin at screen (0, 0): an 800 x 600
        // screen gives size 300 and centre (400, 300).
        cam->setOrthographicSize(h * 0.5f);
        cam->transform()->setPosition({w * 0.5f, h * 0.5f, -10});
    }
    return cam;
}

void CameraSystem::BeforeRender() {
    if (tracked.empty()) return;
    std::vector<Camera*> views = Enabled();
    if (views.empty()) views.push_back(Fallback());
    // Entries that a handler adds lie past n and wait for the next pass. Indexing keeps working
    // when the vector grows and moves its storage.
    size_t n = tracked.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* notify = nullptr;
        bool nowVisible = Check(tracked[i], views, notify);
        if (!notify) continue;
        // The handlers may track or stop tracking renderers; `tracked` is not touched here after.
        std::vector<Ref<Behaviour>> receivers;
        // Gathered before any handler runs, because a handler may change the component list or
        // destroy a later receiver, which the Ref then shows.
        for (auto& c : notify->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
        for (auto& r : receivers) {
            Behaviour* b = r.tryGet();
            if (!b) continue;
            if (nowVisible) Engine::Guard("OnBecameVisible", [b] { b->OnBecameVisible(); });
            else Engine::Guard("OnBecameInvisible", [b] { b->OnBecameInvisible(); });
        }
    }
    // Entries emptied by StopTracking and those of destroyed renderers leave here, when no index
    // into the vector is in use.
    std::erase_if(tracked, [](const Tracked& t) { return t.renderer == nullptr; });
}

// Updates one renderer's state; sets `notify` to its object when the state changed and the
// object can receive the news.
bool CameraSystem::Check(Tracked& t, const std::vector<Camera*>& views, GameObject*& notify) {
    Component* r = t.renderer.tryGet();
    if (!r) return false;
    GameObject* go = r->gameObject();
    auto* asBehaviour = dynamic_cast<Behaviour*>(r);
    bool shown = go->activeInHierarchy() && (!asBehaviour || asBehaviour->enabled());
    bool visible = false;
    // A hidden renderer counts as out of view and its bounds callback is not run.
    if (shown) {
        Rect bounds;
        Engine::Guard("renderer bounds", [&] { bounds = t.bounds(); });
        visible = std::any_of(views.begin(), views.end(), [&](Camera* c) { return c->IsVisible(bounds); });
    }
    // Entries start as not visible, so a renderer that is first checked off screen sends no
    // message.
    if (visible == t.visible) return visible;
    t.visible = visible;
    // On an inactive object the state changes silently, while disabling just a visible renderer
    // does send OnBecameInvisible.
    if (go->activeInHierarchy()) notify = go;
    return visible;
}

ENGINE_REGISTER_SYSTEM(CameraSystem);

// --- Camera ---

Camera* Camera::main() {
    CameraSystem* sys = CameraSystem::Current();
    if (!sys) return nullptr;
    auto enabled = sys->Enabled();
    // A tagged camera wins over those enabled earlier, then the first enabled one, then the
    // fallback.
    for (Camera* c : enabled)
        if (c->CompareTag("MainCamera")) return c;
    if (!enabled.empty()) return enabled.front();
    return sys->Fallback();
}

std::vector<Camera*> Camera::allCameras() {
    CameraSystem* sys = CameraSystem::Current();
    return sys ? sys->Enabled() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

void Camera::OnEnable() {
    if (isDefault_) return;
    if (CameraSystem* sys = CameraSystem::Current()) sys->Add(this);
}

void Camera::OnDisable() {
    if (CameraSystem* sys = CameraSystem::Current()) sys->Remove(this);
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::Position() const { return transform()->position(); }
Quaternion Camera::Rotation() const { return transform()->rotation(); }
// The orthographic size is half the view's height, hence the 2: size 150 on a screen 600 pixels
// high gives 0.5.
float Camera::UnitsPerPixel() const { return 2.0f * orthographicSize_ / static_cast<float>(pixelHeight()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    float upp = UnitsPerPixel();
    // Offsets count from the screen's centre, and z passes through unscaled as camera-space depth.
    // At 800 x 600 with size 150, x = 600 lies 100 units to the camera's right.
    Vector3 local{(s.x - pixelWidth() * 0.5f) * upp, (s.y - pixelHeight() * 0.5f) * upp, s.z};
    return Position() + Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    float upp = UnitsPerPixel();
    // Undoes ScreenToWorldPoint in reverse order: first the position, then the rotation, then the
    // scale.
    Vector3 local = Rotation().Inverse() * (w - Position());
    // An orthographic size of 0 would divide by zero, so every point lands on the screen's centre.
    if (upp == 0.0f) return {pixelWidth() * 0.5f, pixelHeight() * 0.5f, local.z};
    return {local.x / upp + pixelWidth() * 0.5f, local.y / upp + pixelHeight() * 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }
Vector3 Camera::WorldToViewportPoint(Vector3 w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }

Camera::Ray Camera::ScreenPointToRay(Vector3 s) const {
    // Orthographic rays are parallel: the pixel moves the origin, and the direction depends on the
    // rotation alone.
    return {ScreenToWorldPoint({s.x, s.y, nearClipPlane_}), Rotation() * Vector3::forward()};
}

Vector2 Camera::ScreenToWorld2D(Vector2 s) const {
    Ray ray = ScreenPointToRay(Vector3(s));
    // A view parallel to the z = 0 plane has no crossing point, so the ray's start stands in.
    if (std::fabs(ray.direction.z) < 1e-6f) return ray.origin;
    // Solves origin.z + t * direction.z = 0: from z = -10 looking along +z, t is 10.
    return ray.GetPoint(-ray.origin.z / ray.direction.z);
}

Rect Camera::ViewBounds() const {
    float hy = orthographicSize_, hx = hy * aspect();
    Vector3 p = Position();
    Quaternion q = Rotation();
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    // A turned view needs a larger upright box: half extents of 100 turned by 45 degrees about z
    // reach about 141.
    for (Vector3 corner : {Vector3{-hx, -hy}, Vector3{-hx, hy}, Vector3{hx, hy}, Vector3{hx, -hy}}) {
        Vector2 w = p + q * corner;
        lo = Vector2::Min(lo, w);
        hi = Vector2::Max(hi, w);
    }
    return Rect::MinMax(lo, hi);
}

namespace {
bool Touches(const Rect& a, const Rect& b) {
    // The comparisons include equality, so rectangles that just share an edge touch.
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}
}  // namespace

bool Camera::IsVisible(const Rect& b) const {
    // Separating axes of two rectangles: the world's axes, then the view's own.
    if (!Touches(ViewBounds(), b)) return false;
    // The upright box is too generous for a turned view, so the corners of `b` are also measured
    // in the view's own axes. With half extents of 100 turned by 45 degrees at the origin, a rect
    // from (120,120) to (140,140) passes the first test, but starts about 170 along a view axis
    // and is rejected here.
    float hy = orthographicSize_, hx = hy * aspect();
    Vector3 p = Position();
    Quaternion inv = Rotation().Inverse();
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (Vector2 corner : {b.min(), Vector2{b.xMin(), b.yMax()}, b.max(), Vector2{b.xMax(), b.yMin()}}) {
        Vector2 local = inv * (Vector3(corner) - p);
        lo = Vector2::Min(lo, local);
        hi = Vector2::Max(hi, local);
    }
    return Touches(Rect::MinMax({-hx, -hy}, {hx, hy}), Rect::MinMax(lo, hi));
}

// --- renderer visibility ---

int Camera::TrackVisibility(Component* renderer, std::function<Rect()> worldBounds) {
    CameraSystem* sys = CameraSystem::Current();
    if (!sys || !renderer || !worldBounds) return 0;
    int id = sys->nextId++;
    sys->tracked.push_back({id, Ref<Component>(renderer), std::move(worldBounds), false});
    return id;
}

void Camera::StopTracking(int id) {
    if (CameraSystem* sys = CameraSystem::Current())
        if (auto* t = sys->Find(id)) t->renderer.reset();
}

bool Camera::IsTrackedVisible(int id) {
    CameraSystem* sys = CameraSystem::Current();
    auto* t = sys ? sys->Find(id) : nullptr;
    // Gives the answer of the last pass, so a new entry reads false until BeforeRender has checked
    // it, and a stopped one reads false at once.
    return t && t->renderer != nullptr && t->visible;
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("clearFlags", &Camera::clearFlags_)
        .Field("depth", &Camera::depth_)
        .Field("nearClipPlane", &Camera::nearClipPlane_)
        .Field("farClipPlane", &Camera::farClipPlane_)
        .Field("cullingMask", &Camera::cullingMask_);
}

ENGINE_REGISTER_COMPONENT(Camera);

}  // namespace engine
