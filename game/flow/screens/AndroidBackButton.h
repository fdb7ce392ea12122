#pragma once
// The system back key of a scene: on the home screen it toggles the exit question, elsewhere
// it goes back to a previous scene, unless a popup that is open takes the key or blocks it.
// Leaving the win screen this way may pass through an interstitial.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class AndroidBackButton : public engine::Behaviour {
public:
    // Go back to the level just played rather than to previousSceneName.
    bool openLastLevel = false;
    std::string previousSceneName = "Home";
    engine::AudioClip arrowAudio;
    // The exit question (home screen only).
    engine::Ref<engine::GameObject> exitPopup;

    void GoToPreviousScene();
    void ExitPopupNo();
    void ExitPopupYes();

    // Popups of the floors above that take a release of the key themselves, installed where
    // they are linked in. Those of turn First are asked before any other popup (the mouse mode's
    // menu), those of AfterLevelPopups once the level's own popups are closed (a logic puzzle's
    // skip popup); a taker answers true when it took the key.
    enum class KeyTurn { First, AfterLevelPopups };
    static void AddKeyTaker(KeyTurn turn, std::function<bool()> take);

    void Update() override;
    static void Describe(engine::TypeBuilder<AndroidBackButton>& t);

private:
    void ToggleExitPopup();
};

}  // namespace game
