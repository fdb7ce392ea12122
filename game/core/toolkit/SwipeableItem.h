#pragma once
// Raises events when a press on the item is dragged far enough in a direction window. Each
// window (SwipeOption) fires at most once per press; the item's own onSwiped fires with the
// first window that does. Distances are in canvas units, angles in degrees counter-clockwise
// from the right (up 90, down -90).
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"
#include "game/core/toolkit/PointerEventReceiver.h"

namespace game {

class SwipeableItem : public PointerEventReceiver {
public:
    struct SwipeOption {
        // A window with angleMin below 0 tests the angle in -180..180, any other in 0..360;
        // both ends are outside the window.
        float angleMin = 0;
        float angleMax = 180;
        float dragSize = 0.07f;
        engine::SceneEvent<> onSwiped;
        bool isEventSent = false;

        static void Describe(engine::TypeBuilder<SwipeOption>& t);
    };

    engine::SceneEvent<> onSwiped;
    std::vector<SwipeOption> swipeOptions;
    bool isEventSent = false;

    // The pointer's canvas point minus the press point, and its direction; kept after release.
    engine::Vector2 holdVec() const { return holdVec_; }
    float angle() const { return angle_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<SwipeableItem>& t);

private:
    engine::Vector2 CanvasPoint() const;
    void EndPress();

    engine::Vector2 startPos;
    bool isPressing = false;
    engine::Vector2 holdVec_;
    float angle_ = 0;
    engine::Ref<engine::RectTransform> canvas;
    int pointerId = -1;
};

}  // namespace game
