#pragma once
// What the two forms of the drag component share: the pointer they follow and the rectangle
// a constrained item may not leave.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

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

// The working space of a drag: world x, y, or with `screenCam` the world point seen through
// that camera as screen pixels; and back to a world point at depth 0.
engine::Vector2 WorkPos(engine::Vector3 world, engine::Camera* screenCam);
engine::Vector3 WorldOf(engine::Vector2 work, engine::Camera* screenCam);

// Where a dragged item goes for `finger`: along one axis (dragType 0 horizontal, 1 vertical)
// or freely (2), keeping the offset it was pressed at.
engine::Vector2 Follow(int dragType, engine::Vector2 offset, engine::Vector2 finger, engine::Vector2 now);

// A body picked up stops moving and turning.
void Halt(engine::Rigidbody2D* body);

// Slides `moved` from where it is to end() over `duration`; both ends are read afresh at every
// step, so the slide follows a canvas that moves or rescales meanwhile. Ends when `owner` dies.
engine::Tween SlideBack(engine::Component* owner, float duration, engine::Vector3 (*end)(engine::Component*));

// The object named "Canvas", looked up when `canvas` is not (or no longer) set.
engine::GameObject* FindCanvas(engine::Ref<engine::GameObject>& canvas);

}  // namespace game::DragSupport
