#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as read in this frame.
struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;       // quick taps at one spot in a row, this one included
};

}  // namespace engine
