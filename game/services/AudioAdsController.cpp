/*
 * Checks the current level against remote settings and, when an ad is due, runs a timed slot as a
 * coroutine. Slot and playback are tracked apart: the slot flag follows the timer and the playing
 * flag follows the SDK's callbacks, so an ad may end before its slot or outlast it. The playback
 * handlers set the flag before they raise their event, so listeners already see the new state.
 */
#include "game/services/AudioAdsController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/core/util/SingleInstance.h"
#include "platform/AudioAdSdk.h"

namespace game {

AudioAdsController* AudioAdsController::instance() { return SingleInstance<AudioAdsController>::Get(); }

void AudioAdsController::ShowAudioAd() {
    int level = CoreAccess::currentLevel();
    int first = FirebaseController::GetOdeeoFirstLevel();
    engine::Log::InfoF("==> AudioMob levels {} - {}", level, first);
    if (level < first) return;
    int ratio = FirebaseController::GetOdeeoRatio();
    // The test for 0 comes first because a remainder by 0 is undefined. With a first level of 10
    // and a ratio of 4, levels 10 and 11 get no ad and level 12 is the first that does.
    if (ratio == 0 || level % ratio != 0) return;
    StartCoroutine(HoldSlot(static_cast<float>(FirebaseController::GetOdeeoDuration())));
}

engine::Routine AudioAdsController::HoldSlot(float seconds) {
    slotRunning_ = true;
    // The SDK may answer after this component is gone, so the callbacks hold a checked reference
    // in place of a bare pointer and then do nothing.
    engine::Ref<AudioAdsController> self(this);
    platform::AudioAdSdk::PlayAd(
        [self] {
            if (AudioAdsController* c = self.tryGet()) c->OnAdPlaybackStarted();
        },
        [self] {
            if (AudioAdsController* c = self.tryGet()) c->OnAdPlaybackCompleted();
        });
    co_await engine::WaitForSeconds(seconds);
    slotRunning_ = false;
}

void AudioAdsController::OnAdPlaybackStarted() {
    engine::Log::Info("ad started");
    adPlaying_ = true;
    OnAdStarted.Invoke();
}

void AudioAdsController::OnAdPlaybackCompleted() {
    engine::Log::Info("ad ended");
    adPlaying_ = false;
    OnAdFinished.Invoke();
}

void AudioAdsController::Awake() {
    // Only the component that wins the claim is kept across scenes.
    if (SingleInstance<AudioAdsController>::Claim(this)) engine::DontDestroyOnLoad(gameObject());
}

void AudioAdsController::Start() { StartCoroutine(WaitForRemoteConfiguration()); }

engine::Routine AudioAdsController::WaitForRemoteConfiguration() {
    auto fetched = [] { return FirebaseController::IsInitialized(); };
    co_await engine::WaitUntil(fetched);
}

// No title stays faded for an ad whose end can no longer be heard.
void AudioAdsController::OnDestroy() {
    // A duplicate that is destroyed must not clear the flag while the claimed instance's ad plays.
    if (SingleInstance<AudioAdsController>::Is(this)) adPlaying_ = false;
}

void AudioAdsController::Describe(engine::TypeBuilder<AudioAdsController>& t) {
    t.Method("ShowAudioAd", &AudioAdsController::ShowAudioAd);
}

ENGINE_REGISTER_COMPONENT(AudioAdsController);

void AudioAdsController::ResetForTests() {
    adPlaying_ = false;
    SingleInstance<AudioAdsController>::Clear();
}

}  // namespace game
