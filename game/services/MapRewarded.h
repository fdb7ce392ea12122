#pragma once
// The coin button of the level map: a rewarded ad for the remote coin amount.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class MapRewarded : public engine::Behaviour {
public:
    engine::Ref<engine::Button> rewarded;

    void Start() override;
    void OnPress();
    static void Describe(engine::TypeBuilder<MapRewarded>& t);
};

}  // namespace game
