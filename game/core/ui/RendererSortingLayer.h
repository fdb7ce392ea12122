#pragma once
// The sorting layer and order of the sprite renderer on the same object, as settable
// properties: writing sets the renderer's value and keeps it here.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class RendererSortingLayer : public engine::Behaviour {
public:
    std::string _sortingLayerName;
    int _orderInLayer = 0;

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void setSortingLayerName(const std::string& value);
    int OrderInLayer() const { return _orderInLayer; }
    void setOrderInLayer(int value);

    static void Describe(engine::TypeBuilder<RendererSortingLayer>& t);
};

}  // namespace game
