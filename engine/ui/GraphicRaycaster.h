#pragma once
// Pointer raycasts against the graphics of every enabled canvas, and the drawing order they
// follow. Screen-overlay canvases lie in front of camera and world canvases; within each kind
// a higher sortingOrder is in front, then (camera and world) the nearer canvas, then the later
// one in the hierarchy. Within a canvas later siblings and children draw over earlier ones.
//
// Putting this component on a canvas is optional: every canvas is raycast unless its object
// carries a disabled GraphicRaycaster.
//
// The order is kept between calls by the CanvasSystem (see CanvasDrawOrder) and follows every
// change of the hierarchy and of the canvases' sorting.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public Behaviour {
public:
    struct Batch {
        Canvas* canvas;                  // a root canvas or a nested one with overrideSorting
        // Back to front; a mask graphic that is not shown is listed (it still clips and is
        // hit) but answers isDrawn() false.
        std::vector<Graphic*> graphics;
    };
    // Every drawn canvas batch, back to front.
    static std::vector<Batch> DrawBatches();
    // Every drawn graphic, back to front.
    static std::vector<Graphic*> DrawOrder();
    // The raycast targets under a screen point, front-most first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

    static void Describe(TypeBuilder<GraphicRaycaster>&) {}
};

}  // namespace engine
