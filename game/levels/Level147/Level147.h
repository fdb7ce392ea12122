#pragma once
// Level 147: a jail door opened by four buttons, each pressed once; the order of the presses is
// the code. 1, 3, 2, 4 frees the prisoners and wins a second later; any other order loses.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level147 : public LevelBase, public IHelpableLevel {
public:
    static constexpr const char* kCode = "1324";

    engine::AudioClip dugmeyeBasma, jailDoor, thor, hulk;
    engine::Ref<ButtonExtended> button1, button2, button3, button4;
    std::vector<engine::Ref<engine::GameObject>> guysInPrison;
    engine::Ref<engine::GameObject> guys;
    std::vector<engine::Ref<engine::GameObject>> vesnaFaces;
    // The digits pressed so far.
    std::string order;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level147>& t);

private:
    static engine::Task<> Check(engine::Ref<Level147> self);
    static engine::Task<bool> Help(engine::Ref<Level147> self);
    void Press(int n);
    void Free();
};

}  // namespace game
