#pragma once
// What the two forms of the drag component share: the pointer they follow and the rectangle
// a constrained item may not leave.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"

namespace game::DragSupport {

// The measured constraint area: centre and size.
struct Area {
    engine::Vector2 centre;
    engine::Vector2 size;
};

// The pointer a drag follows, through DevicePointer::At: the touch that pressed with
// `supportMultiTouch` while it is down, else the mouse (on a phone the first finger).
engine::Vector2 FingerPos(bool supportMultiTouch, int pointerId);

// Measures the area of `rect` on `canvas` (in screen-space units with `canvasScreenSpace`);
// `previous` when either is missing.
Area Measure(const engine::GameObject* canvas, const engine::RectTransform* rect, bool canvasScreenSpace, Area previous);

// `target` held per axis within the area's size around the rectangle's present position;
// unchanged when there is no rectangle.
engine::Vector2 Clamp(engine::Vector2 target, const Area& area, const engine::RectTransform* rect,
                      const engine::GameObject* canvas, bool canvasScreenSpace);

// The object named "Canvas", looked up when `canvas` is not (or no longer) set.
engine::GameObject* FindCanvas(engine::Ref<engine::GameObject>& canvas);

}  // namespace game::DragSupport
