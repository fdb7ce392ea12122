#pragma once
// Level 253: people hidden in a bush sneak up on a pirate who turns round every 3 s. A tap on
// the bush sets it walking, another stops it; walking while the pirate faces it gets it
// spotted and loses. Reaching him, the people knock him out and win.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level253 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pirateLaugh2, swish, swish2, tiptoe, dizzy;
    engine::Ref<engine::GameObject> _bush, _pirate, _target, _people, _f1, _f2;
    engine::Ref<ButtonExtended> _toucher;
    engine::Ref<engine::GameObject> _arm1, _arm2;
    engine::Tween _walk;
    bool _isWalking = false;
    bool _isDone = false;
    float _timer = 7;
    float _passedTime = 0;
    float _rotateTimer = 0;
    int _startDir = 1;

    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level253>& t);

private:
    void OnTap();
    void WalkTo(float seconds);
    void Spotted();
    void Arrive();
};

}  // namespace game
