/*
 * Runs a timed sequence of notes in one coroutine and judges button presses against the note that
 * is showing. Notes advances currentNoteIndex_ and resets middle and correct, Press reads the
 * first two and sets the third, and Notes looks at correct when the note's time is up. Help works
 * beside the running sequence instead of replacing it, so Notes still ends the level.
 */
#include "game/levels/Level116/Level116.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The note loop runs on real time; while the game is paused it holds, looking again every 0.3 s.
engine::Task<> UntilRunning() {
    while (engine::Time::timeScale() == 0) co_await engine::Delay(300);
}

}  // namespace

void Level116::Describe(engine::TypeBuilder<Level116>& t) {
    t.Base<LevelBase>()
        .Field("noteSounds", &Level116::noteSounds)
        .Field("belirme", &Level116::belirme)
        .Field("notes", &Level116::notes)
        .Field("buttons", &Level116::buttons)
        .Field("doneIcon", &Level116::doneIcon)
        .Field("dorvinFaces", &Level116::dorvinFaces)
        .Field("noteOrder", &Level116::noteOrder);
}
ENGINE_REGISTER_COMPONENT(Level116);

void Level116::Start() {
    if (AudioManager::MusicOn() && AudioManager::instance()) {
        AudioManager::instance()->MuteMusic(true);
        // Remembers that the mute came from here; OnDestroy lifts it only then.
        mutedMusic_ = true;
    }
    engine::Ref<Level116> self(this);
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k)
        buttons[k]->onPress.AddListener([self, k] {
            if (self) self->Press(k);
        });
    engine::Forget(Notes(self), "Level116 notes");
}

// Undoes the level's own mute only: a music setting changed meanwhile is not overruled.
void Level116::OnDestroy() {
    if (mutedMusic_ && AudioManager::instance()) AudioManager::instance()->MuteMusic(false);
}

engine::Task<> Level116::Notes(engine::Ref<Level116> self) {
    // The index starts at -1 and is raised before use, so with twelve notes the passes play
    // indexes 0 to 11 and the loop stops at 11.
    while (self && self->currentNoteIndex_ < self->LastNote()) {
        co_await engine::Delay(1000);
        if (!self) co_return;
        co_await UntilRunning();
        if (!self) co_return;
        // In the default order the first pass raises the index to 0 and reads 1, so note 1 shows
        // with sound 1 and button 1 is the right answer.
        const int n = self->noteOrder.at(++self->currentNoteIndex_);
        // A reference into the level's own vector, held over the waits below; it may be used only
        // after the check that the level still exists.
        const auto& note = self->notes.at(n);
        // The same note can come twice running, and a late press leaves its 0.5 s jump unfinished
        // when the note is hidden, so it is put back before showing.
        note->transform()->setLocalPosition({0, 0, 0});
        note->SetActive(true);
        levels::Sfx(self->noteSounds.at(n));
        self->middle = false;
        self->correct = false;
        co_await engine::Delay(1000);
        if (!self) co_return;
        co_await UntilRunning();
        if (!self) co_return;
        note->SetActive(false);
        self->middle = true;
        if (!self->correct && !self->helpUsed) {
            self->LoseNow();
            co_return;
        }
    }
    // A wrong press sets lose without ending this coroutine, so the flag is tested before the win.
    if (self && !self->lose) {
        levels::Show(self->doneIcon, true);
        self->Win(1, nullptr);
    }
}

void Level116::JumpNote(int n) { engine::DOLocalJump(notes.at(n)->transform(), {0, 0, 0}, 30, 1, 0.5f); }

void Level116::LoseNow() {
    lose = true;
    ExtensionMethods::ReplaceWith(dorvinFaces.at(0), dorvinFaces.at(1));
    Lose(nullptr);
}

void Level116::Press(int k) {
    // middle is tested first: before the first note the index is -1, and at() would throw on it. A
    // second right press during one note repeats the jump and leaves correct set.
    if (!middle && k == noteOrder.at(currentNoteIndex_)) {
        JumpNote(k);
        correct = true;
    } else {
        LoseNow();
    }
    levels::Sfx(belirme);
}

engine::Task<bool> Level116::GetHelp() { return Help(this); }

// A help asked for before the first note waits for it, so that it never reads a note before
// the first.
engine::Task<bool> Level116::Help(engine::Ref<Level116> self) {
    // From here on a note that runs out unanswered no longer loses.
    self->helpUsed = true;
    for (const auto& button : self->buttons) button->interactable = false;
    while (self && self->currentNoteIndex_ < 0) co_await engine::Delay(100);
    if (!self) co_return true;
    // i only counts the 2 s steps, while the note is read from currentNoteIndex_, which Notes
    // moves on at the same pace. Started at index 3, the loop makes eight passes, i from 3 to 10.
    for (int i = self->currentNoteIndex_; i < self->LastNote(); ++i) {
        self->JumpNote(self->noteOrder.at(self->currentNoteIndex_));
        self->correct = true;
        co_await engine::Delay(2000);
        if (!self) co_return true;
        self->correct = true;
    }
    co_return true;
}

}  // namespace game
