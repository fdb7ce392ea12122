#pragma once
// The two moments around the drawing of a frame: just before the canvases are drawn (after
// LateUpdate and the systems' own preparation), and once the frame has been drawn. A front end
// that draws calls FrameDrawn after drawing; without one (headless) the frame counts as drawn
// at the start of the next frame, before its input. Between the two, what a listener changed
// is seen only by the drawing, never by the game's logic or the pointer tests.
#include "engine/core/Event.h"

namespace engine {

class FrameEvents {
public:
    static Event<>& beforeDraw();
    static Event<>& afterDraw();

    // The engine's frame: the notice before drawing, and the start of the next frame.
    static void RaiseBeforeDraw();
    static void FrameStarting();
    // The front end has drawn the frame.
    static void FrameDrawn();
};

}  // namespace engine
