#pragma once
// The two-finger gestures that the radial hold menu gives a mouse, as the levels read them:
//  - the Together mode: while it is on, every click holds one more thing (or marks a spot),
//    and the things stay held until the mode ends; a level asks IsHeld;
//  - the mouse pinch: one thing at a time, with a spread factor relative to the start of the
//    pinch (1 when it begins, 2 for twice as big); a pinchable item asks TryGetPinch.
// Static state for the whole run, main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace game {

class PcMouseInput {
public:
    enum class Mode : std::int32_t { None = 0, Together = 1 };

    static Mode Current();
    // The held things in click order (no duplicates; destroyed ones until ForgetDestroyed),
    // and the clicks that hit no thing, in the radial menu's mark layer.
    static const std::vector<engine::Ref<engine::GameObject>>& Held();
    static const std::vector<engine::Vector2>& Spots();
    // Raised when the held things, the spots or the mode change.
    static engine::Event<>& Changed();

    // Empties both lists.
    static void SetMode(Mode mode);
    static void Touch(engine::GameObject* thing);
    static void TouchSpot(engine::Vector2 spot);
    static bool IsHeld(const engine::GameObject* thing);
    static void ForgetDestroyed();

    static void BeginPinch(engine::GameObject* thing);
    // The slide has left the dead zone: `spread` is the latest factor.
    static void Pinch(float spread);
    static void EndPinch();
    // True while a pinch that has moved is on exactly `thing`; `spread` always gets the latest
    // factor. No side effect.
    static bool TryGetPinch(const engine::GameObject* thing, float& spread);
    // Raised by one each time a pinch begins.
    static int PinchCount();

    static void ResetForTests();
};

}  // namespace game
