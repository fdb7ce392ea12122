#pragma once
// Level 247: gusts blow on Liora and a man from the left and the right. The hole dragged onto
// its place in the middle lets the wind stream through there instead: the gusts stop, both
// faces change and the level is won. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level247 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip gust, puff;
    engine::Ref<engine::GameObject> _airLeft, _airRight, _airMid, _tl, _tr, _girlFace1, _girlFace2, _manFace1, _manFace2,
        _hole2, _hole, _windLeft;
    engine::Ref<engine::Image> _wl, _wr;
    engine::Ref<TriggerEmitter> _holePos;
    engine::Sequence _s1, _s2;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level247>& t);

private:
    void OnHole(const engine::Collider2D* other);
};

}  // namespace game
