#pragma once
// The press side of the toolkit's buttons (ButtonExtended on UI graphics, ButtonTrigger on 2D
// colliders): whether a press is held, and the event raised when one begins. Components that
// only need a press (RotateableItem) find their button through it.
#include "engine/ui/SceneEvent.h"

namespace game {

class IButton {
public:
    virtual ~IButton() = default;

    // True from a handled press to a handled release.
    bool isPressing() const { return pressing_; }
    // Raised when a handled press begins.
    engine::SceneEvent<> onPress;

protected:
    IButton() = default;
    bool pressing_ = false;
};

}  // namespace game
