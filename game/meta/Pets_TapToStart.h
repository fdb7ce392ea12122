#pragma once
// The pets screen's start control: the level at the last played index, cut to the level
// order's end and stored so.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Pets_TapToStart : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void OnTap();

    void Start() override;
    static void Describe(engine::TypeBuilder<Pets_TapToStart>& t);

private:
    bool left_ = false;
};

}  // namespace game
