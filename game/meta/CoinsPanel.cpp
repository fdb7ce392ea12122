/*
 * Keeps a text label in step with the player's coin balance and turns a tap into opening a shop.
 * Start writes the number once and subscribes to the coin balance; each notice then ends in
 * UpdateValue, which rereads the balance, until OnDestroy drops the subscription. The static
 * animPlaying flag is shared by all coin counters and makes UpdateValue leave the label alone.
 */
#include "game/meta/CoinsPanel.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/SceneRouteState.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/InGameIntegratedShopPanel.h"
#include "game/services/CoreAccess.h"

namespace game {

using STM = SceneRouteState;

void CoinsPanel::Describe(engine::TypeBuilder<CoinsPanel>& t) {
    t.Field("textField", &CoinsPanel::textField).Method("ShopButtonAction", &CoinsPanel::ShopButtonAction);
}
ENGINE_REGISTER_COMPONENT(CoinsPanel);

void CoinsPanel::Start() {
    // Written directly rather than through UpdateValue, so a counter that starts while animPlaying
    // is set still gets a number.
    if (engine::Text* label = textField.tryGet()) label->setText(std::to_string(CoreAccess::playerData().Coins()));
    engine::Ref<CoinsPanel> self(this);
    subscription_.Subscribe(BalanceSubscription::Balance::Coins, [self] {
        if (CoinsPanel* panel = self.tryGet()) panel->UpdateValue();
    });
}

void CoinsPanel::OnDestroy() { subscription_.Unsubscribe(); }

void CoinsPanel::UpdateValue() {
    engine::Text* label = textField.tryGet();
    if (animPlaying || !label) return;
    label->setText(std::to_string(CoreAccess::playerData().Coins()));
}

void CoinsPanel::ShopButtonAction() {
    AudioManager::PlayButton();
    std::string scene = engine::SceneManager::GetActiveScene().name();
    // The name checks matter only for scenes typed Others: NextLevelWin and NextLevelLose get the
    // in-level panel even then.
    bool hub = STM::GetLevelType(scene) == STM::Level_Type::Others && scene != "NextLevelWin" && scene != "NextLevelLose";
    if (hub) {
        SceneNavigator::Get().OpenScene("Shop");
    } else {
        InGameIntegratedShopPanel::OpenInLevel();
    }
}

}  // namespace game
