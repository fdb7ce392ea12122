/*
 * Groups canvases into batches, sorts them back to front and lists the graphics a raycast should
 * test, front first. Refresh rebuilds the batches when the hierarchy version or a canvas's sort
 * settings change; otherwise it only sorts again, and only if a canvas depends on a camera, which
 * can move without changing either. It must run before Candidates, because batches hold raw
 * pointers. Graphics, nodes and bounds share one depth-first order, so reading them backwards
 * gives the front-most first.
 */
#include "engine/ui/CanvasDrawOrder.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/ComponentWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Scene order, then sibling indices from the root down.
std::vector<int> HierarchyPath(const GameObject* go) {
    // The third child of the second root in scene 0 gives {0, 1, 2}. A parent's path is a prefix
    // of its child's and compares lower, so on equal keys a nested canvas lands in front.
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

}  // namespace

void CanvasDrawOrder::Refresh(const std::vector<Ref<Canvas>>& canvases) {
    if (!built_ || version_ != Engine::hierarchyVersion() || !SameCanvases(canvases)) Rebuild(canvases);
    else if (sortsByCamera_) Sort();
}

bool CanvasDrawOrder::SameCanvases(const std::vector<Ref<Canvas>>& canvases) const {
    size_t i = 0;
    for (auto& r : canvases) {
        Canvas* c = r.tryGet();
        // Empty references are skipped here as in Rebuild, which keeps i aligned with the
        // snapshot.
        if (!c) continue;
        if (i == canvases_.size()) return false;
        const CanvasState& s = canvases_[i++];
        if (s.canvas != c || s.sortingOrder != c->sortingOrder || s.overrideSorting != c->overrideSorting ||
            s.renderMode != c->renderMode())
            return false;
    }
    return i == canvases_.size();
}

void CanvasDrawOrder::Rebuild(const std::vector<Ref<Canvas>>& canvases) {
    version_ = Engine::hierarchyVersion();
    canvases_.clear();
    heads_.clear();
    for (auto& r : canvases) {
        Canvas* c = r.tryGet();
        if (!c) continue;
        // Disabled canvases enter the snapshot too, or SameCanvases would report a difference on
        // each call.
        canvases_.push_back({c, c->sortingOrder, c->overrideSorting, c->renderMode()});
        // A root canvas or a nested one with overrideSorting draws as a batch of its own.
        if (!c->isActiveAndEnabled() || !(c->isRootCanvas() || c->overrideSorting)) continue;
        // The reference stays valid because Collect never adds to heads_.
        Head& head = heads_.emplace_back();
        head.batch.canvas = c;
        head.root = c->rootCanvas();
        head.path = HierarchyPath(c->gameObject());
        Collect(c->transform(), head, -1);
    }
    sortsByCamera_ = std::any_of(heads_.begin(), heads_.end(),
                                 [](const Head& h) { return h.root->renderMode() != RenderMode::ScreenSpaceOverlay; });
    built_ = true;
    Sort();
}

void CanvasDrawOrder::Collect(const Transform* t, Head& head, int parent) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // The batch's own canvas may override sorting, so it is exempt from the stop below.
    if (t != head.batch.canvas->transform()) {
        if (Canvas* c = Canvas::EnabledOn(go); c && c->overrideSorting) return;  // a batch of its own
    }
    auto& graphics = head.batch.graphics;
    int index = static_cast<int>(head.nodes.size());
    int first = static_cast<int>(graphics.size());
    ForEachComponentOn<Graphic>(go, [&](Graphic* g) {
        if (g->isActiveAndEnabled()) graphics.push_back(g);
    });
    int end = static_cast<int>(graphics.size());
    // A half-open range: two graphics joining four earlier ones give {4, 6}. Nodes and bounds grow
    // and shrink together, so one index serves both.
    head.nodes.push_back({first, end});
    head.bounds.Add(t, parent, first != end);
    for (Transform* child : t->children()) Collect(child, head, index);
    // Raycasts need the places of graphics and of what they hang from, nothing else.
    if (index > 0 && head.nodes.size() == static_cast<size_t>(index) + 1 && first == end) {
        // Children are pruned first, so a node that is still last has none left and its removal
        // shifts no index. Node 0, the canvas, stays because the others are placed from it.
        head.nodes.pop_back();
        head.bounds.RemoveLast();
    }
}

// Screen-overlay canvases lie in front of camera and world canvases; within each kind a higher
// sortingOrder is in front, then (camera and world) the nearer canvas, then the later one in the
// hierarchy. Ties keep the order in which the canvases were enabled.
void CanvasDrawOrder::Sort() {
    for (Head& h : heads_) {
        h.sortingOrder = h.batch.canvas->sortingOrder;
        // Stays 1 for a canvas that finds no event camera, which then sorts among the overlays.
        h.overlay = 1;
        h.nearness = 0;
        if (h.root->renderMode() == RenderMode::ScreenSpaceOverlay) continue;
        Camera* cam = h.batch.canvas->eventCamera();
        if (!cam) continue;
        h.overlay = 0;
        Vector3 camPos = cam->transform()->position();
        Vector3 forward = cam->transform()->rotation() * Vector3::forward();
        float distance = h.root->renderMode() == RenderMode::ScreenSpaceCamera
                             ? h.root->planeDistance
                             : Dot(h.batch.canvas->transform()->position() - camPos, forward);
        // Negated because later in the order means in front: distances 5 and 10 become -5 and -10,
        // and -5 sorts last.
        h.nearness = -distance;
    }
    order_.resize(heads_.size());
    // Starting afresh lets ties fall back to the canvas list's order instead of the previous
    // sort's.
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
        const Head& x = heads_[static_cast<size_t>(a)];
        const Head& y = heads_[static_cast<size_t>(b)];
        return std::tie(x.overlay, x.sortingOrder, x.nearness, x.path) <
               std::tie(y.overlay, y.sortingOrder, y.nearness, y.path);
    });
}

void CanvasDrawOrder::Candidates(Vector2 screenPoint, std::vector<Candidate>& out) {
    for (size_t i = order_.size(); i-- > 0;) {
        Head& head = heads_[static_cast<size_t>(order_[i])];
        const auto& graphics = head.batch.graphics;
        Camera* cam = head.batch.canvas->eventCamera();
        if (cam) {
            // Through a camera the exact test decides alone.
            for (size_t g = graphics.size(); g-- > 0;)
                if (graphics[g]->raycastTarget) out.push_back({graphics[g], cam});
            continue;
        }
        // NodesNear appends, so the previous batch's hits must go first.
        near_.clear();
        head.bounds.NodesNear(screenPoint, near_);
        // A node with range {4, 6} yields graphic 5, then 4. raycastTarget is read per query, so
        // toggling it needs no rebuild.
        for (size_t n = near_.size(); n-- > 0;) {
            const Node& node = head.nodes[static_cast<size_t>(near_[n])];
            for (int g = node.endGraphic; g-- > node.firstGraphic;)
                if (Graphic* graphic = graphics[static_cast<size_t>(g)]; graphic->raycastTarget)
                    out.push_back({graphic, nullptr});
        }
    }
}

}  // namespace engine
