#pragma once
// Clips the maskable graphics below it to its rectangle; needs no graphic of its own.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Camera;
class RectTransform;

class RectMask2D : public Behaviour {
public:
    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const;

    static void Describe(TypeBuilder<RectMask2D>&) {}
};

}  // namespace engine
