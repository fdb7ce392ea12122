#pragma once
// A handle that slides along its container: value 0..1 is its position, size 0..1 its length.
// Dragging the handle moves the value; a press on the bar beside the handle moves it one
// handle length towards the press.
#include "engine/math/Mathf.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using ScrollEvent = SceneEvent<float>;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Above 1: the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    ScrollEvent onValueChanged;

    float value() const;
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return Mathf::Clamp01(size_); }
    void setSize(float s);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void OnEnable() override;

    static void Describe(TypeBuilder<Scrollbar>& t);

private:
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float Stepped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* container() const;
    bool MayDrag(const PointerEventData& e) const;

    float value_ = 0;
    float size_ = 0.2f;
    Vector2 offset_{};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Scrollbar::Direction, {"LeftToRight", engine::Scrollbar::Direction::LeftToRight},
                  {"RightToLeft", engine::Scrollbar::Direction::RightToLeft},
                  {"BottomToTop", engine::Scrollbar::Direction::BottomToTop},
                  {"TopToBottom", engine::Scrollbar::Direction::TopToBottom});
