#pragma once
// Level 162: Dorvin sleeps in his seat. Turned to landscape right, the device decides once:
// with his belt on he stays put and the level is won; without it he is flung out and lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level162 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip horlama, beltSound, blip;
    engine::Ref<ButtonExtended> beltButton;
    // Shown means the belt is on.
    engine::Ref<engine::GameObject> belt;
    // 0 asleep in his seat, 1 after a safe turn.
    std::vector<engine::Ref<engine::GameObject>> dorvins;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level162>& t);

private:
    void Buckle();
    void StaysInHisSeat();
    engine::Task<bool> Help();
};

}  // namespace game
