#pragma once
// An endless decorative tween on its own transform, started on the first frame: a bounce up
// and down, a rotation back and forth, or a shake.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace game {

class AnimateObject : public engine::Behaviour {
public:
    enum class AnimType { BounceUpDown, LocalRotate, ShakePosition };

    AnimType animType = AnimType::BounceUpDown;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    // BounceUpDown: the rise of the local y, relative to where it starts.
    float yMax = 0;
    // LocalRotate: the local rotation turned to, the shortest way.
    engine::Vector3 rotateAngle;
    // ShakePosition.
    float strength = 1;
    int vibrato = 10;
    float time = 0;

    void Start() override;
    // Kills every tween on the transform and starts again.
    void Reset();

    static void Describe(engine::TypeBuilder<AnimateObject>& t);

private:
    void StartTween();
};

}  // namespace game

ENGINE_ENUM_NAMES(game::AnimateObject::AnimType, {"BounceUpDown", game::AnimateObject::AnimType::BounceUpDown},
                  {"LocalRotate", game::AnimateObject::AnimType::LocalRotate},
                  {"ShakePosition", game::AnimateObject::AnimType::ShakePosition});
