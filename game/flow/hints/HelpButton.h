#pragma once
// The level canvas's help button: bonus levels and logic-puzzle turns get their solution for
// free; every other level opens the skip offer. The level base switches it off once the level
// ends.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"

namespace game {

class IHelpableLevel;

class HelpButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> iconLocked;
    engine::Ref<engine::GameObject> iconUnlocked;
    engine::Ref<engine::Button> button;

    void Init();
    // What a click does.
    engine::Task<> Help();

    void Start() override;
    static void Describe(engine::TypeBuilder<HelpButton>& t);

private:
    IHelpableLevel* level() const;
    // The level's component (it implements IHelpableLevel).
    engine::Ref<engine::Component> level_;
};

}  // namespace game
