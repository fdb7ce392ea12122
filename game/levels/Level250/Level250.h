#pragma once
// Level 250: bowling with what lies around. Three stones set upright on their spot and the
// ball put into the figure's hand make it bowl: the pins fall, a second later the nut
// changes, and the level is won 4 s after the throw. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level250 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pop, bowling;
    engine::Ref<engine::GameObject> _p1, _p2, _p3, _rocks1, _rocks2, _ball, _nut1, _nut2;
    std::vector<engine::Ref<engine::GameObject>> _standingRocks;
    engine::Ref<TriggerEmitter> _formation, _hand;
    std::vector<engine::Ref<engine::GameObject>> _dragableRocks;
    int _count = 0;
    bool _stonePlaced = false;
    bool _ballInHand = false;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level250>& t);

private:
    void OnStone(const engine::Collider2D* other);
    void OnBall(const engine::Collider2D* other);
    void CheckWin();
};

}  // namespace game
