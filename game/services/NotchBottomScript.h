#pragma once
// An element of a screen that must show without the banner (full-screen panels): while the
// latest one exists and is active the banner stays off. After every scene load the banner is
// asked for again unless the ad rules keep it off.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class NotchBottomScript : public engine::Behaviour {
public:
    // The most recent element.
    static inline engine::Ref<NotchBottomScript> notSingletonInstance;

    // To be called on every scene load.
    static void OnSceneLoadedStatic(engine::Scene scene, engine::LoadSceneMode mode);

    void Awake() override;
    void OnEnable() override;
    static void Describe(engine::TypeBuilder<NotchBottomScript>& t);
};

}  // namespace game
