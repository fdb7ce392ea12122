#pragma once
// Circles its UI element counter-clockwise round the point `radius` to its left, one round per
// `duration`, started on the first frame.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace game {

class CircleLoop : public engine::Behaviour {
public:
    float radius = 10;
    float duration = 1;
    engine::PathType pathType = engine::PathType::CatmullRom;
    engine::PathMode pathMode = engine::PathMode::Full3D;
    int resolution = 10;
    // -1: endless.
    int loops = -1;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ease ease = engine::Ease::Linear;

    void Start() override;

    static void Describe(engine::TypeBuilder<CircleLoop>& t);
};

}  // namespace game
