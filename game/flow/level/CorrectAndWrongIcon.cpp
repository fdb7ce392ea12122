/*
 * Start pops the icon up and, if it is to end the game, begins loading the end screen while the
 * icon is still showing. AfterWait then either restarts the level or passes the held load on to
 * the ad decision.
 */
#include "game/flow/level/CorrectAndWrongIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/EndScreenInterstitial.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {

void CorrectAndWrongIcon::Describe(engine::TypeBuilder<CorrectAndWrongIcon>& t) {
    t.Field("isCorrectIcon", &CorrectAndWrongIcon::isCorrectIcon)
        .Field("endGameOnCompleted", &CorrectAndWrongIcon::endGameOnCompleted)
        .Field("endAfter", &CorrectAndWrongIcon::endAfter);
}
ENGINE_REGISTER_COMPONENT(CorrectAndWrongIcon);

void CorrectAndWrongIcon::Start() {
    if (auto* rect = gameObject()->rectTransform()) ExtensionMethods::PopUpAnim(rect, 0.25f, 3, 0.25f, 2);
    // With endGameOnCompleted off the icon is mere decoration: no scene is loaded and the router's
    // last scene stays as it was.
    if (!endGameOnCompleted) return;
    // The end screen's first-win key and the back key's way back read the router's last scene:
    // that must be the level just played, however the level was opened and whatever ad scene
    // comes between.
    SceneTransitionManager::lastSceneName = gameObject()->scene().name();
    engine::AsyncOperation held = SceneTransitionManager::OpenEndLevelSceneAsync(isCorrectIcon);
    // Without this the end screen could appear as soon as it had loaded, cutting the icon's time
    // short.
    held.setAllowSceneActivation(false);
    ExtensionMethods::WaitAndDo(this, endAfter, [self = engine::Ref<CorrectAndWrongIcon>(this), held] {
        if (self) self->AfterWait(held);
    });
}

void CorrectAndWrongIcon::AfterWait(engine::AsyncOperation heldEndScreen) {
    // Only a lost Borrick level restarts at once, with no end screen or ad; a won one goes on
    // below like any other.
    if (!isCorrectIcon && SceneTransitionManager::isBorrickLevel) {
        SceneTransitionManager::RestartLevel();
        return;
    }
    using AfterAd = MyAdManager::LoadingSceneAfterInterstitial;
    EndScreenInterstitial::Open(heldEndScreen, isCorrectIcon ? AfterAd::Win : AfterAd::Lose);
}

void CorrectAndWrongIcon::Animate(engine::Ref<engine::RectTransform> button) {
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::DOScale(button, 1.5f, 0.25f));
    s.Append(engine::DOScale(button, 1.0f, 0.25f));
}

}  // namespace game
