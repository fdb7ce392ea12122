#pragma once
// The end-of-level icon: pops up where the level ended, starts loading the win or lose screen
// with its activation held, and after `endAfter` seconds of game time restarts a lost
// wizard-series level or lets the ad rules decide whether an interstitial comes first.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class CorrectAndWrongIcon : public engine::Behaviour {
public:
    bool isCorrectIcon = true;
    bool endGameOnCompleted = true;
    float endAfter = 1.5f;

    // Scales `button` to 1.5 in 0.25 s and back to 1 in 0.25 s.
    void Animate(engine::Ref<engine::RectTransform> button);

    void Start() override;
    static void Describe(engine::TypeBuilder<CorrectAndWrongIcon>& t);

private:
    void AfterWait(engine::AsyncOperation heldEndScreen);
};

}  // namespace game
