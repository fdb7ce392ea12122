#pragma once
// What the seven mini-game cores share: the events their wrapper binds to the game's services,
// the rewarded-play gate every play goes through, and the skip button that wakes 2 s after the
// start. A core knows nothing of the game; it talks out only through these events.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class MiniGameCore : public engine::Behaviour {
public:
    engine::Event<> ButtonSound;
    std::function<bool()> NetworkConnectionCheck;
    engine::Event<std::string> LogFirebaseEvent;
    engine::Event<> NextSceneEvent;
    engine::Event<engine::AudioClip> PlayAudioClip;

    engine::Ref<engine::Button> skipButton;

    // The skip button's text fades in and the button wakes (called by name 2 s after the start).
    void AppearSkipButton();

    // Binds the five events to the game: the button sound, the offline check of rewarded
    // buttons, analytics, the next level, and sounds that stop with the scene.
    void BindToGame();
    // Plays a clip that stops with the scene: what every mini-game's sounds are bound to.
    static void PlaySound(const engine::AudioClip& clip);

protected:
    // Raises the button sound, then starts `play` at once (debug switch), or after a watched
    // rewarded ad; an unready ad, the offline notice or an unwatched ad leaves things as they are.
    // `play` does not run when the core is gone by the time the ad closes.
    void RunRewardedPlay(std::function<void()> play);
    // The skip button asleep with transparent text; it wakes 2 s later.
    void PrepareSkipButton();
    void RaiseNextScene();

public:
    static void Describe(engine::TypeBuilder<MiniGameCore>& t);
};

}  // namespace game
