#pragma once
// The home screen's start control: the level at the last reached index (the last level once
// the order is done).
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Home_TapToStartButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    // When set, the control moves to this place among its siblings when the scene starts.
    bool changeChildOrderInHieararchy = false;
    int childOrderInHieararchy = 0;

    void OnTap();
    // The level index the control opens; -1 without a level order.
    static int LevelIndex();

    void Start() override;
    static void Describe(engine::TypeBuilder<Home_TapToStartButton>& t);

private:
    bool left_ = false;
};

}  // namespace game
