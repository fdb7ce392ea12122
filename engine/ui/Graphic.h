#pragma once
// The base of everything a canvas draws: a coloured shape in its RectTransform that pointer
// raycasts can hit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Whether pointer raycasts can hit it.
    bool raycastTarget = true;
    // Whether masks above it clip it (drawing and raycasts).
    bool maskable = true;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object; null outside a canvas.
    Canvas* canvas() const;

    // A multiplier the selectables' state tints and the toggles' check marks set, kept apart
    // from color() so that tweens and game code own the colour.
    Color rendererColor() const { return rendererColor_; }
    void setRendererColor(Color c) { rendererColor_ = c; }
    // The colour as drawn: color x rendererColor, alpha x the canvas groups' alpha.
    Color drawColor() const;
    // Active, enabled, under a canvas, not hidden as a mask's own graphic.
    bool isDrawn() const;

    // True when the screen point hits this graphic: it is active and enabled, the point is in
    // its rectangle and on its shape, and no canvas group or mask above it refuses the point.
    // raycastTarget is the raycaster's business, not checked here. The raycaster calls this
    // only where the rectangle may hold the point, so an override never hits outside it.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;
    // The shape test inside the rectangle; the whole rectangle by default.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const { return true; }

    // The position in the drawing order of all canvases (back to front), -1 when not drawn.
    int depth() const;
    // The rectangles of the masks that clip this graphic, nearest first.
    std::vector<RectTransform*> clippingRects() const;

    // The size that shows the content at its own pixel size; the default does nothing.
    virtual void SetNativeSize() {}

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    Graphic() = default;
    Color color_ = Color::white();
    Color rendererColor_ = Color::white();
};

}  // namespace engine
