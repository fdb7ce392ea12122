#pragma once
// The mouse pinch of the mouse control mode: a pinch on one scene object at a time, with the
// latest spread factor (1 when it begins, larger to grow, smaller to shrink).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class PcMouseInput {
public:
    // True while a pinch is on exactly `thing` and a spread was reported since it began;
    // `spread` always receives the latest spread factor. No side effect.
    static bool TryGetPinch(const engine::GameObject* thing, float& spread);
    // Raised by one each time a pinch begins.
    static int PinchCount();

    // A pinch begins on `thing` (the spread goes back to 1), a spread is reported, the pinch
    // ends.
    static void BeginPinch(engine::GameObject* thing);
    static void ReportSpread(float spread);
    static void EndPinch();

    static void ResetForTests();
};

}  // namespace game
