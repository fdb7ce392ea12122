/*
 * Plays the win celebration once while the end scene loads behind it. Enable starts the load at
 * once but holds back its activation, so the two seconds of celebration double as loading time;
 * the held operation then goes to EndScreenInterstitial.
 */
#include "game/flow/screens/LevelEndSuccesPanel.h"

#include "engine/tween/UiTweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/flow/level/EndScreenInterstitial.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {

void LevelEndSuccesPanel::Describe(engine::TypeBuilder<LevelEndSuccesPanel>& t) {
    t.Field("successText", &LevelEndSuccesPanel::successText)
        .Field("panel", &LevelEndSuccesPanel::panel)
        .Field("bgShader", &LevelEndSuccesPanel::bgShader)
        .Field("successSound", &LevelEndSuccesPanel::successSound)
        .Method("Enable", &LevelEndSuccesPanel::Enable);
}
ENGINE_REGISTER_COMPONENT(LevelEndSuccesPanel);

void LevelEndSuccesPanel::Enable() {
    if (enabled_) return;
    enabled_ = true;
    if (engine::GameObject* p = panel.tryGet()) p->SetActive(true);
    if (engine::AudioSource* sound = successSound.tryGet()) sound->Play();
    if (bgShader) engine::DOFade(bgShader, 0.75f, 1);
    LioraAnim::PlayAnim_(LioraAnim::Anim::sevinme);
    if (successText) ExtensionMethods::PopUpAnim(successText, 0.5f, 1.5f, 0.25f, 1);

    engine::AsyncOperation winScreen = SceneTransitionManager::OpenEndLevelSceneAsync(true);
    // Without this the loaded scene could replace the current one in the middle of the
    // celebration.
    winScreen.setAllowSceneActivation(false);
    // The operation is captured by value because the local variable is gone when the wait ends.
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), WaitBeforeEndScreen, [winScreen] {
        EndScreenInterstitial::Open(winScreen, MyAdManager::LoadingSceneAfterInterstitial::Win);
    });
}

}  // namespace game
