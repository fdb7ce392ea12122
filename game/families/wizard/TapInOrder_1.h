#pragma once
// A row of buttons to press in a fixed order; each press hides its button and lights its
// highlight. The first press out of order loses.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class TapInOrder_1 : public LevelBase, public IHelpableLevel {
public:
    // In the order in which they must be pressed.
    std::vector<engine::Ref<ButtonExtended>> buttons;
    // The prompt, shown until the first press.
    engine::Ref<engine::GameObject> remember;
    // The highlight of each button, hidden at the start.
    std::vector<engine::Ref<engine::GameObject>> shines;
    int count = 0;

    void Start() override;
    void Press(int i);
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<TapInOrder_1>& t);
};

}  // namespace game
