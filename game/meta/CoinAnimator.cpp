#include "game/meta/CoinAnimator.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CoinAnimator);

void CoinAnimator::AnimateCoin(std::function<void()> onDone) {
    ++times_;
    engine::Tweens::Kill(transform(), true);
    engine::DOPunchScale(transform(), {0.3f, 0.3f, 0}, Seconds).SetTarget(transform()).OnComplete([onDone] {
        if (onDone) onDone();
    });
}

}  // namespace game
