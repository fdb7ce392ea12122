#include "game/core/toolkit/DragSupport.h"

#include "engine/math/Mathf.h"
#include "game/core/toolkit/DevicePointer.h"

namespace game::DragSupport {

namespace {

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
    engine::Vector2 half = area.size * 0.5f;
    return {engine::Mathf::Clamp(target.x, centre.x - half.x, centre.x + half.x),
            engine::Mathf::Clamp(target.y, centre.y - half.y, centre.y + half.y)};
}

engine::GameObject* FindCanvas(engine::Ref<engine::GameObject>& canvas) {
    if (!canvas) canvas = engine::GameObject::Find("Canvas");
    return canvas.tryGet();
}

}  // namespace game::DragSupport
