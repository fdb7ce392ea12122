/*
 * Shows the gem balance in a label and sends presses to one of two shops. Start writes the first
 * number, subscribes to the gem balance and, if btn is present, hooks its press to ShopAction,
 * which is also registered by name. Change notices end in UpdateValue, which rereads the balance;
 * OnDestroy ends the subscription.
 */
#include "game/meta/GemsPanel.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/SceneRouteState.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/InGameIntegratedShopPanel.h"
#include "game/services/CoreAccess.h"

namespace game {

using STM = SceneRouteState;

void GemsPanel::Describe(engine::TypeBuilder<GemsPanel>& t) {
    t.Field("btn", &GemsPanel::btn).Field("textField", &GemsPanel::textField).Method("ShopAction", &GemsPanel::ShopAction);
}
ENGINE_REGISTER_COMPONENT(GemsPanel);

void GemsPanel::Start() {
    if (engine::Text* label = textField.tryGet()) label->setText(std::to_string(CoreAccess::playerData().Gems()));
    engine::Ref<GemsPanel> self(this);
    subscription_.Subscribe(BalanceSubscription::Balance::Gems, [self] {
        if (GemsPanel* panel = self.tryGet()) panel->UpdateValue();
    });
    if (ButtonExtended* button = btn.tryGet()) button->onPress.AddListener([self] {
            if (GemsPanel* panel = self.tryGet()) panel->ShopAction();
        });
}

void GemsPanel::OnDestroy() { subscription_.Unsubscribe(); }

void GemsPanel::UpdateValue() {
    engine::Text* label = textField.tryGet();
    // A notice that arrives while the flag is set is dropped, not queued. After clearing the flag,
    // UpdateValue has to run again, by a direct call or the next notice, before the label catches
    // up.
    if (animPlaying || !label) return;
    label->setText(std::to_string(CoreAccess::playerData().Gems()));
}

// Opening the in-level panel and then loading "Shop" over it would leave the level paused
// behind a scene change: only one of the two opens, as for the coin counter.
void GemsPanel::ShopAction() {
    AudioManager::PlayButton();
    std::string scene = engine::SceneManager::GetActiveScene().name();
    if (STM::GetLevelType(scene) != STM::Level_Type::Others) {
        InGameIntegratedShopPanel::OpenInLevel();
        return;
    }
    SceneNavigator::Get().OpenScene("Shop");
}

}  // namespace game
