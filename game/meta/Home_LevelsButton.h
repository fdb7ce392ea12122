#pragma once
// Opens the level map from the home screen.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Home_LevelsButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void OnTap();

    void Start() override;
    static void Describe(engine::TypeBuilder<Home_LevelsButton>& t);
};

}  // namespace game
