#pragma once
// A developer's tool for the clue's flight: up by a first jump, then along a curve to its end
// point, where it hides.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace game {

class TestAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> clue;
    engine::Ref<engine::Transform> animationEndPoint;
    float floatingTime1 = 0.4f, floatingTime2 = 0.8f;
    float firstJumpDistance = 1, controlPointDistance3 = 2, controlPointDistance4 = 2;
    engine::Ease ease1 = engine::Ease::OutQuad, ease2 = engine::Ease::InOutQuad;
    engine::Vector3 firstPos;

    void Start() override;
    // "anim"
    void Anim();
    static void Describe(engine::TypeBuilder<TestAnimator>& t);
};

}  // namespace game
