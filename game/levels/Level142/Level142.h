#pragma once
// Level 142: the grass dragged onto the hole covers it; the rock dragged into Liora's right hand
// is thrown at the minion, which turns and charges. Over the covered hole it falls through with
// the grass and the level is won; with the hole open it runs along its path to Liora and the
// level is lost. The outcome is fixed when the minion turns.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level142 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip lioraThinking, pickup, move, shake, disappearFly, flipon, disappear2;
    // Each object also carries a drag component.
    engine::Ref<TriggerEmitter> grass, rock;
    // [0] her empty arm, [1] her arm holding the rock.
    std::vector<engine::Ref<engine::GameObject>> lioraArms;
    // The rock in her hand, the one thrown.
    engine::Ref<engine::Transform> rockArm;
    engine::Ref<engine::Transform> minion;
    // Clips the grass and the minion as they fall through the hole.
    engine::Ref<engine::Transform> mask;
    // The minion's run toward Liora.
    std::vector<engine::Ref<engine::Transform>> poses;
    engine::Ref<engine::Transform> hole, handR;

    bool grassDone = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level142>& t);

private:
    void GrassAt(engine::Collider2D* other);
    static engine::Task<> Throw(engine::Ref<Level142> self);
    static engine::Task<> FallThrough(engine::Ref<Level142> self);
    static engine::Task<bool> Help(engine::Ref<Level142> self);
};

}  // namespace game
