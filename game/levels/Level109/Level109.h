#pragma once
// Level 109, played without music: speech bubbles come up one by one while the player drags
// the headphones onto people. On an ordinary man they change his mouth and can be taken again;
// on the one named "bulk" they stay, he turns into the giant, roars, and the level is won.
// Cannot be lost; the help puts the headphones on him.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level109 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, hulkRoar;
    std::vector<engine::Ref<engine::GameObject>> speechs;
    // Also carries a DraggableItem.
    engine::Ref<TriggerEmitter> headphone;
    engine::Ref<engine::GameObject> man2, bulk, balloon;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<Level109>& t);

    bool mutedMusic() const { return mutedMusic_; }

private:
    static engine::Task<> ShowSpeeches(engine::Ref<Level109> self);
    static engine::Task<> PutOn(engine::Ref<Level109> self, engine::Ref<engine::GameObject> head, bool giant);
    static engine::Task<bool> Help(engine::Ref<Level109> self);
    void Contact(engine::Collider2D* other);

    engine::Ref<DraggableItem> headphoneDI_;
    // Whether this level muted the music, so that leaving undoes exactly that.
    bool mutedMusic_ = false;
};

}  // namespace game
