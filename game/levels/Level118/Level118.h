#pragma once
// Level 118: a charging spell fires a ball every 3 s at the place Liora stands then; the player
// moves her in front of a speaker so that the ball hits the speaker instead. A hit speaker
// vanishes and the third wins; a ball reaching Liora loses. The help leads her from speaker to
// speaker with balls passing through her.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level118 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFirstShot = 2;
    static constexpr float kShotEvery = 3;
    static constexpr int kSpeakersToWin = 3;

    engine::AudioClip elektrik, spellSound, crash, disappearBlip;
    // Hidden; every shot is a copy of it.
    engine::Ref<TriggerEmitter> powerball;
    engine::Ref<engine::Transform> liora;
    engine::Ref<engine::Transform> spell;
    std::vector<engine::Ref<engine::Transform>> speakers;

    // Fires one ball at where Liora stands now.
    void Fire();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level118>& t);

    int cnt() const { return cnt_; }

private:
    void Hit(const engine::Ref<engine::GameObject>& shot, engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level118> self);

    int cnt_ = 0;
};

}  // namespace game
