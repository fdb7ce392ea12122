#pragma once
// Level 254: two angry pirates on a sandy slope by the sea. The coconut shell dipped in the sea
// fills with water; poured on the sand it darkens it one shade and comes back empty a second
// later. After the third pour the sand is slippery, the pirates slide down and the level is
// won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level254 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip ocean, piratAngry, waterfill, waterspill, slidedown, maleHey;
    engine::Ref<TriggerEmitter> _sea, _sand;
    std::vector<engine::Ref<engine::GameObject>> _filledCoconuts;
    engine::Ref<engine::GameObject> _coconut, _p1, _p2, _t1, _waterInCoconut, _c1, _c2, _p1f2, _p2f1, _p2f2;
    std::vector<engine::Color> _colors;
    engine::Ref<engine::Image> _wet;
    engine::Vector3 startPos;
    int steps = 0;
    bool _isFilled = false;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level254>& t);

private:
    void OnSea(const engine::Collider2D* other);
    void OnSand(const engine::Collider2D* other);
    void AfterPour(const engine::Ref<engine::GameObject>& pouring);
    void CheckWin();
    void SlideDown();
    static engine::Task<bool> Help(engine::Ref<Level254> self);
};

}  // namespace game
