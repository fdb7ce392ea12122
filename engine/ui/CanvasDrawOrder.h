#pragma once
// The canvases' batches in drawing order, kept between queries. Walking the hierarchy and
// sorting the canvases is far costlier than one raycast, so it happens again only when
// something it read changed: the hierarchy (Engine::hierarchyVersion: parents, sibling order,
// active flags, components added, enabled or destroyed), the set of enabled canvases, or a
// canvas's sortingOrder, overrideSorting or renderMode. Camera and world canvases are sorted
// again on every query, since their distance from the camera follows transforms.
//
// It also answers which graphics a screen point may hit: under an overlay, each batch's
// BatchBounds leaves out the graphics whose rectangles clearly miss the point.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BatchBounds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class Camera;
class Graphic;
class Transform;

class CanvasDrawOrder {
public:
    using Batch = GraphicRaycaster::Batch;
    struct Candidate {
        Graphic* graphic;
        Camera* camera;  // the event camera of its canvas; null for overlays
    };

    // Brings the order up to date with `canvases`, the enabled canvases in the order they were
    // enabled (dead handles are skipped).
    void Refresh(const std::vector<Ref<Canvas>>& canvases);

    // Back to front; valid until the next Refresh.
    size_t batchCount() const { return order_.size(); }
    const Batch& batch(size_t i) const { return heads_[order_[i]].batch; }

    // Appends the raycast targets (raycastTarget set) that the point may hit, front-most first.
    // Under an overlay a graphic is left out only when its rectangle's world bounds miss the
    // point by a clear margin, so the exact test still decides every close call.
    void Candidates(Vector2 screenPoint, std::vector<Candidate>& out);

private:
    struct Node {
        int firstGraphic, endGraphic;  // the node's own graphics in batch.graphics
    };
    struct Head {
        Batch batch;
        Canvas* root = nullptr;
        std::vector<int> path;  // scene order, then sibling indices from the root down
        // Pre-order, only objects with graphics and their ancestors; parallel to `bounds`.
        std::vector<Node> nodes;
        BatchBounds bounds;
        int overlay = 0;
        int sortingOrder = 0;
        float nearness = 0;
    };
    struct CanvasState {
        Canvas* canvas;
        int sortingOrder;
        bool overrideSorting;
        RenderMode renderMode;
    };
    bool SameCanvases(const std::vector<Ref<Canvas>>& canvases) const;
    void Rebuild(const std::vector<Ref<Canvas>>& canvases);
    void Collect(const Transform* t, Head& head, int parent);
    void Sort();

    bool built_ = false;
    std::uint64_t version_ = 0;
    bool sortsByCamera_ = false;
    std::vector<CanvasState> canvases_;
    std::vector<Head> heads_;  // in the order of `canvases`
    std::vector<int> order_;   // indices into heads_, back to front
    std::vector<int> near_;    // scratch: the nodes near the point in one batch
};

}  // namespace engine
