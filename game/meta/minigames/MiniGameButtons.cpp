#include "game/meta/minigames/MiniGameButtons.h"

#include "engine/io/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Sequence MiniGameButtons::Bounce(engine::Transform* t) {
    float parentScaleY = t->parent() ? t->parent()->lossyScale().y : 1;
    if (parentScaleY == 0) parentScaleY = 1;
    float jump = static_cast<float>(engine::Screen::height()) * 0.05f * 0.25f / parentScaleY;
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::DOScale(t, engine::Vector3(1, 0.75f, 1), 0.25f))
        .Append(engine::DOScale(t, engine::Vector3(1, 1.25f, 1), 0.25f))
        .Join(engine::DOLocalJump(t, t->localPosition(), jump, 1, 0.25f))
        .Append(engine::DOScale(t, engine::Vector3(1, 0.75f, 1), 0.25f))
        .Append(engine::DOScale(t, engine::Vector3(1, 1, 1), 0.25f))
        .AppendInterval(3)
        .SetLoops(-1)
        .SetTarget(t);
    return seq;
}

}  // namespace game
