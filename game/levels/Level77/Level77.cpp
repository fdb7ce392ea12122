/*
 * Connects two inputs: a press on the shelf reveals a record, and plak3 touching the collider
 * named "gramaphone" plays it. Progress is kept in the scene itself, as the active state of the
 * three record objects. Lift makes the final change of picture for both the player's path through
 * PlayRecord and the replay in Help, so the two end alike.
 */
#include "game/levels/Level77/Level77.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Bob.h"

namespace game {

void Level77::Describe(engine::TypeBuilder<Level77>& t) {
    t.Base<LevelBase>()
        .Field("oldmanTalking", &Level77::oldmanTalking)
        .Field("belirme", &Level77::belirme)
        .Field("musicBox", &Level77::musicBox)
        .Field("bookshelf", &Level77::bookshelf)
        .Field("plak1", &Level77::plak1)
        .Field("plak2", &Level77::plak2)
        .Field("plak3", &Level77::plak3)
        .Field("music_notes", &Level77::music_notes)
        .Field("spells", &Level77::spells)
        .Field("fathers", &Level77::fathers);
}
ENGINE_REGISTER_COMPONENT(Level77);

void Level77::Start() {
    levels::Sfx(oldmanTalking);
    engine::Ref<Level77> self(this);
    bookshelf->onPress.AddListener([self] {
        if (self) self->ShakeShelf();
    });
    plak3->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "gramaphone")) self->PlayRecord();
    });
}

void Level77::ShakeShelf() {
    // The first record still hidden is shown and the loop ends, so one press gives one record:
    // with plak1 out, the next press finds plak2. Once all three are out, a press just shakes the
    // shelf and plays the sound.
    for (engine::Transform* record : {plak1.tryGet(), plak2.tryGet(), plak3 ? plak3->transform() : nullptr}) {
        if (!record || record->gameObject()->activeSelf()) continue;
        record->gameObject()->SetActive(true);
        levels::Bob(record);
        break;
    }
    engine::DOShakePosition(bookshelf->transform(), 0.5f, 5.0f, 10, 90, false, true);
    levels::Sfx(belirme);
}

void Level77::Lift() {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(plak3), music_notes);
    levels::Show(spells, false);
    if (fathers.size() >= 2) ExtensionMethods::ReplaceWith(fathers[0], fathers[1]);
}

void Level77::PlayRecord() {
    levels::Sfx(musicBox);
    Lift();
    Win(1, nullptr);
}

engine::Task<bool> Level77::GetHelp() { return Help(this); }

engine::Task<bool> Level77::Help(engine::Ref<Level77> self) {
    levels::Sfx(self->belirme);
    for (engine::Transform* record : {self->plak1.get(), self->plak2.get(), self->plak3->transform()}) {
        record->gameObject()->SetActive(true);
        levels::Bob(record);
    }
    co_await engine::Delay(1000);
    // The move is not awaited; the 1000 ms wait after it matches its 1 second and holds Lift back
    // until the record has arrived.
    engine::DOMove(self->plak3->transform(), self->music_notes->transform()->position(), 1);
    co_await engine::Delay(1000);
    self->Lift();
    levels::Sfx(self->musicBox);
    self->Win(1, nullptr);
    co_return true;
}

}  // namespace game
