/*
 * Credits coin awards straight to the player's balance. AnimFromBottom picks a start position and
 * forwards to Anim, which uses neither the position nor the end point and only raises the balance.
 * Awake registers the component with SingleInstance, where instance() looks it up, so callers find
 * it only once Awake has run.
 */
#include "game/meta/CommonCoinAnimator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/services/CoreAccess.h"
#include "game/services/SingleInstance.h"

namespace game {

CommonCoinAnimator* CommonCoinAnimator::instance() { return SingleInstance<CommonCoinAnimator>::Get(); }

void CommonCoinAnimator::Anim(int coinAmount, engine::Vector3, engine::Ref<engine::Transform>) {
    if (coinAmount < 1) return;
    PlayerData& pd = CoreAccess::playerData();
    // Added in 64 bits because the 32-bit sum could overflow: 2147483600 coins plus 100 make
    // 2147483700, which the next line caps at 2147483647.
    int64_t target = static_cast<int64_t>(pd.Coins()) + coinAmount;
    pd.SetCoins(static_cast<int32_t>(std::min<int64_t>(target, std::numeric_limits<int32_t>::max())));
}

void CommonCoinAnimator::AnimFromBottom(int coinAmount, engine::Ref<engine::Transform> endPostiionRef) {
    engine::Transform* start = bottomCenterPoint.tryGet();
    Anim(coinAmount, start ? start->position() : engine::Vector3{}, endPostiionRef);
}

void CommonCoinAnimator::Awake() { SingleInstance<CommonCoinAnimator>::Claim(this); }

void CommonCoinAnimator::Describe(engine::TypeBuilder<CommonCoinAnimator>& t) {
    t.Field("animationEndPoint", &CommonCoinAnimator::animationEndPoint)
        .Field("bottomCenterPoint", &CommonCoinAnimator::bottomCenterPoint);
}

ENGINE_REGISTER_COMPONENT(CommonCoinAnimator);

void CommonCoinAnimator::ResetForTests() { SingleInstance<CommonCoinAnimator>::Clear(); }

}  // namespace game
