/*
 * Connects a mini-game core to the game's services and runs the flows the cores share. BindToGame
 * has to come before the first play, because RunRewardedPlay takes a missing connection check for
 * being offline. A play passes the button sound, the debug switch, the connection check and the
 * ad, in that order.
 */
#include "game/meta/minigames/MiniGameCore.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/services/DebugOptions.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"

namespace game {

void MiniGameCore::Describe(engine::TypeBuilder<MiniGameCore>& t) {
    t.Field("skipButton", &MiniGameCore::skipButton).Method("AppearSkipButton", &MiniGameCore::AppearSkipButton);
}

void MiniGameCore::BindToGame() {
    ButtonSound.AddListener([] { AudioManager::PlayButton(); });
    // A plain function rather than an event, because RunRewardedPlay needs its answer.
    NetworkConnectionCheck = [] { return NetworkPopup::Instance().CheckConnection(true); };
    LogFirebaseEvent.AddListener([](std::string name) { FirebaseController::LogFirebaseEvent(name); });
    NextSceneEvent.AddListener([] { SceneNavigator::Get().OpenNextLevel(); });
    PlayAudioClip.AddListener([](engine::AudioClip clip) { PlaySound(clip); });
}

void MiniGameCore::PlaySound(const engine::AudioClip& clip) {
    if (AudioManager* audio = AudioManager::instance()) audio->Play(clip, true, false);
}

void MiniGameCore::RunRewardedPlay(std::function<void()> play) {
    ButtonSound.Invoke();
    if (DebugOptions::passRewaardedForMiniGames) {
        play();
        return;
    }
    // Asked even without an ad, so that an offline player is told why nothing happens, as
    // the other video buttons tell him.
    const bool connected = NetworkConnectionCheck && NetworkConnectionCheck();
    if (!connected || !MyAdManager::IsRewardedAdReady()) return;
    // The ad ends later, when the core may be gone, so the callback tests a Ref instead of relying
    // on a bare this.
    engine::Ref<MiniGameCore> self(this);
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_minigame, [self, play](bool watched) {
        if (watched && self) play();
    });
}

void MiniGameCore::PrepareSkipButton() {
    engine::Button* skip = skipButton.tryGet();
    if (!skip) return;
    skip->interactable = false;
    // Transparent black: AppearSkipButton fades only the alpha, so the text comes back black.
    if (auto* label = skip->gameObject()->GetComponentInChildren<engine::Text>()) label->setColor(engine::Color(0, 0, 0, 0));
    // Called by name: the string must match the one registered in Describe.
    Invoke("AppearSkipButton", 2);
}

void MiniGameCore::AppearSkipButton() {
    engine::Button* skip = skipButton.tryGet();
    if (!skip) return;
    skip->interactable = true;
    if (auto* label = skip->gameObject()->GetComponentInChildren<engine::Text>()) engine::DOFade(label, 1, 1);
}

void MiniGameCore::RaiseNextScene() {
    ButtonSound.Invoke();
    NextSceneEvent.Invoke();
}

}  // namespace game
