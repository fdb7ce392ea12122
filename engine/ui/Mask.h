#pragma once
// Clips the maskable graphics below it to the shape of the graphic on its own object (here its
// rectangle). Without an enabled graphic on its object it clips nothing.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

class Mask : public Behaviour {
public:
    // False: the mask's own graphic clips but is not drawn.
    bool showMaskGraphic = true;

    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    bool MaskEnabled() const;
    // True when the mask lets a point through to what it clips.
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const;

    static void Describe(TypeBuilder<Mask>& t);
};

}  // namespace engine
