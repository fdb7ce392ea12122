#pragma once
// Level 244: a man rubs his hands once per swipe on them, and a puff of smoke rises a second
// later; the third rub lights a fire, his hands burn and his face turns happy. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level244 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip rub, setFire, maleHappy;
    engine::Ref<SwipeableItem> _hand;
    engine::Ref<engine::GameObject> _rightHand, _leftHand, _rt1, _rt2, _lt1, _lt2, _fire, _rHand2, _lHand2, _face1, _face2;
    std::vector<engine::Ref<engine::GameObject>> _smoke;
    int _count = 0;

    static constexpr int kRubsToFire = 3;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level244>& t);

    bool burning() const { return fireLit_; }

private:
    static engine::Task<> OnSwipe(engine::Ref<Level244> self);
    void MoveHands();
    // One rub; `handBack` switches the swipe area on again at its end, unless the solution plays.
    static engine::Task<> PerformStepAsync(engine::Ref<Level244> self, bool handBack);
    void LightTheFire();
    static engine::Task<bool> Help(engine::Ref<Level244> self);

    bool fireLit_ = false;
    bool helpRunning_ = false;
};

}  // namespace game
