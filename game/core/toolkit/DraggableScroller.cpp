/*
 * Ties a drag handle to its track and turns the handle's position into a scroll value. Start gives
 * the handle the track as its constraint area; after that nothing is pushed, and callers ask for
 * the place, which is worked out from the two transforms at that moment.
 */
#include "game/core/toolkit/DraggableScroller.h"

#include "engine/math/Mathf.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

void DraggableScroller::Start() {
    if (DraggableItem* handle = dragger.tryGet()) {
        handle->constrainPosition = true;
        handle->constaintsRect = rectTransform;
    }
}

float DraggableScroller::CalculateScrollPosition() {
    const engine::RectTransform* track = rectTransform.tryGet();
    const engine::RectTransform* handle = draggerRectTransform.tryGet();
    // With either reference missing the last stored value stands, which is 0 before the first
    // calculation.
    if (!track || !handle) return m_ScrollPosition;
    bool horizontal = scrollDirection == ScrollDirection::Horizontal;
    engine::Vector3 h = handle->position(), at = track->position();
    engine::Rect r = track->rect();
    float length = horizontal ? r.width : r.height;
    float along = horizontal ? h.x - at.x : h.y - at.y;
    // The track's position is taken as its middle, hence the added half length: a handle 50 right
    // of a track 200 long gives (50 + 100) / 200 = 0.75.
    m_ScrollPosition = length > 0 ? (along + length / 2) / length : 0;
    return m_ScrollPosition;
}

float DraggableScroller::ScrollPosition() {
    CalculateScrollPosition();
    return engine::Mathf::Clamp01(m_ScrollPosition);
}

float DraggableScroller::DifferenceFromBottom() const {
    const engine::RectTransform* track = rectTransform.tryGet();
    const engine::RectTransform* handle = draggerRectTransform.tryGet();
    if (!track || !handle) return 0;
    return handle->position().y - track->position().y + track->rect().height / 2;
}

void DraggableScroller::Describe(engine::TypeBuilder<DraggableScroller>& t) {
    t.Field("scrollDirection", &DraggableScroller::scrollDirection)
        .Field("dragger", &DraggableScroller::dragger)
        .Field("rectTransform", &DraggableScroller::rectTransform)
        .Field("draggerRectTransform", &DraggableScroller::draggerRectTransform);
}

ENGINE_REGISTER_COMPONENT(DraggableScroller);

}  // namespace game
