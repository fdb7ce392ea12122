/*
 * Holds the stateless arithmetic of a drag: reading the finger, converting between world and
 * working space, applying the axis and the limits, and sliding an item back. Callers keep the
 * offset, the measured area and the canvas reference, and pass them in at each call.
 */
#include "game/core/toolkit/DragSupport.h"

#include "engine/math/Mathf.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DevicePointer.h"
#include "game/core/toolkit/ReturnTrip.h"

namespace game::DragSupport {

namespace {

// A missing canvas or a zero scale counts as 1, since callers divide by the result.
float CanvasScaleX(const engine::GameObject* canvas) {
    float s = canvas ? canvas->transform()->localScale().x : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

}  // namespace

engine::Vector2 FingerPos(bool supportMultiTouch, int pointerId) {
    engine::Vector2 screen =
        supportMultiTouch ? DevicePointer::RawPosition(pointerId) : DevicePointer::RawMousePosition();
    return DevicePointer::At(screen);
}

Area Measure(const engine::GameObject* canvas, const engine::RectTransform* rect, bool canvasScreenSpace, Area previous) {
    if (!canvas || !rect) return previous;
    engine::Vector3 at = rect->position();
    engine::Vector3 canvasScale = canvas->transform()->localScale();
    Area area;
    if (canvasScreenSpace) {
        area.centre = engine::Vector2{at.x, at.y} / CanvasScaleX(canvas);
        area.size = rect->sizeDelta();
    } else {
        area.centre = {at.x, at.y};
        // The rectangle's size is in canvas units, so the scale brings it to world units: 400 by
        // 200 at a scale of 0.01 gives 4 by 2.
        area.size = engine::Vector2::Scale(rect->sizeDelta(), {canvasScale.x, canvasScale.y});
    }
    return area;
}

engine::Vector2 Clamp(engine::Vector2 target, const Area& area, const engine::RectTransform* rect,
                      const engine::GameObject* canvas, bool canvasScreenSpace) {
    if (!rect) return target;
    engine::Vector3 at = rect->position();
    engine::Vector2 centre{at.x, at.y};
    // The screen-space area is measured against the canvas's x scale on both axes.
    if (canvasScreenSpace) centre = centre / CanvasScaleX(canvas);
    // The limits use the rectangle's position now and only the size from the area. With a size of
    // 4 by 2 around (1, 0), x stays in -1 to 3 and y in -1 to 1, so (5, 0.5) becomes (3, 0.5).
    engine::Vector2 half = area.size * 0.5f;
    return {engine::Mathf::Clamp(target.x, centre.x - half.x, centre.x + half.x),
            engine::Mathf::Clamp(target.y, centre.y - half.y, centre.y + half.y)};
}

engine::GameObject* FindCanvas(engine::Ref<engine::GameObject>& canvas) {
    if (!canvas) canvas = engine::GameObject::Find("Canvas");
    return canvas.tryGet();
}

engine::Vector2 WorkPos(engine::Vector3 world, engine::Camera* screenCam) {
    if (screenCam) {
        engine::Vector3 screen = screenCam->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

engine::Vector3 WorldOf(engine::Vector2 work, engine::Camera* screenCam) {
    if (screenCam) {
        engine::Vector3 world = screenCam->ScreenToWorldPoint({work.x, work.y, 0});
        return {world.x, world.y, 0};
    }
    return {work.x, work.y, 0};
}

engine::Vector2 Follow(int dragType, engine::Vector2 offset, engine::Vector2 finger, engine::Vector2 now) {
    // An item at (10, 4) pressed at (7, 1) has the offset (3, 3). With the finger at (9, 6) it
    // goes to (12, 4) here, to (10, 9) on the vertical axis, and to (12, 9) when free.
    if (dragType == 0) return {offset.x + finger.x, now.y};
    if (dragType == 1) return {now.x, offset.y + finger.y};
    return offset + finger;
}

void Halt(engine::Rigidbody2D* body) {
    if (!body) return;
    body->setVelocity({});
    body->setAngularVelocity(0);
}

engine::Tween SlideBack(engine::Component* owner, float duration, engine::Vector3 (*end)(engine::Component*)) {
    CanvasPlace from = CanvasPlace::Of(owner->transform());
    return ReturnTrip::Start(owner, duration, [from, end](engine::Component* item, float k) {
        // Blends from start to end by k: from x 8 to x 0, a k of 0.25 gives 6.
        engine::Vector3 a = from.World();
        item->transform()->setPosition(a + (end(item) - a) * k);
    });
}

}  // namespace game::DragSupport
