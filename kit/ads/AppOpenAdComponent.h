#pragma once
// The app-open adapter's persistent component: notes when the app is paused and hands the SDK's
// app-state notices to the adapter on the main thread.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace kit {

class AppOpenAdComponent : public engine::Behaviour {
public:
    static AppOpenAdComponent* Instance();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    static void Describe(engine::TypeBuilder<AppOpenAdComponent>& t);
    static void ResetForTests();

private:
    static engine::Ref<AppOpenAdComponent> instance_;
    int appStateHandle_ = 0;
};

}  // namespace kit
