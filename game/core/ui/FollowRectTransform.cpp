/*
 * Records the gap between two UI elements when enabled and restores it in LateUpdate by moving
 * `target`.
 */
#include "game/core/ui/FollowRectTransform.h"

namespace game {

void FollowRectTransform::Describe(engine::TypeBuilder<FollowRectTransform>& t) {
    t.Field("target", &FollowRectTransform::target)
        .Field("followTarget", &FollowRectTransform::followTarget)
        .Field("offset", &FollowRectTransform::offset);
}
ENGINE_REGISTER_COMPONENT(FollowRectTransform);

// With followTarget at (100, 50) and target at (30, 20) the offset is (70, 30).
void FollowRectTransform::OnEnable() { offset = followTarget->anchoredPosition() - target->anchoredPosition(); }

void FollowRectTransform::LateUpdate() { target->setAnchoredPosition(followTarget->anchoredPosition() - offset); }

}  // namespace game
