#pragma once
// The short burst of icons that flies to a counter when gems (or coins) are given without the
// coin award. While it runs, the counters of its kind keep their old number; when it ends they
// show the balance of that moment. The caller changes the balance itself.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class CoinAnimator : public engine::Behaviour {
public:
    static constexpr int Icons = 9;
    static constexpr float FlightSeconds = 0.75f;
    static constexpr float SettleSeconds = 0.8f;

    // --- scene ---
    bool isGems = false;  // serves the gem counters, else the coin counters
    engine::Ref<engine::GameObject> coinPrefab;
    engine::Ref<engine::Transform> diamondPanelCenter;
    engine::Ref<engine::Transform> lamp;
    engine::AudioClip coinAudio1;  // when the last icon is launched (optional)
    engine::AudioClip coinAudio2;  // when the burst ends (optional)

    // The completion callback of the running burst.
    std::function<void()> onCompleted;

    // Starts a burst and returns at once; `onCompleted` (may be empty) runs when it ends.
    void AnimateCoin(std::function<void()> onCompleted);

    static void Describe(engine::TypeBuilder<CoinAnimator>& t);

private:
    engine::Routine Burst(std::function<void()> done);
    void Launch(engine::Vector3 start, engine::Vector3 target);
    void SetHeld(bool held) const;
};

}  // namespace game
