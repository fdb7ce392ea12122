/*
 * Builds one closed path round a point beside the element and hands it to a tween that repeats it.
 */
#include "game/core/ui/CircleLoop.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {

void CircleLoop::Describe(engine::TypeBuilder<CircleLoop>& t) {
    t.Field("radius", &CircleLoop::radius)
        .Field("duration", &CircleLoop::duration)
        .Field("pathType", &CircleLoop::pathType)
        .Field("pathMode", &CircleLoop::pathMode)
        .Field("resolution", &CircleLoop::resolution)
        .Field("loops", &CircleLoop::loops)
        .Field("loopType", &CircleLoop::loopType)
        .Field("ease", &CircleLoop::ease);
}
ENGINE_REGISTER_COMPONENT(CircleLoop);

void CircleLoop::Start() {
    const float r = radius;
    // With radius 10 the points are (0, 0), (-10, 10), (-20, 0), (-10, -10) and (0, 0), offsets
    // from the element's own place because of SetRelative. The first and last are equal, so a
    // restarting loop joins without a jump.
    std::vector<engine::Vector3> path{{0, 0, 0}, {-r, r, 0}, {-2 * r, 0, 0}, {-r, -r, 0}, {0, 0, 0}};
    ExtensionMethods::AnchorPosPath(gameObject()->rectTransform(), std::move(path), duration, pathType, pathMode,
                                    resolution)
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .SetRelative();
}

}  // namespace game
