/*
 * Offers coins for a rewarded ad inside a level. Start decides once whether the scene may carry
 * the offer, then shows the button, wires it to OnPress and writes the amount; OnPress hands the
 * request to RewardedCoins.
 */
#include "game/services/GameplayRewarded.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/SceneRouteState.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/SceneComponents.h"
#include "game/core/toolkit/Inventory.h"
#include "game/levels/Level5/Level5.h"
#include "game/services/FirebaseController.h"
#include "game/services/RewardedCoins.h"
#include "game/core/text/AmountLabel.h"

namespace game {

void GameplayRewarded::Describe(engine::TypeBuilder<GameplayRewarded>& t) {
    t.Field("rewarded", &GameplayRewarded::rewarded).Field("rewardAmountText", &GameplayRewarded::rewardAmountText)
        .Method("OnPress", &GameplayRewarded::OnPress);
}
ENGINE_REGISTER_COMPONENT(GameplayRewarded);

// Level5 asks the player for coins of its own, so no coin offer stands beside it.
bool GameplayRewarded::Offered() const {
    // The tests look at this component's own scene: it needs at least one helpable level, and
    // neither of the two route flags may be set.
    engine::Scene scene = SceneComponents::SceneOf(*this);
    if (SceneComponents::All<IHelpableLevel>(scene).empty()) return false;
    if (SceneRouteState::isBorrickLevel || SceneRouteState::isLogicLevel) return false;
    return SceneComponents::First<Level5>(scene) == nullptr;
}

void GameplayRewarded::Start() {
    if (IsDestroyPending() || !Offered()) return;
    engine::Button* button = rewarded.tryGet();
    // While Inventory::cur is set the button is not activated here, yet its listener is still
    // added below.
    if (button && !Inventory::cur) button->gameObject()->SetActive(true);
    if (button) {
        // The weak reference turns a press after this component is gone into nothing, where a raw
        // this would dangle.
        button->onClick.AddListener([self = engine::Ref<GameplayRewarded>(this)] {
            if (GameplayRewarded* offer = self.tryGet()) offer->OnPress();
        });
    }
    if (engine::Text* text = rewardAmountText.tryGet())
        text->setText(AmountLabel(FirebaseController::GetGivingBulbAmountForRewardedAd()));
}

void GameplayRewarded::OnPress() {
    // Without a button the offer starts from this object's own position.
    RewardedCoins::Offer("LevelIn", "level_in", rewarded ? rewarded->transform()->position() : transform()->position());
}

}  // namespace game
