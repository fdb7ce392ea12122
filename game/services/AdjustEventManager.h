#pragma once
// The game's attribution component, kept across scenes: a won level (the last reached level
// rising) goes to the back end as a level-complete record, and the back end hears when the
// app comes back to the foreground and when the network comes back.
#include "engine/core/Behaviour.h"
#include "engine/io/Application.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class AdjustEventManager : public engine::Behaviour {
public:
    // The first live component, or null.
    static AdjustEventManager* instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    static void Describe(engine::TypeBuilder<AdjustEventManager>& t);
    static void ResetForTests();

private:
    static void OnLastReachedLevelChanged();

    engine::NetworkReachability lastReachability_ = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace game
