#pragma once
// Level 249: Liora and a man with overgrown hair on a beach; eyes peer from under a stone by a
// fire. The torch lit at the fire and held to the stone drives a crab out; each crab brought to
// one of the two cuts that one's hair, the second crab coming after the first cut. Both cut
// win a second later. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level249 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip ocean, funny, scissor, setfire;
    engine::Ref<TriggerEmitter> _rock, _girl, _man, _fire;
    engine::Ref<engine::GameObject> _eyes, _crab, _crab2, _burningTorch, _manHair, _bhair2, _girlHair, _ghair2, _gface1,
        _gface2, _mface1, _mface2, _torchT, _t1;
    bool _isburning = false;
    bool _gdone = false;
    bool _mdone = false;
    int steps = 0;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level249>& t);

private:
    void OnFire(const engine::Collider2D* other);
    void OnRock(const engine::Collider2D* other);
    void OnMan(const engine::Collider2D* other);
    void OnGirl(const engine::Collider2D* other);
    void CheckWin();
    void HelpCrabs();
};

}  // namespace game
