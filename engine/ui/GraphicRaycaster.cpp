#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (auto* c : go->GetComponents<Canvas>())
        if (c->enabled()) return c;
    return nullptr;
}

bool IsBatchHead(const Canvas* c) { return c->isRootCanvas() || c->overrideSorting; }

void Collect(Transform* t, const Canvas* head, std::vector<Graphic*>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (t != head->transform()) {
        if (Canvas* c = EnabledCanvasOn(go); c && c->overrideSorting) return;  // a batch of its own
    }
    for (auto* g : go->GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (Transform* child : t->children()) Collect(child, head, out);
}

// Scene order, then sibling indices from the root down.
std::vector<int> HierarchyPath(const GameObject* go) {
    std::vector<int> path;
    for (const Transform* t = go->transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    int sceneIndex = 0;
    auto loaded = Engine::Get().scenes().Loaded();
    for (size_t i = 0; i < loaded.size(); ++i)
        if (loaded[i]->handle == go->scene().handle()) sceneIndex = static_cast<int>(i);
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct SortKey {
    int overlay;         // 1: in front of every camera and world canvas
    int order;           // sortingOrder
    float nearness;      // minus the distance from the camera
    std::vector<int> hierarchy;
    bool operator<(const SortKey& o) const {
        return std::tie(overlay, order, nearness, hierarchy) < std::tie(o.overlay, o.order, o.nearness, o.hierarchy);
    }
};

SortKey KeyOf(const Canvas* head) {
    SortKey k{0, head->sortingOrder, 0, HierarchyPath(head->gameObject())};
    Camera* cam = head->eventCamera();
    if (!cam) {
        k.overlay = 1;
        return k;
    }
    const Canvas* root = head->rootCanvas();
    Vector3 camPos = cam->transform()->position();
    Vector3 forward = cam->transform()->rotation() * Vector3::forward();
    float distance = root->renderMode() == RenderMode::ScreenSpaceCamera
                         ? root->planeDistance
                         : Dot(head->transform()->position() - camPos, forward);
    k.nearness = -distance;
    return k;
}

bool RaycasterAllows(const Graphic* g) {
    const Canvas* c = g->canvas();
    if (!c) return false;
    auto* r = c->GetComponent<GraphicRaycaster>();
    return !r || r->enabled();
}

}  // namespace

std::vector<GraphicRaycaster::Batch> GraphicRaycaster::DrawBatches() {
    std::vector<std::pair<SortKey, Batch>> keyed;
    if (auto* sys = CanvasSystem::Current()) {
        for (Canvas* c : sys->canvases()) {
            if (!c->isActiveAndEnabled() || !IsBatchHead(c)) continue;
            Batch b{c, {}};
            Collect(c->transform(), c, b.graphics);
            keyed.emplace_back(KeyOf(c), std::move(b));
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Batch> out;
    out.reserve(keyed.size());
    for (auto& [k, b] : keyed) out.push_back(std::move(b));
    return out;
}

std::vector<Graphic*> GraphicRaycaster::DrawOrder() {
    std::vector<Graphic*> out;
    for (auto& b : DrawBatches()) out.insert(out.end(), b.graphics.begin(), b.graphics.end());
    return out;
}

std::vector<Graphic*> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    auto batches = DrawBatches();
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        Camera* cam = b->canvas->eventCamera();
        for (auto g = b->graphics.rbegin(); g != b->graphics.rend(); ++g)
            if ((*g)->raycastTarget && RaycasterAllows(*g) && (*g)->Raycast(screenPoint, cam)) hits.push_back(*g);
    }
    return hits;
}

ENGINE_REGISTER_COMPONENT(GraphicRaycaster);

}  // namespace engine
