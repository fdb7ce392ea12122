#pragma once
// Home's own way home: out of the action run, no level kind, then "Home".
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Home_HomeButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void OnTap();

    void Start() override;
    static void Describe(engine::TypeBuilder<Home_HomeButton>& t);
};

}  // namespace game
