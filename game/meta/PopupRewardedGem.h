#pragma once
// The pets screen's offer of gems for a rewarded ad: 25 gems when the ad was watched through.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/CoinAnimator.h"

namespace game {

class PopupRewardedGem : public engine::Behaviour {
public:
    static constexpr int RewardGems = 25;

    // True while the popup is open.
    static inline bool isOpen = false;

    // Editor-set: the popup's panel and the gem counter's burst.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<CoinAnimator> gemAnim;

    void Open();
    // Bound to the popup's buttons.
    void Watch();
    void Close();

    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<PopupRewardedGem>& t);
    static void ResetForTests() { isOpen = false; }
};

}  // namespace game
