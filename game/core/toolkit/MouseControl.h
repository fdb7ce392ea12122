#pragma once
// What the toolkit asks of the mouse control mode: its simulated motion, its turned level view
// and its pinch. The mode stands above the toolkit and installs itself where it is linked in;
// without it, or while it is off, the toolkit reads the sensors, the touches and the points as
// they are.
#include <memory>

#include "engine/input/DeviceOrientation.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class MouseControl {
public:
    virtual ~MouseControl() = default;

    virtual bool IsOn() const = 0;
    virtual engine::Vector3 Acceleration() const = 0;
    virtual engine::DeviceOrientation Orientation() const = 0;
    virtual engine::Vector2 ToLevel(engine::Vector2 screenPoint) const = 0;
    // The spread of a pinch held over `thing` (1 as it begins); false when none is.
    virtual bool TryGetPinch(const engine::GameObject* thing, float& spread) const = 0;
    // Counts the pinches begun, so that a new one starts from the item's scale then.
    virtual int PinchCount() const = 0;

    static void Install(std::unique_ptr<MouseControl> control);
    // The installed mode while it is on, else null.
    static const MouseControl* On();
};

}  // namespace game
