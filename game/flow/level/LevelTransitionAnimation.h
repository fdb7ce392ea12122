#pragma once
// The iris between a won level and the win screen: a circle closes over the level while
// Liora's head spins into its centre, the win screen loads behind it, and when the win screen
// starts the circle opens again while the head spins away. One persistent instance.
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/util/SingletonBehaviour.h"

namespace game {

class LevelTransitionAnimation : public SingletonBehaviour<LevelTransitionAnimation> {
public:
    // Degrees the head turns per second of game time while the iris moves.
    static constexpr float HeadTurnSpeed = 720;

    engine::Ref<engine::Transform> circleImage;
    engine::Ref<engine::RectTransform> lioraHead;
    // The iris is closed and waits to be opened.
    bool closed = false;

    // Closes the iris and opens the win screen behind it.
    void CloseScene();
    // Opens the iris; nothing unless it is closed.
    void OpenScene();
    // The interstitial decision for the held win-screen load.
    void OpenInterstitial(engine::AsyncOperation ao);

    void Awake() override;
    static void Describe(engine::TypeBuilder<LevelTransitionAnimation>& t);

private:
    void SpinHead(float endScale, float turn, std::function<void()> done);
    // A close or an open is under way: a second call must not start another.
    bool moving_ = false;
};

}  // namespace game
