#pragma once
// Level 258: a sea monster bobs in the waves with meat stuck in its teeth. A stick dragged to
// the teeth wipes them (the sticks locked meanwhile) and comes back; the first wipe loosens the
// meat, the second frees it: the sea calms, the monster smiles and sinks, and the level is
// won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/core/RectTransform.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level258 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip ocean, monster, wipe, happyMonster;
    engine::Ref<TriggerEmitter> _teeth;
    engine::Ref<engine::GameObject> _meat, _monter, _t1, _stick, _face1, _face2, _plainSea, _w1, _w2;
    std::vector<engine::Ref<engine::GameObject>> _animatedSticks;
    engine::Ref<engine::RectTransform> _bobElement;
    engine::Ref<DraggableItem> _d1, _d2;
    int steps = 0;
    float _startY = 0;
    engine::Vector3 _startPos;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level258>& t);

private:
    void FloatAnimation();
    void OnTeeth(const engine::Collider2D* other);
    void ReturnStick(const engine::Ref<engine::GameObject>& wiping);
    void CheckWin();
    void Loosen();
    void FreeTheMeat();
    void LockSticks(bool locked);
    static engine::Task<bool> Help(engine::Ref<Level258> self);

    engine::Tween _t;
};

}  // namespace game
