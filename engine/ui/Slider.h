/*
 * Holds a slider's settings and its single stored value. Reading the value clamps it against the
 * current limits, so a changed limit counts at once, but the fill and handle move only at the next
 * set or when the slider is enabled. Code and pointer input share the same setter path, so both
 * raise the same event.
 */
#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
// rectangle's anchors and the handle's anchors follow the value.
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using SliderEvent = SceneEvent<float>;

    // Either rectangle may be null; the one that is set still follows the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderEvent onValueChanged;

    // Clamped to minValue..maxValue, rounded with wholeNumbers.
    float value() const { return ClampValue(value_); }
    // Raises onValueChanged when the value changes.
    void setValue(float v) { Set(v, true); }
    // Moves the fill and handle just as setValue does.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // Takes a fraction of the way from minValue to maxValue and raises onValueChanged on a change.
    void setNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void OnEnable() override;

    static void Describe(TypeBuilder<Slider>& t);

private:
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    // True where the value grows towards the low end of the axis.
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag(const PointerEventData& e) const;
    RectTransform* clickRect() const;

    // May lie outside the limits until the next set or enabling, so read it through value().
    float value_ = 0;
    // Where the handle was gripped, in its local space; zero after a press beside it.
    Vector2 offset_{};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Slider::Direction, {"LeftToRight", engine::Slider::Direction::LeftToRight},
                  {"RightToLeft", engine::Slider::Direction::RightToLeft}, {"BottomToTop", engine::Slider::Direction::BottomToTop},
                  {"TopToBottom", engine::Slider::Direction::TopToBottom});
