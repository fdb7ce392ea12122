#pragma once
// Where a screen shows the rotating banner of the studio's games: the persistent banner shows
// (with a new picture) while this element is enabled and hides when it goes.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class PreloadedBannerSpot : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<PreloadedBannerSpot>& t);
};

}  // namespace game
