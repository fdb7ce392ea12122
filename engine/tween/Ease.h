#pragma once
// Easing curves: the shape of a tween's progress over its time. Every curve maps 0 to 0 and
// 1 to 1; Back and Elastic pass beyond the ends on the way.
#include "engine/scene/FieldCodec.h"

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The overshoot of the Back curves when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at `t` (clamped to 0..1). `overshootOrAmplitude` is the Back curves'
// overshoot and the Elastic curves' amplitude; `period` is the Elastic period (0: the usual
// 0.3, or 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, {"Linear", engine::Ease::Linear}, {"InSine", engine::Ease::InSine},
                  {"OutSine", engine::Ease::OutSine}, {"InOutSine", engine::Ease::InOutSine},
                  {"InQuad", engine::Ease::InQuad}, {"OutQuad", engine::Ease::OutQuad},
                  {"InOutQuad", engine::Ease::InOutQuad}, {"InCubic", engine::Ease::InCubic},
                  {"OutCubic", engine::Ease::OutCubic}, {"InOutCubic", engine::Ease::InOutCubic},
                  {"InQuart", engine::Ease::InQuart}, {"OutQuart", engine::Ease::OutQuart},
                  {"InOutQuart", engine::Ease::InOutQuart}, {"InQuint", engine::Ease::InQuint},
                  {"OutQuint", engine::Ease::OutQuint}, {"InOutQuint", engine::Ease::InOutQuint},
                  {"InExpo", engine::Ease::InExpo}, {"OutExpo", engine::Ease::OutExpo},
                  {"InOutExpo", engine::Ease::InOutExpo}, {"InCirc", engine::Ease::InCirc},
                  {"OutCirc", engine::Ease::OutCirc}, {"InOutCirc", engine::Ease::InOutCirc},
                  {"InElastic", engine::Ease::InElastic}, {"OutElastic", engine::Ease::OutElastic},
                  {"InOutElastic", engine::Ease::InOutElastic}, {"InBack", engine::Ease::InBack},
                  {"OutBack", engine::Ease::OutBack}, {"InOutBack", engine::Ease::InOutBack},
                  {"InBounce", engine::Ease::InBounce}, {"OutBounce", engine::Ease::OutBounce},
                  {"InOutBounce", engine::Ease::InOutBounce});
