/*
 * Shows the picture that matches a hat's prize and hides the others, driven by a single call to
 * SetReward.
 */
#include "game/meta/minigames/WizardHatsRewards.h"

#include <utility>

namespace game {

using R = MiniGamesRewards::Rewards;

void WizardHatsRewards::Describe(engine::TypeBuilder<WizardHatsRewards>& t) {
    t.Field("reward", &WizardHatsRewards::reward)
        .Field("coin25", &WizardHatsRewards::coin25)
        .Field("coin50", &WizardHatsRewards::coin50)
        .Field("coin75", &WizardHatsRewards::coin75)
        .Field("coin100", &WizardHatsRewards::coin100)
        .Field("gem25", &WizardHatsRewards::gem25)
        .Field("gem50", &WizardHatsRewards::gem50)
        .Field("gem100", &WizardHatsRewards::gem100);
}
ENGINE_REGISTER_COMPONENT(WizardHatsRewards);

void WizardHatsRewards::SetReward(R newReward) {
    reward = newReward;
    // The table points at the members, so no reference is copied. A prize that is not listed here,
    // such as None, leaves every picture hidden.
    const std::pair<R, engine::Ref<engine::GameObject>*> pictures[] = {
        {R::Coin25, &coin25}, {R::Coin50, &coin50}, {R::Coin75, &coin75}, {R::Coin100, &coin100},
        {R::Gem25, &gem25},   {R::Gem50, &gem50},   {R::Gem100, &gem100}};
    // Each picture is set either way, so one left on by an earlier prize is turned off.
    for (auto& [prize, picture] : pictures)
        if (engine::GameObject* go = picture->tryGet()) go->SetActive(prize == reward);
}

}  // namespace game
