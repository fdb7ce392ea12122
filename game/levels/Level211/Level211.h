#pragma once
// Level 211: the shovel dragged onto the hidden hole digs it; then five water drops dragged in
// fill it (each drop comes back a second later). At the fifth Kenzo goes into the pool and
// shrinks, the mask takes his place and the level is won. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level211 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kDrops = 5;
    static constexpr float kScalePerDrop = 0.2f;

    engine::AudioClip lioraNoNo, digSound, pickup, suDamlama, fall;
    // Carries a picture that is invisible until dug.
    engine::Ref<TriggerEmitter> hole;
    engine::Ref<engine::Transform> water, kenzo;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<DraggableItem> showel, drop;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces;
    bool holeDone = false;
    int dropCnt = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level211>& t);

private:
    static engine::Task<> Contact(engine::Ref<Level211> self, std::string other);
    static engine::Task<> Pool(engine::Ref<Level211> self);
    static engine::Task<> DropBack(engine::Ref<Level211> self);
    static engine::Task<bool> Help(engine::Ref<Level211> self);
};

}  // namespace game
