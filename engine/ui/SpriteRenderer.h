#pragma once
// A sprite on a world object (outside any canvas). One world unit is one pixel of the
// reference screen, so a sprite at 100 pixels per unit covers its pixel size, times the
// transform's scale, around its pivot.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // The material's main texture offset, for scrolling pictures.
    Vector2 mainTextureOffset{};

    // The sprite's rectangle in the object's local space (pivot at the origin, flips applied).
    Rect localRect() const;
    // The world axis-aligned bounds of that rectangle; empty (zero size at the position)
    // without a sprite.
    Rect worldBounds() const;
    // Whether some camera saw the bounds at the last visibility check.
    bool isVisible() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<SpriteRenderer>& t);

private:
    int trackingId_ = 0;
};

}  // namespace engine
