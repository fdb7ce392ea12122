/*
 * Turns swipes on two heads into timed swaps and wins when both are turned at the same moment and
 * the man has been taken. Start wires the input, TurnHead runs as one coroutine per swipe, and
 * Update polls which turned heads are shown. What the scene shows is thus part of the state, and
 * only manDragged_ and done_ are stored. Help sets neither flag: it makes the swaps itself and
 * ends in the same Surprise.
 */
#include "game/levels/Level114/Level114.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

engine::Ref<engine::GameObject> Head(const engine::Ref<SwipeableItem>& head) { return levels::ObjectOf(head); }

}  // namespace

void Level114::Describe(engine::TypeBuilder<Level114>& t) {
    t.Base<LevelBase>()
        .Field("move", &Level114::move)
        .Field("blip", &Level114::blip)
        .Field("lioraSasirma", &Level114::lioraSasirma)
        .Field("lioraHead", &Level114::lioraHead)
        .Field("lioraHead2", &Level114::lioraHead2)
        .Field("lioraHead2Faces", &Level114::lioraHead2Faces)
        .Field("dorvinHead", &Level114::dorvinHead)
        .Field("dorvinHead2", &Level114::dorvinHead2)
        .Field("manMiddle", &Level114::manMiddle);
}
ENGINE_REGISTER_COMPONENT(Level114);

void Level114::Start() {
    engine::Ref<Level114> self(this);
    lioraHead->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) engine::Forget(TurnHead(self, Head(self->lioraHead), self->lioraHead2), "Level114 head");
    });
    dorvinHead->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) engine::Forget(TurnHead(self, Head(self->dorvinHead), self->dorvinHead2), "Level114 head");
    });
    manMiddle->DragStartedEvent.AddListener([self] {
        if (!self) return;
        // Set once and not cleared, so the man may be taken before, between or after the swipes.
        self->manDragged_ = true;
        levels::Sfx(self->move);
    });
}

// Acts as the timer of one swipe. With Liora's head swiped at 0 s and Dorvin's at 1.5 s, both are
// turned from 1.5 s to 2 s; with Dorvin's at 2.5 s, hers is already back.
engine::Task<> Level114::TurnHead(engine::Ref<Level114> self, engine::Ref<engine::GameObject> head,
                                  engine::Ref<engine::GameObject> turned) {
    levels::Sfx(self->blip);
    ExtensionMethods::ReplaceWith(head, turned);
    co_await engine::Delay(kTurnBackMs);
    // The level may be gone after the wait, and once done_ is set the turned heads stay for the
    // ending.
    if (self && !self->done_) ExtensionMethods::ReplaceWith(turned, head);
}

void Level114::Update() {
    if (done_ || !manDragged_ || !levels::Shown(lioraHead2) || !levels::Shown(dorvinHead2)) return;
    // Set before Surprise so that later frames return early and Update starts the ending once.
    done_ = true;
    Surprise();
}

void Level114::Surprise() {
    ExtensionMethods::ReplaceWith(lioraHead2Faces.at(0), lioraHead2Faces.at(1));
    levels::Sfx(lioraSasirma);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level114::GetHelp() { return Help(this); }

engine::Task<bool> Level114::Help(engine::Ref<Level114> self) {
    // Relative, so the man rises 300 from wherever the player has left him.
    engine::DOMove(self->manMiddle->transform(), {0, 300, 0}, 1).SetRelative();
    levels::Sfx(self->move);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    ExtensionMethods::ReplaceWith(Head(self->lioraHead), self->lioraHead2);
    ExtensionMethods::ReplaceWith(Head(self->dorvinHead), self->dorvinHead2);
    levels::Sfx(self->blip);
    co_await engine::Delay(500);
    if (!self) co_return true;
    self->Surprise();
    co_return true;
}

}  // namespace game
