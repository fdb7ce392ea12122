// "color.a": the alpha of the object's UI graphic, for clips that fade UI elements.
#include "engine/animation/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

[[maybe_unused]] const bool registered = [] {
    AnimatedProperty::Register({"color.a", 1, 1, false, [](GameObject& go, const Vector3& v, int) {
                                    if (Graphic* g = go.GetComponent<Graphic>()) {
                                        Color c = g->color();
                                        c.a = v.x;
                                        g->setColor(c);
                                    }
                                }});
    return true;
}();

}  // namespace
}  // namespace engine
