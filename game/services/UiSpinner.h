#pragma once
// The busy indicator: turns its rectangle at a steady speed on real time, so it keeps turning
// while game time is stopped.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class UiSpinner : public engine::Behaviour {
public:
    float degreesPerSecond = -180;

    void Update() override;
    static void Describe(engine::TypeBuilder<UiSpinner>& t);
};

}  // namespace game
