#pragma once
// Level 180: three buttons each reveal an idea bulb; the two right ones ("bulbDovir",
// "bulbLiora") dragged into the brain feed it and win, anything else reaching it loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level180 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip dialog, belirme;
    std::vector<engine::Ref<ButtonExtended>> buttons;
    engine::Ref<TriggerEmitter> brain;
    std::vector<engine::Ref<engine::Transform>> bulbs;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level180>& t);

    int bulbCnt() const { return bulbCnt_; }

private:
    static engine::Task<> Feed(engine::Ref<Level180> self, engine::Ref<engine::GameObject> other);
    static engine::Task<bool> Help(engine::Ref<Level180> self);

    int bulbCnt_ = 0;
    bool done_[3] = {false, false, false};
};

}  // namespace game
