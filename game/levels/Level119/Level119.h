#pragma once
// Level 119: a charging spell fires a ball every 3 s at the place Dorvin stands then; speakers
// moved into the line of fire take the balls and vanish. After the second, Liora can be dragged,
// and dropped on Loki she beats him and wins. A ball reaching Dorvin loses. The help shields
// Dorvin with two speakers and sends Liora at Loki.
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

class Level119 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFirstShot = 2;
    static constexpr float kShotEvery = 3;
    static constexpr int kSpeakersToFreeLiora = 2;

    engine::AudioClip elektrik, spellSound, crash, disappearBlip, releaseYerlesme, lioraSad;
    // Hidden; every shot is a copy of it.
    engine::Ref<TriggerEmitter> powerball;
    engine::Ref<engine::Transform> dorvin;
    engine::Ref<engine::GameObject> dorvinDown;
    engine::Ref<engine::Transform> spell;
    std::vector<engine::Ref<engine::Transform>> speakers;
    engine::Ref<engine::Transform> speakerPos;
    // Off in the scene until two speakers are gone; her object also carries a trigger emitter.
    engine::Ref<DraggableItem> liora;
    std::vector<engine::Ref<engine::GameObject>> lokis;

    // Fires one ball at where Dorvin stands now.
    void Fire();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level119>& t);

    int cnt() const { return cnt_; }

private:
    void Hit(const engine::Ref<engine::GameObject>& shot, engine::Collider2D* other);
    void LioraTouches(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level119> self);

    int cnt_ = 0;
};

}  // namespace game
