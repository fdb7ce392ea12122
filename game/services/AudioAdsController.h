#pragma once
// The audio-ad rules: at which level indices an audio ad is due. No audio-ad vendor is part
// of the game, so a due ad only holds its slot for the configured duration.
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class AudioAdsController : public engine::Behaviour {
public:
    // The single instance, or null.
    static AudioAdsController* instance();

    // Due when the current level index has reached "first_odeeo_level" and is a multiple of
    // "odeeo_ratio" (never with a ratio of 0).
    void ShowAudioAd();
    // An audio ad's slot is running.
    bool slotRunning() const { return slotRunning_; }
    // Whether an audio ad plays: never, without a vendor.
    static bool AdPlaying() { return false; }

    void Awake() override;
    static void Describe(engine::TypeBuilder<AudioAdsController>& t);
    static void ResetForTests();

private:
    engine::Routine HoldSlot(float seconds);
    bool slotRunning_ = false;
};

}  // namespace game
