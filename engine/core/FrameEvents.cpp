/*
 * Raises afterDraw at most once per RaiseBeforeDraw: the first FrameDrawn clears the flag, so the
 * next frame's start repeats nothing when a front end already reported the drawing.
 */
#include "engine/core/FrameEvents.h"

namespace engine {
namespace {
bool drawPending = false;
}

Event<>& FrameEvents::beforeDraw() {
    static Event<> e;
    return e;
}

Event<>& FrameEvents::afterDraw() {
    static Event<> e;
    return e;
}

void FrameEvents::RaiseBeforeDraw() {
    drawPending = true;
    beforeDraw().Invoke();
}

void FrameEvents::FrameStarting() { FrameDrawn(); }

void FrameEvents::FrameDrawn() {
    if (!drawPending) return;
    drawPending = false;
    afterDraw().Invoke();
}

}  // namespace engine
