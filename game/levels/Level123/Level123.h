#pragma once
// Level 123: the empty balloon dragged to Vesna's face: she blows it up. The blown-up balloon
// dragged to Liora's face takes its last form, drops a little, both faces change and the level
// is won. Cannot be lost; the help carries both balloons.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level123 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, balonSisme;
    // Each object also carries a drag component; the blown-up one is hidden at start.
    engine::Ref<TriggerEmitter> balloon, balloon2;
    engine::Ref<engine::GameObject> balloon3;
    // At start (0, the drop target "vesnaFace" / "lioraFace") and at the end (1).
    std::vector<engine::Ref<engine::GameObject>> vesnaFaces, lioraFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level123>& t);

private:
    // Stops the balloon where the face is; it takes no more drags.
    static void Settle(const engine::Ref<TriggerEmitter>& item, engine::Collider2D* face);
    static engine::Task<> BlowUp(engine::Ref<Level123> self);
    static engine::Task<> Give(engine::Ref<Level123> self);
    static engine::Task<bool> Help(engine::Ref<Level123> self);
};

}  // namespace game
