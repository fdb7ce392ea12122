#pragma once
// A bottom element of a screen that must show without the banner: while the latest one exists
// and is active the banner stays off. On tall screens (narrower than 1:2) and on screens whose
// safe area stops below the top it stands 60 units higher, out of the gesture bar's reach;
// it follows changes of the screen, the safe area and its parent's scale. After every scene
// load the banner is asked for again unless the ad rules keep it off.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/math/Rect.h"

#include <utility>

namespace game {

class NotchBottomScript : public engine::Behaviour {
public:
    // The most recent element.
    static inline engine::Ref<NotchBottomScript> notSingletonInstance;

    // To be called on every scene load.
    static void OnSceneLoadedStatic(engine::Scene scene, engine::LoadSceneMode mode);

    static constexpr float NotchLift = 60;

    float lift = 0;
    std::pair<int, int> screenSize{0, 0};
    engine::Rect safeArea;
    float scale = 1;

    void Lift();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<NotchBottomScript>& t);
};

}  // namespace game
