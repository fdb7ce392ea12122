/*
 * Picks one piece and one target by language at the start and wins when the piece comes near
 * enough to its target. Start must have filled unlock and powerPos before a drag can count; done_
 * shuts the drag check once the drag or the help has claimed the win.
 */
#include "game/levels/Level74/Level74.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

// An unset object gives an empty reference, which UnlockDrag tests for before it measures.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::GameObject>& go) {
    return go ? engine::Ref<engine::Transform>(go->transform()) : engine::Ref<engine::Transform>();
}

}  // namespace

void Level74::Describe(engine::TypeBuilder<Level74>& t) {
    t.Base<LevelBase>().Field("pickup", &Level74::pickup).Field("flowers", &Level74::flowers);
    LEVEL_DESCRIBE_LANGUAGE_FIELDS(Level74, unlock_)
    LEVEL_DESCRIBE_LANGUAGE_FIELDS(Level74, powerPos_)
    t.Field("powerImages", &Level74::powerImages)
        .Field("dracFaces", &Level74::dracFaces)
        .Method("UnlockBeginDrag", &Level74::UnlockBeginDrag)
        .Method("UnlockDrag", &Level74::UnlockDrag);
}
ENGINE_REGISTER_COMPONENT(Level74);

void Level74::Start() {
    const levels::LanguageObjects pieces = LEVEL_LANGUAGE_OBJECTS(unlock_);
    levels::ShowCurrentLanguageOnly(pieces);
    unlock = TransformOf(levels::ObjectForLanguage(pieces, Strings::curLang()));
    powerPos = TransformOf(levels::ObjectForLanguage(LEVEL_LANGUAGE_OBJECTS(powerPos_), Strings::curLang()));
}

void Level74::UnlockBeginDrag() {
    // The sound belongs to the first drag only; later drags stay silent.
    if (played_) return;
    levels::Sfx(pickup);
    played_ = true;
}

void Level74::UnlockDrag() {
    if (done_ || !unlock || !powerPos) return;
    if (!levels::Closer(*unlock, *powerPos, SnapDistance)) return;
    done_ = true;
    ShowPower();
}

void Level74::ShowPower() {
    levels::Sfx(flowers);
    levels::Show(powerImages, true);
    // A list without both faces skips the swap but still wins.
    if (dracFaces.size() >= 2) ExtensionMethods::ReplaceWith(dracFaces[0], dracFaces[1]);
    Win(1, nullptr);
}

engine::Task<bool> Level74::GetHelp() { return Help(this); }

engine::Task<bool> Level74::Help(engine::Ref<Level74> self) {
    // Set before the move, so a drag during these 0.8 seconds cannot trigger the win as well.
    self->done_ = true;
    levels::Sfx(self->pickup);
    engine::DOMove(self->unlock, self->powerPos->position(), 0.8f);
    co_await engine::Delay(800);
    self->ShowPower();
    co_return true;
}

}  // namespace game
