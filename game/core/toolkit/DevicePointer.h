#pragma once
// Where the toolkit reads a pointer: every screen point of a press, drag or gesture passes
// through here, so that the mouse control mode can map it into its turned level view.
#include "engine/math/Vector2.h"

namespace game {

class DevicePointer {
public:
    // In desktop mode the point as seen through the turned level view (unchanged while no such
    // view is live); otherwise the point unchanged.
    static engine::Vector2 At(engine::Vector2 screenPoint);

    // The screen position of the touch with finger id `pointerId`, or the mouse position (on a
    // phone the first finger) when no such touch is down; not yet mapped by At.
    static engine::Vector2 RawPosition(int pointerId);
    // The mouse position (on a phone the first finger); not yet mapped by At.
    static engine::Vector2 RawMousePosition();
};

}  // namespace game
