#pragma once
// A view that scrolls its content by dragging, by the scroll wheel and through its scroll bars.
// Bounds are measured in the viewport's space (the view's own rectangle without a viewport);
// content smaller than the view counts as the view's size around the content's pivot.
// normalizedPosition (0, 0) shows the content's bottom-left, (1, 1) its top-right.
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SceneEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    using ScrollRectEvent = SceneEvent<Vector2>;

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;       // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 1;
    Ref<RectTransform> viewport;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ScrollRectEvent onValueChanged;
    // Canvas units per second, while coasting after a drag.
    Vector2 velocity{};

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    // The view's and the content's rectangles in the view's space.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<ScrollRect>& t);

private:
    RectTransform* viewRect() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to sit inside the view after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void MoveContentInView(Vector2 viewDelta);
    void UpdateScrollbars();
    void NotifyIfMoved();

    bool dragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 previousPosition_{};
    bool hasPrevious_ = false;
    int hListener_ = 0, vListener_ = 0;
    Ref<Scrollbar> hListening_, vListening_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ScrollRect::MovementType, {"Unrestricted", engine::ScrollRect::MovementType::Unrestricted},
                  {"Elastic", engine::ScrollRect::MovementType::Elastic},
                  {"Clamped", engine::ScrollRect::MovementType::Clamped});
