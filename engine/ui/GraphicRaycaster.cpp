/*
 * Reads the CanvasSystem's cached draw order and hands it out as batches, as a flat list or as the
 * hits under a point. Without a current CanvasSystem the answers are empty lists. The lists are
 * the caller's own, but the graphics in them are plain pointers that they do not keep alive.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Looks only at the nearest enabled canvas: a disabled raycaster on a canvas further up does not
// stop graphics of a nested one.
bool RaycasterAllows(const Graphic* g) {
    const Canvas* c = g->canvas();
    if (!c) return false;
    auto* r = c->GetComponent<GraphicRaycaster>();
    return !r || r->enabled();
}

}  // namespace

std::vector<GraphicRaycaster::Batch> GraphicRaycaster::DrawBatches() {
    std::vector<Batch> out;
    auto* sys = CanvasSystem::Current();
    if (!sys) return out;
    const CanvasDrawOrder& order = sys->drawOrder();
    out.reserve(order.batchCount());
    for (size_t i = 0; i < order.batchCount(); ++i) out.push_back(order.batch(i));
    return out;
}

std::vector<Graphic*> GraphicRaycaster::DrawOrder() {
    std::vector<Graphic*> out;
    auto* sys = CanvasSystem::Current();
    if (!sys) return out;
    const CanvasDrawOrder& order = sys->drawOrder();
    for (size_t i = 0; i < order.batchCount(); ++i) {
        const auto& graphics = order.batch(i).graphics;
        out.insert(out.end(), graphics.begin(), graphics.end());
    }
    return out;
}

std::vector<Graphic*> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    auto* sys = CanvasSystem::Current();
    if (!sys) return hits;
    // Candidates come from the cached order before any check runs, so that nothing a check
    // does can leave this loop on a changed cache.
    std::vector<CanvasDrawOrder::Candidate> candidates;
    sys->drawOrder().Candidates(screenPoint, candidates);
    // Hits keep the order of the candidates; nothing is sorted here.
    for (const auto& c : candidates)
        if (RaycasterAllows(c.graphic) && c.graphic->Raycast(screenPoint, c.camera)) hits.push_back(c.graphic);
    return hits;
}

ENGINE_REGISTER_COMPONENT(GraphicRaycaster);

}  // namespace engine
