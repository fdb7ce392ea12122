#include "game/core/util/TweenHelpers.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Sequence TweenHelpers::JumpAnchorPos2(const engine::Ref<engine::RectTransform>& target,
                                              engine::Vector2 endValue, float jumpHeight, float duration) {
    engine::RectTransform* rt = target.get();
    float half = duration / 2;
    engine::Sequence jump = engine::Tweens::Sequence();
    jump.SetTarget(rt);
    jump.Append(engine::DOAnchorPosX(rt, endValue.x, duration).SetEase(engine::Ease::Linear));
    jump.Join(engine::DOAnchorPosY(rt, jumpHeight, half).SetEase(engine::Ease::OutQuad).SetRelative());
    jump.Insert(half, engine::DOAnchorPosY(rt, endValue.y, half).SetEase(engine::Ease::InQuad));
    return jump;
}

engine::Task<> TweenHelpers::WaitAsync(engine::Tween target) {
    co_await target;  // ends on completion and on kill alike
    if (target.IsComplete()) co_return;
    // Killed: this task must never complete; awaiting an abandoned source frees this frame.
    engine::TaskCompletionSource<> never;
    never.Abandon();
    co_await never.task();
}

}  // namespace game
