/*
 * Touching an object named "table" with the book starts Open, which swaps the closed book for the
 * open one, then changes both faces and wins. The help has no ending of its own: it moves the book
 * and lets the trigger call Open.
 */
#include "game/levels/Level131/Level131.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level131::Describe(engine::TypeBuilder<Level131>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level131::pickup)
        .Field("openBookPage", &Level131::openBookPage)
        .Field("vesnaShocked", &Level131::vesnaShocked)
        .Field("lioraSasirma", &Level131::lioraSasirma)
        .Field("book", &Level131::book)
        .Field("bookOpen", &Level131::bookOpen)
        .Field("lioraFaces", &Level131::lioraFaces)
        .Field("vesnaFaces", &Level131::vesnaFaces);
}
ENGINE_REGISTER_COMPONENT(Level131);

void Level131::Start() {
    engine::Ref<Level131> self(this);
    levels::DragOf(book)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    book->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "table")) engine::Forget(Open(self), "Level131 open");
    });
}

engine::Task<> Level131::Open(engine::Ref<Level131> self) {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->book), self->bookOpen);
    levels::Sfx(self->openBookPage);
    // The page is seen for 0.3 s before the faces react. The level may be gone by then, hence the
    // test of self before its members are used.
    co_await engine::Delay(300);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->lioraFaces.at(0), self->lioraFaces.at(1));
    ExtensionMethods::ReplaceWith(self->vesnaFaces.at(0), self->vesnaFaces.at(1));
    levels::Sfx(self->vesnaShocked);
    levels::Sfx(self->lioraSasirma);
    self->Win(1, nullptr);
}

engine::Task<bool> Level131::GetHelp() { return Help(this); }

engine::Task<bool> Level131::Help(engine::Ref<Level131> self) {
    // The open book's place is the target, so the closed one must meet the table on its way there
    // for Open to run.
    engine::DOMove(self->book->transform(), self->bookOpen->transform()->position(), 1);
    // The 1 s move, the 0.3 s pause in Open and the 1 passed to Win add up to 2.3 s, which fits
    // inside this wait.
    co_await engine::Delay(2500);
    co_return true;
}

}  // namespace game
