/*
 * Keeps CurrentWaitingTime in step with the player's progress. FetchData does the work, copying
 * the reached level and the interval record and then looking up the band. It runs after a short
 * delay on each enable and again whenever the reached level changes, the latter only for the
 * component that holds the instance.
 */
#include "game/services/InterstitialIntervalController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/core/util/SingleInstance.h"

namespace game {

InterstitialIntervalController* InterstitialIntervalController::instance() { return SingleInstance<InterstitialIntervalController>::Get(); }

void InterstitialIntervalController::FetchData() {
    lastReachedLevel = CoreAccess::playerData().LastReachedLevel();
    // Copied at each fetch, so a record that Firebase receives later takes effect at the next one.
    // Without a Firebase controller the previous record stays in use.
    if (FirebaseController* firebase = FirebaseController::instance()) interstitialIntervals = firebase->interstitialIntervals;
    if (std::optional<int> seconds = interstitialIntervals.SecondsFor(lastReachedLevel)) CurrentWaitingTime = *seconds;
}

void InterstitialIntervalController::Awake() { SingleInstance<InterstitialIntervalController>::Claim(this); }

void InterstitialIntervalController::Start() {
    // A component that does not hold the instance neither persists nor listens, and its listening_
    // stays false.
    if (!SingleInstance<InterstitialIntervalController>::Is(this)) return;
    engine::DontDestroyOnLoad(gameObject());
    engine::Ref<InterstitialIntervalController> self(this);
    levelListener_ = CoreAccess::playerData().OnLastReachedLevelChanged.AddListener([self] {
        if (InterstitialIntervalController* c = self.tryGet()) c->FetchData();
    });
    listening_ = true;
}

void InterstitialIntervalController::OnEnable() {
    engine::Ref<InterstitialIntervalController> self(this);
    ExtensionMethods::WaitAndDo(ExtensionMethods::Owner(this), RefreshDelayAfterEnable, [self] {
        if (InterstitialIntervalController* c = self.tryGet()) c->FetchData();
    });
}

void InterstitialIntervalController::OnDestroy() {
    // The component can be destroyed before Start has subscribed; the flag makes sure that only a
    // listener really added is removed.
    if (listening_) CoreAccess::playerData().OnLastReachedLevelChanged.RemoveListener(levelListener_);
    listening_ = false;
}

void InterstitialIntervalController::Describe(engine::TypeBuilder<InterstitialIntervalController>& t) {
    t.Field("CurrentWaitingTime", &InterstitialIntervalController::CurrentWaitingTime);
}

ENGINE_REGISTER_COMPONENT(InterstitialIntervalController);

void InterstitialIntervalController::ResetForTests() { SingleInstance<InterstitialIntervalController>::Clear(); }

}  // namespace game
