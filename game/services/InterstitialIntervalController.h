#pragma once
// The interval between two interstitials, picked from the player's progress: the band of the
// reached level in the interval record the remote configuration gave. The ad service reads
// `CurrentWaitingTime` whenever it decides. One instance, kept across scenes.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/InterstitialIntervals.h"

namespace game {

class InterstitialIntervalController : public engine::Behaviour {
public:
    static constexpr int InitialWaitingTime = 120;
    static constexpr float RefreshDelayAfterEnable = 2;

    static InterstitialIntervalController* instance();

    int lastReachedLevel = 0;
    InterstitialIntervals interstitialIntervals;
    int CurrentWaitingTime = InitialWaitingTime;

    // Picks the band of the reached level; keeps the current time when the record has no
    // seconds for it.
    void FetchData();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<InterstitialIntervalController>& t);
    static void ResetForTests();

private:
    engine::Event<>::Id levelListener_ = 0;
    bool listening_ = false;
};

}  // namespace game
