#pragma once
// Level 197: the fish's tongue snatches Liora's map; the apple found under the hat and dragged to
// the fish is traded for it, which wins. No loss.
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

class Level197 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip appear, pickup, belirme;
    // Out at scale 1, in at scale 0.
    engine::Ref<engine::Transform> tongue;
    engine::Ref<engine::GameObject> mapLiora, mapFish;
    engine::Ref<DraggableItem> hat, apple;
    engine::Ref<TriggerEmitter> fish;
    bool appleGenerated = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level197>& t);

private:
    void RevealApple();
    static engine::Task<> Intro(engine::Ref<Level197> self);
    static engine::Task<> Trade(engine::Ref<Level197> self);
    static engine::Task<bool> Help(engine::Ref<Level197> self);
};

}  // namespace game
