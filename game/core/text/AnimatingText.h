#pragma once
// A speech bubble: it pops in with a springy scale, then types its text out letter by letter
// with a typing sound. Levels await the plays; a bubble that is not playing hides at the
// player's next press.
//
// The pop-in runs on game time; the letters on real time, so typing goes on at a time scale
// of 0. Arabic text, whose shaped lines cannot be revealed letter by letter, shows whole.
// When the bubble is destroyed during a play, the play's next step fails with
// MissingReferenceError and so does the awaiting step.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace game {

class AnimatingText : public engine::Behaviour {
public:
    static constexpr float kDefaultCharacterSeconds = 0.015f;
    static constexpr float kSlowerCharacterSeconds = 0.03f;

    // Editor-set.
    engine::Ref<engine::AudioSource> typeAudio;
    engine::AudioClip popAudio;
    engine::Ref<engine::Text> textField;
    bool playOnAwake = false;
    bool bounceFirst = true;
    float bounceDur = 0.5f;
    engine::Ease bounceEase = engine::Ease::OutBack;
    bool hideOnInput = true;

    // Pops in and types out; completes when the last character is shown. A disabled
    // component completes at once and shows nothing. Playing again while a play runs starts
    // afresh; the earlier play then completes at its next step.
    engine::Task<> Play();
    // Play at 0.03 s per character.
    engine::Task<> PlaySlower();
    // Play, then hides the bubble `hideAfter` seconds of game time later; completes once the
    // hiding is scheduled.
    engine::Task<> PlayAndHide(float hideAfter);
    engine::Task<> PlayAndHideSlower(float hideAfter);

    bool isPlaying() const { return isPlaying_; }
    float characterSeconds() const { return animDur_; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AnimatingText>& t);

private:
    // True when the play ran to its end; false when disabled or replaced by a newer play.
    static engine::Task<bool> Run(engine::Ref<AnimatingText> self);
    static engine::Task<> TypeOut(engine::Ref<AnimatingText> self, int millisecondsPerCharacter, int play);
    static engine::Task<bool> WithCharacterSeconds(engine::Ref<AnimatingText> self, float seconds);
    void ScheduleHide(float hideAfter);
    static bool ShowsWhole();

    float animDur_ = kDefaultCharacterSeconds;
    bool isPlaying_ = false;
    // Counts the plays started, so that a play replaced by a newer one stops.
    int plays_ = 0;
};

}  // namespace game
