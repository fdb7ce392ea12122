#pragma once
// Level 85: five dials, each a button showing one of its pictures (its children); a press moves
// it on to the next picture, after the last back to the first. When every dial shows the
// picture of the combination the dials stop, the portal opens and the level is won. Cannot be
// lost; the help sets the combination.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level85 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip buton;
    std::vector<engine::Ref<ButtonExtended>> btns;
    engine::Ref<engine::GameObject> portal;
    // For dial i, the index of the child that must show.
    std::vector<int> correctOrder{1, 0, 1, 2, 1};

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level85>& t);

    void ButtonPress(engine::Transform* btn);
    bool Check() const;
};

}  // namespace game
