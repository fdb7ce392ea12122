/*
 * Builds the one looping tween that animType selects, both on the first frame and again whenever
 * Reset is called.
 */
#include "game/core/ui/AnimateObject.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void AnimateObject::Describe(engine::TypeBuilder<AnimateObject>& t) {
    t.Field("animType", &AnimateObject::animType)
        .Field("ease", &AnimateObject::ease)
        .Field("loopType", &AnimateObject::loopType)
        .Field("yMax", &AnimateObject::yMax)
        .Field("rotateAngle", &AnimateObject::rotateAngle)
        .Field("strength", &AnimateObject::strength)
        .Field("vibrato", &AnimateObject::vibrato)
        .Field("time", &AnimateObject::time)
        .Method("Reset", &AnimateObject::Reset);
}
ENGINE_REGISTER_COMPONENT(AnimateObject);

void AnimateObject::Start() { StartTween(); }

void AnimateObject::Reset() {
    // The old tween loops without end, so without this kill it would go on driving the transform
    // beside the new one.
    engine::Tweens::Kill(transform());
    StartTween();
}

void AnimateObject::StartTween() {
    engine::Tween tween;
    switch (animType) {
        case AnimType::BounceUpDown:
            // Relative to the local y at the start of the tween: from 40 with yMax 10 it rises to
            // 50, and Yoyo brings it back to 40.
            tween = engine::DOLocalMoveY(transform(), yMax, time).SetRelative();
            break;
        case AnimType::LocalRotate:
            tween = engine::DOLocalRotate(transform(), rotateAngle, time, engine::RotateMode::Fast);
            break;
        case AnimType::ShakePosition:
            tween = engine::DOShakePosition(transform(), time, strength, vibrato, 90, false, true);
            break;
    }
    // Common to all three kinds; -1 repeats without end.
    tween.SetLoops(-1, loopType).SetEase(ease);
}

}  // namespace game
