/*
 * Turns a long press on the thought bubble into the win. The press and release listeners set in
 * Start keep a flag and a start time, and Update compares them with the hold limit each frame. The
 * first hold that is long enough hides the bubble and schedules the ending; Help reaches the same
 * ending without a hold.
 */
#include "game/levels/Level100/Level100.h"

#include "engine/time/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level100::Describe(engine::TypeBuilder<Level100>& t) {
    t.Base<LevelBase>()
        .Field("kiss", &Level100::kiss)
        .Field("lioraNono", &Level100::lioraNono)
        .Field("kesmoShocked", &Level100::kesmoShocked)
        .Field("vuraHmm", &Level100::vuraHmm)
        .Field("thoughtHead", &Level100::thoughtHead)
        .Field("lioraFaces", &Level100::lioraFaces)
        .Field("vuraFaces", &Level100::vuraFaces)
        .Field("kesmoHeads", &Level100::kesmoHeads);
}
ENGINE_REGISTER_COMPONENT(Level100);

void Level100::Start() {
    aSource_ = engine::Ref<engine::AudioSource>(thoughtHead->gameObject()->GetComponent<engine::AudioSource>());
    engine::Ref<Level100> self(this);
    thoughtHead->onPress.AddListener([self] {
        if (!self) return;
        self->pressing_ = true;
        // Kept as a double so that the difference stays precise even when the game has run for a
        // long time.
        self->startTime_ = engine::Time::timeAsDouble();
        if (self->aSource_) self->aSource_->Play();
    });
    thoughtHead->onRelease.AddListener([self] {
        if (!self) return;
        self->pressing_ = false;
        if (self->aSource_) self->aSource_->Stop();
    });
    levels::Sfx(kiss);
    // The delay follows the clip: after a kiss of 0.8 s the refusal starts at 1.8 s, one second
    // after the kiss ends.
    ExtensionMethods::Play(lioraNono, kiss.length() + 1);
}

// Each hold is measured from its own press, so short holds do not add up.
void Level100::Update() {
    // The limit itself is not enough: a press at 10.0 s counts on the first frame later than 11.5
    // s.
    if (done_ || !pressing_ || engine::Time::timeAsDouble() - startTime_ <= kHoldSeconds) return;
    // Set before the delayed ending is scheduled, so the frames in between cannot schedule it
    // again.
    done_ = true;
    thoughtHead->gameObject()->SetActive(false);
    AudioManager::PlayHint();
    engine::Ref<Level100> self(this);
    ExtensionMethods::WaitAndDo(self, 0.7f, [self] {
        if (!self) return;
        self->SwapFaces();
        levels::Sfx(self->kesmoShocked);
        ExtensionMethods::Play(self->vuraHmm, self->kesmoShocked.length() + 1);
        self->Win(2, nullptr);
    });
}

// Index 0 is the face shown before, index 1 the one after. Each list needs at least two entries,
// since at() throws on a missing one.
void Level100::SwapFaces() {
    ExtensionMethods::ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
    ExtensionMethods::ReplaceWith(vuraFaces.at(0), vuraFaces.at(1));
    ExtensionMethods::ReplaceWith(kesmoHeads.at(0), kesmoHeads.at(1));
}

engine::Task<bool> Level100::GetHelp() { return Help(this); }

// Has its own shorter timing: half a second to the new faces, and the hum after a fixed 0.5 s
// instead of after the shocked clip.
engine::Task<bool> Level100::Help(engine::Ref<Level100> self) {
    self->thoughtHead->gameObject()->SetActive(false);
    co_await engine::Delay(500);
    self->SwapFaces();
    levels::Sfx(self->kesmoShocked);
    ExtensionMethods::Play(self->vuraHmm, 0.5f);
    self->Win(2, nullptr);
    co_return true;
}

}  // namespace game
