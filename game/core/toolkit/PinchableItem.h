#pragma once
// Scales its object with two fingers (the spread of the first two touches against their spread
// when one of them began), or with the mouse pinch of the desktop control mode; x and y are
// each held within scaleMin..scaleMax.
#include <limits>

#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/PointerEventReceiver.h"

namespace game {

class PinchableItem : public PointerEventReceiver {
public:
    float scaleMin = 1;
    float scaleMax = 5;

    bool IsPressing() const { return isPressing; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Update() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<PinchableItem>& t);

private:
    void TouchPinch();
    void PcPinch();
    void ApplyScale(float factor);

    bool isPressing = false;
    float initialFingersDistance = 0;
    engine::Vector3 initialScale{1, 1, 1};
    int pcPinch = 0;
    bool pcPaused = false;
    float pcFrom = 1;
    float pcSpread = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
