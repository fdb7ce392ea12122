/*
 * Passes each value set on to the sprite renderer and keeps a copy, even when there is no
 * renderer.
 */
#include "game/core/ui/RendererSortingLayer.h"

#include "engine/ui/SpriteRenderer.h"

namespace game {

void RendererSortingLayer::Describe(engine::TypeBuilder<RendererSortingLayer>& t) {
    t.Field("_sortingLayerName", &RendererSortingLayer::_sortingLayerName)
        .Field("_orderInLayer", &RendererSortingLayer::_orderInLayer);
}
ENGINE_REGISTER_COMPONENT(RendererSortingLayer);

// Only the setters reach the renderer; writing the public field directly changes just the copy
// kept here.
void RendererSortingLayer::setSortingLayerName(const std::string& value) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = value;
    _sortingLayerName = value;
}

void RendererSortingLayer::setOrderInLayer(int value) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = value;
    _orderInLayer = value;
}

}  // namespace game
