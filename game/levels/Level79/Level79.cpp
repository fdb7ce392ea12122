/*
 * Plays a fixed sequence of two drops. The balloon touching the collider named "liora" runs
 * GiveBalloon, which sets balloonDone_; that flag opens the way for the word, whose contact with
 * "balloon" runs PlaceWord. Start picks the word by the current language, and everything after
 * that works on witchWord alone. Settle is the step shared by the player's drop and by Help.
 */
#include "game/levels/Level79/Level79.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level79::Describe(engine::TypeBuilder<Level79>& t) {
    t.Base<LevelBase>()
        .Field("witchLaugh", &Level79::witchLaugh)
        .Field("balloon", &Level79::balloon)
        .Field("balloonLiora", &Level79::balloonLiora);
    LEVEL_DESCRIBE_LANGUAGE_FIELDS(Level79, witch_)
    t.Field("textPos", &Level79::textPos).Field("mouth", &Level79::mouth).Field("witch", &Level79::witch);
}
ENGINE_REGISTER_COMPONENT(Level79);

void Level79::Start() {
    const levels::LanguageObjects words = LEVEL_LANGUAGE_OBJECTS(witch_);
    levels::ShowCurrentLanguageOnly(words);
    if (auto chosen = levels::ObjectForLanguage(words, Strings::curLang()))
        witchWord = engine::Ref<TriggerEmitter>(chosen->GetComponent<TriggerEmitter>());

    engine::Ref<Level79> self(this);
    balloon->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "liora")) self->GiveBalloon();
    });
    // No object for the language, or one without an emitter, leaves witchWord empty. The balloon's
    // listener is already in place by then, and the word's listeners are skipped.
    if (!witchWord) return;
    if (auto drag = levels::DragOf(witchWord)) drag->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
    // The flag is read at the moment of contact, so a touch made too early is not remembered: the
    // word has to enter the balloon's collider again.
    witchWord->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && self->balloonDone_ && levels::Named(other, "balloon")) self->PlaceWord();
    });
}

void Level79::GiveBalloon() {
    levels::EndDrag(balloon);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(balloon), balloonLiora);
    balloonDone_ = true;
    AudioManager::PlaySnap();
}

// The word in its place inside the balloon, and the mouth that says it.
void Level79::Settle() {
    witchWord->transform()->setPosition(textPos->position());
    // Both x and y are set to 0.6 for Czech; words of other languages keep the scale they have in
    // the scene.
    if (Strings::curLang() == Language::CZ) witchWord->transform()->setLocalScale({CzechScale, CzechScale, 0});
    AudioManager::PlaySnap();
    levels::Show(mouth, true);
}

void Level79::PlaceWord() {
    // Dragging is switched off first, so the word cannot be pulled out of its place during the
    // second before the witch appears.
    if (auto drag = levels::DragOf(witchWord)) drag->Disable();
    Settle();
    engine::Ref<Level79> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] {
        levels::Show(self->witch, true);
        levels::Sfx(self->witchLaugh);
        self->Win(1, nullptr);
    });
}

engine::Task<bool> Level79::GetHelp() { return Help(this); }

engine::Task<bool> Level79::Help(engine::Ref<Level79> self) {
    engine::DOMove(self->balloon->transform(), self->balloonLiora->transform()->position(), 1);
    co_await engine::Delay(1000);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->balloon), self->balloonLiora);
    AudioManager::PlaySnap();
    // The word glides to the balloon as a whole; Settle then sets it on textPos, its exact place
    // inside. The replay calls Settle directly and so does its own wait before the witch.
    engine::DOMove(self->witchWord->transform(), self->balloonLiora->transform()->position(), 1);
    co_await engine::Delay(1000);
    self->Settle();
    co_await engine::Delay(1000);
    levels::Show(self->witch, true);
    levels::Sfx(self->witchLaugh);
    self->Win(1, nullptr);
    co_return true;
}

}  // namespace game
