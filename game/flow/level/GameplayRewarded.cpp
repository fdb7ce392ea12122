/*
 * Decides once, at Start, whether the level has a coin offer, and only then shows the button,
 * connects it and fills in the amount. A press hands over to RewardedCoins.
 */
#include "game/flow/level/GameplayRewarded.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/SceneRouteState.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/SceneComponents.h"
#include "game/core/toolkit/Inventory.h"
#include "game/services/FirebaseController.h"
#include "game/services/RewardedCoins.h"
#include "game/core/text/AmountLabel.h"

namespace game {

void GameplayRewarded::Describe(engine::TypeBuilder<GameplayRewarded>& t) {
    t.Field("rewarded", &GameplayRewarded::rewarded).Field("rewardAmountText", &GameplayRewarded::rewardAmountText)
        .Method("OnPress", &GameplayRewarded::OnPress);
}
ENGINE_REGISTER_COMPONENT(GameplayRewarded);

// A level that asks for coins of its own (Level5) has no coin offer beside it.
bool GameplayRewarded::Offered() const {
    engine::Scene scene = SceneComponents::SceneOf(*this);
    std::vector<IHelpableLevel*> levels = SceneComponents::All<IHelpableLevel>(scene);
    // This test must come first, because none_of is true for an empty list and would grant the
    // offer to a level without help.
    if (levels.empty()) return false;
    if (SceneRouteState::isBorrickLevel || SceneRouteState::isLogicLevel) return false;
    return std::none_of(levels.begin(), levels.end(),
                        [](const IHelpableLevel* level) { return level->AsksForCoinsItself(); });
}

void GameplayRewarded::Start() {
    // An object about to be destroyed must not connect itself to the button.
    if (IsDestroyPending() || !Offered()) return;
    engine::Button* button = rewarded.tryGet();
    // An inventory bar only keeps the button from being switched on; the listener and the amount
    // are still set up.
    if (button && !Inventory::cur) button->gameObject()->SetActive(true);
    if (button) {
        button->onClick.AddListener([self = engine::Ref<GameplayRewarded>(this)] {
            if (GameplayRewarded* offer = self.tryGet()) offer->OnPress();
        });
    }
    if (engine::Text* text = rewardAmountText.tryGet())
        text->setText(AmountLabel(FirebaseController::GetGivingBulbAmountForRewardedAd()));
}

void GameplayRewarded::OnPress() {
    // The offer receives the button's position, or this object's own when no button is assigned.
    RewardedCoins::Offer("LevelIn", "level_in", rewarded ? rewarded->transform()->position() : transform()->position());
}

}  // namespace game
