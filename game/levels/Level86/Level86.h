#pragma once
// Level 86: six buttons; each tap hides the one tapped. At the sixth tap Thor's face changes,
// the glow goes out, Drac laughs and the level is won. Cannot be lost; the help taps all six.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level86 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip blip, dracLaugh;
    std::vector<engine::Ref<ButtonExtended>> btns;
    std::vector<engine::Ref<engine::GameObject>> thorFaces;
    engine::Ref<engine::GameObject> glow;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level86>& t);

    void ButtonPress(engine::GameObject* btn);
    int cnt() const { return cnt_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level86> self);

    int cnt_ = 0;
};

}  // namespace game
