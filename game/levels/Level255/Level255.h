#pragma once
// Level 255: pirates and a group of people by the sea. The fish given to Liora, she is dragged
// onto the rock and whistles; a second later everyone turns and the pirates laugh, and after
// her trick has played out the pirates are dizzy and the level is won. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level255 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip ocean, pop, whistle, pirateLaugh, dizzy;
    engine::Ref<engine::GameObject> _people1, _people2, _liora1, _liora2, _liora3, _liora4, _liora5, _pirate1, _pirate2,
        _ep1, _ep2, _lp1, _dp1, _lp2, _dp2;
    engine::Ref<TriggerEmitter> _lioraTrigger, _rock;
    engine::Ref<engine::GameObject> _fish, _t1, _t2;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level255>& t);

private:
    void OnFish(const engine::Collider2D* other);
    void OnRock(const engine::Collider2D* other);
    void React();
    void Trick();
    void Dizzy();
    static engine::Task<bool> Help(engine::Ref<Level255> self);
};

}  // namespace game
