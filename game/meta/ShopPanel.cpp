/*
 * Keeps a shop visit's state in two static flags: one says that a shop is open, the other that a
 * rewarded ad has paid out. Awake raises the first, OnEnable clears the second for a new visit,
 * and an earned ad sets the second and starts the coin award. A listener on scene changes ends the
 * visit and hands the next scene's name to the leave rule.
 */
#include "game/meta/ShopPanel.h"

#include <fmt/format.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/SceneRouteState.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "game/services/PopupRewarded.h"
#include "game/core/text/AmountLabel.h"

namespace game {
namespace {

// From the data manager's first frame on, leaving the shop's scene for another offers the
// rewarded popup.
[[maybe_unused]] const bool shopPanelReturnInstalled = [] {
    // Static initialization only queues this hook; the scene listener is added when the data
    // manager runs its first-frame hooks.
    DataManager::Hooks::firstFrame().push_back([] {
        engine::SceneManager::activeSceneChanged().AddListener([](engine::Scene, engine::Scene next) {
            // The flag drops before the popup is considered, so later scene changes do not offer
            // it again until a shop has been opened anew.
            if (next.name() != "Shop" && ShopPanel::isShopOpened) {
                ShopPanel::isShopOpened = false;
                ShopPanel::TryOpenCloseRewardedPopup(next.name());
            }
        });
    });
    return true;
}();

}  // namespace

void ShopPanel::TryOpenCloseRewardedPopup(std::string_view returningSceneName) {
    // This return leaves the watched flag as it is; the next OnEnable clears it.
    if (returningSceneName == "Pets") return;
    if (!rewardedWatchedThisSession) PopupRewarded::Open();
    else rewardedWatchedThisSession = false;
}

void ShopPanel::Awake() {
    if (OpensOnCreation()) isShopOpened = true;
}

void ShopPanel::OnEnable() {
    rewardedWatchedThisSession = false;
    if (engine::Text* amount = rewardAmountText.tryGet())
        amount->setText(AmountLabel(FirebaseController::GetGivingBulbAmountForRewardedAd()));
}

void ShopPanel::Start() {
    if (engine::ScrollRect* scroll = scrollRect.tryGet()) scroll->setVerticalNormalizedPosition(1);
}

void ShopPanel::RewardedButton(engine::GameObject* button) {
    engine::Button* control = button ? button->GetComponent<engine::Button>() : nullptr;
    if (control) {
        // The control sleeps for one second so that a double tap cannot ask for two ads. The
        // delayed call holds a reference, since the button may be gone by then.
        control->interactable = false;
        engine::Ref<engine::Button> again(control);
        ExtensionMethods::WaitAndDoRT(engine::Ref<engine::Behaviour>(this), RewardedButtonPauseSeconds, [again] {
            if (engine::Button* b = again.tryGet()) b->interactable = true;
        });
    }
    AudioManager::PlayButton();
    // The connection is checked only when no ad is ready; a loaded ad goes ahead without that
    // check.
    if (!MyAdManager::IsRewardedAdReady() && !NetworkPopup::Instance().CheckConnection(true)) return;
    // The callback captures nothing and calls a static method, so the reward does not depend on
    // this panel still existing.
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_shop, [](bool earned) {
        if (earned) OnRewardedEarned();
    });
}

void ShopPanel::OnRewardedEarned() {
    rewardedWatchedThisSession = true;
    if (CommonCoinAnimator* awards = CommonCoinAnimator::instance())
        awards->AnimFromBottom(FirebaseController::GetGivingBulbAmountForRewardedAd());
    if (!MyAdManager::OnRewardedWatched.empty()) MyAdManager::OnRewardedWatched.Invoke("shop");
}

void ShopPanel::Back() {
    // No popup is opened here, because the scene change that follows reaches the listener above.
    AudioManager::PlayButton();
    SceneNavigator::Get().OpenScene(SceneRouteState::lastSceneName);
}

void ShopPanel::Describe(engine::TypeBuilder<ShopPanel>& t) {
    t.Field("scrollRect", &ShopPanel::scrollRect)
        .Field("rewardAmountText", &ShopPanel::rewardAmountText)
        .Method("RewardedButton", &ShopPanel::RewardedButton)
        .Method("Back", &ShopPanel::Back);
}

ENGINE_REGISTER_COMPONENT(ShopPanel);

void ShopPanel::ResetForTests() { isShopOpened = rewardedWatchedThisSession = false; }

}  // namespace game
