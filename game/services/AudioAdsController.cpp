#include "game/services/AudioAdsController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/SingleInstance.h"

namespace game {

AudioAdsController* AudioAdsController::instance() { return SingleInstance<AudioAdsController>::Get(); }

void AudioAdsController::ShowAudioAd() {
    int level = CoreAccess::currentLevel();
    int first = FirebaseController::GetOdeeoFirstLevel();
    engine::Log::InfoF("==> AudioMob levels {} - {}", level, first);
    if (level < first) return;
    int ratio = FirebaseController::GetOdeeoRatio();
    if (ratio == 0 || level % ratio != 0) return;
    StartCoroutine(HoldSlot(static_cast<float>(FirebaseController::GetOdeeoDuration())));
}

engine::Routine AudioAdsController::HoldSlot(float seconds) {
    slotRunning_ = true;
    co_await engine::WaitForSeconds(seconds);
    slotRunning_ = false;
}

void AudioAdsController::Awake() {
    if (SingleInstance<AudioAdsController>::Claim(this)) engine::DontDestroyOnLoad(gameObject());
}

void AudioAdsController::Describe(engine::TypeBuilder<AudioAdsController>& t) {
    t.Method("ShowAudioAd", &AudioAdsController::ShowAudioAd);
}

ENGINE_REGISTER_COMPONENT(AudioAdsController);

void AudioAdsController::ResetForTests() { SingleInstance<AudioAdsController>::Clear(); }

}  // namespace game
