/*
 * Wires the button's click to OnTap, which stops the running audio, drops the action-level flag
 * and leaves for Home. OpenHome is static, so it runs without a button instance, and
 * WantsInterstitial picks which of its two exits is taken.
 */
#include "game/meta/HomeButton.h"

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"

namespace game {

void HomeButton::Describe(engine::TypeBuilder<HomeButton>& t) { t.Field("button", &HomeButton::button); }
ENGINE_REGISTER_COMPONENT(HomeButton);

void HomeButton::Start() {
    engine::Ref<HomeButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

bool HomeButton::WantsInterstitial() {
    // The tests short-circuit, so ad readiness is asked last. With a first interstitial level of
    // 5, level 4 fails and level 5 passes.
    return FirebaseController::GetInterstitialMode() == "A" &&
           engine::SceneManager::GetActiveScene().name() == "NextLevelWin" &&
           DataManager::currentLevel() >= FirebaseController::GetFirstInterstitialLevel() && MyAdManager::IsInterstitialReady();
}

void HomeButton::OnTap() {
    // Stopping comes first, so that the tap sound starts after it and is not cut off.
    if (AudioManager* audio = AudioManager::instance()) audio->StopAll();
    AudioManager::PlayButton();
    DataManager::playingActionLevels = false;
    OpenHome();
}

void HomeButton::OpenHome() {
    if (!WantsInterstitial()) {
        SceneNavigator::Get().OpenScene("Home");
        return;
    }
    // The ad rules open "Home" after the ad; the callback is their answer when none shows.
    MyAdManager::ShowInterstitial(
        [](bool) {
            // Home must not start under a time scale left over from before.
            engine::Time::setTimeScale(1);
            SceneNavigator::Get().OpenScene("Home");
        },
        MyAdManager::LoadingSceneAfterInterstitial::Home);
}

}  // namespace game
