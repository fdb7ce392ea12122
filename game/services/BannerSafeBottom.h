#pragma once
// Keeps a row of bottom buttons (the inventory bar, say) above the banner ad: while enabled it
// lifts the row by as much as the reserved banner area reaches into it, at once and then every
// half second, up to maxLift canvas units.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class BannerSafeBottom : public engine::Behaviour {
public:
    // The row's bottom edge below the root canvas's centre, in canvas units.
    float rowBottomFromCentre = 775;
    float maxLift = 140;

    // Adds the component to the row's object.
    static BannerSafeBottom* Add(engine::RectTransform* row, float rowBottomFromCentre = 775, float maxLift = 140);

    // The lift the banner asks for now (0 without a canvas, a scale or a banner).
    float WantedLift() const;
    float appliedLift() const { return applied_; }
    // Moves the row by the change of the wanted lift, unless the row is being tweened.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<BannerSafeBottom>& t);

private:
    engine::Routine RefreshLoop();

    float applied_ = 0;
    engine::Coroutine loop_;
};

}  // namespace game
