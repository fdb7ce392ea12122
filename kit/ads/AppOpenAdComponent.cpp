/*
 * Keeps one component alive across scene loads and passes two signals on to AppOpenAdAdapter: the
 * engine's pause call directly, and the SDK's app-state notices through ThreadDispatcher. Awake
 * claims the shared slot before it subscribes, and OnDestroy gives the subscription back.
 */
#include "kit/ads/AppOpenAdComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/gma/AppStateEventNotifier.h"

namespace kit {

ENGINE_REGISTER_COMPONENT(AppOpenAdComponent);

engine::Ref<AppOpenAdComponent> AppOpenAdComponent::instance_;

void AppOpenAdComponent::Describe(engine::TypeBuilder<AppOpenAdComponent>&) {}

AppOpenAdComponent* AppOpenAdComponent::Instance() {
    // An instance already marked for destruction counts as none, so a new component can take the
    // slot at once.
    AppOpenAdComponent* c = instance_.tryGet();
    return c && !c->IsDestroyPending() ? c : nullptr;
}

void AppOpenAdComponent::Awake() {
    if (AppOpenAdComponent* current = Instance(); current && current != this) {
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    // The SDK's notices come on its own thread.
    appStateHandle_ = platform::gma::AppStateEventNotifier::Subscribe([](platform::gma::AppState state) {
        ThreadDispatcher::AddAction([state] { AppOpenAdAdapter::OnAppStateChanged(state); });
    });
}

void AppOpenAdComponent::OnDestroy() {
    // A duplicate rejected in Awake never subscribed; its handle is still 0 and there is nothing
    // to give back.
    if (appStateHandle_) platform::gma::AppStateEventNotifier::Unsubscribe(appStateHandle_);
    appStateHandle_ = 0;
}

void AppOpenAdComponent::OnApplicationPause(bool paused) {
    if (paused && Instance() == this) AppOpenAdAdapter::OnApplicationPaused();
}

void AppOpenAdComponent::ResetForTests() { instance_.reset(); }

}  // namespace kit
