#pragma once
// The audio-ad rules: at which level indices an audio ad is due, and the slot it plays in.
// A due ad holds a slot of "odeeo_duration" seconds and is asked of the audio-ad SDK at the
// slot's start; while it plays, AdPlaying is set and titles that carry HideTextInOdeeo fade.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class AudioAdsController : public engine::Behaviour {
public:
    static inline engine::Event<> OnAdStarted;
    static inline engine::Event<> OnAdFinished;

    // The single instance, or null.
    static AudioAdsController* instance();

    // Due when the current level index has reached "first_odeeo_level" and is a multiple of
    // "odeeo_ratio" (never with a ratio of 0).
    void ShowAudioAd();
    static bool IsShowAudioMob() { return true; }
    // An audio ad's slot is running.
    bool slotRunning() const { return slotRunning_; }
    // An audio ad plays now.
    static bool AdPlaying() { return adPlaying_; }

    void OnAdPlaybackStarted();
    void OnAdPlaybackCompleted();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<AudioAdsController>& t);
    static void ResetForTests();

private:
    engine::Routine HoldSlot(float seconds);
    engine::Routine WaitForRemoteConfiguration();
    bool slotRunning_ = false;
    static inline bool adPlaying_ = false;
};

}  // namespace game
