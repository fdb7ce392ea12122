/*
 * Waits for the end of a drag, compares two x positions and, if Dorvin lies far enough along,
 * plays the ending up to the win. Dropped and Help both end in Bite, which holds that whole
 * ending. The coroutines are static and carry a Ref to the level, tested again after a wait before
 * the level is used, since it may be gone by then.
 */
#include "game/levels/Level171/Level171.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level171::Describe(engine::TypeBuilder<Level171>& t) {
    t.Base<LevelBase>()
        .Field("draculaEvilLaugh", &Level171::draculaEvilLaugh)
        .Field("kanIcme", &Level171::kanIcme)
        .Field("liora", &Level171::liora)
        .Field("dorvin", &Level171::dorvin)
        .Field("dracula", &Level171::dracula)
        .Field("dorvinDracula", &Level171::dorvinDracula)
        .Field("lioras", &Level171::lioras)
        .Field("dorvinFaces", &Level171::dorvinFaces);
}
ENGINE_REGISTER_COMPONENT(Level171);

void Level171::Start() {
    engine::Ref<Level171> self(this);
    dorvin->DragEndedEvent.AddListener([self] {
        if (self) engine::Forget(Dropped(self), "Level171 drop");
    });
}

// Judged only where the drag ends; at Liora's own x is still her side.
engine::Task<> Level171::Dropped(engine::Ref<Level171> self) {
    // With Liora at x 100, a drop at 100 returns here and one at 101 goes on. Returning leaves
    // Dorvin draggable, so the player can try again.
    if (self->dorvin->transform()->position().x <= self->liora->transform()->position().x) co_return;
    self->over = true;
    co_await Bite(self);
}

engine::Task<> Level171::Bite(engine::Ref<Level171> self) {
    self->dorvin->setEnabled(false);
    // The target is read once, so Dorvin's dragging is switched off first; the one-second move
    // fills the wait below and Dracula arrives as the pictures change.
    engine::DOMove(self->dracula->transform(), self->dorvin->transform()->position(), 1).SetEase(engine::Ease::Linear);
    levels::Sfx(self->draculaEvilLaugh);
    co_await engine::Delay(1000);
    if (!self) co_return;
    levels::Sfx(self->kanIcme);
    ExtensionMethods::ReplaceWith(self->dracula, self->dorvinDracula);
    ExtensionMethods::ReplaceWith(self->lioras[0], self->lioras[1]);
    ExtensionMethods::ReplaceWith(self->dorvinFaces[0], self->dorvinFaces[1]);
    self->Win(1, nullptr);
}

engine::Task<bool> Level171::GetHelp() { return Help(this); }

// A tween is no drag, so the help runs the bite itself.
engine::Task<bool> Level171::Help(engine::Ref<Level171> self) {
    engine::DOMoveX(self->dorvin->transform(), self->liora->transform()->position().x + 200, 1);
    // Lets the move finish, because Bite aims Dracula at the place where Dorvin stands when it
    // starts.
    co_await engine::Delay(1000);
    if (!self) co_return true;
    co_await Bite(self);
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
