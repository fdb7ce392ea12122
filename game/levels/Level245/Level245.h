#pragma once
// Level 245: a man on fire runs back and forth. A rock dragged to one of two spots on his path
// trips him there: at one he falls into the water and the fire goes out (won), at the other he
// falls towards the girl and sets her on fire (lost).
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level245 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip onFire, waterSplashDive, fall;
    engine::Ref<engine::GameObject> _manOnFire, _girl, _t1, _t2, _falltarget, _rock1, _rock2, _girlFire, _manInWater, _mainRock;
    engine::Ref<TriggerEmitter> _rockPos1, _rockPos2, _rockTrigger1, _rockTrigger2;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level245>& t);

private:
    void OnSpot(const engine::Collider2D* other, const engine::Ref<engine::GameObject>& rock);
    void TripTowardsTheGirl(const engine::Collider2D* other);
    void TripIntoTheWater(const engine::Collider2D* other);

    engine::Sequence _manRun;
};

}  // namespace game
