/*
 * Drives one cat body from three sides: arrow presses push it, a hold on the labyrinth switches
 * its collider off, and the fish's trigger schedules the closing step. The collider state is
 * derived from the press anew each frame, so releasing the labyrinth needs no handler of its own.
 */
#include "game/families/logic/LogicPuzzle5b.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Named;
using levels::Sfx;

void LogicPuzzle5b::Describe(engine::TypeBuilder<LogicPuzzle5b>& t) {
    t.Field("move", &LogicPuzzle5b::move)
        .Field("appear", &LogicPuzzle5b::appear)
        .Field("labirent", &LogicPuzzle5b::labirent)
        .Field("cat", &LogicPuzzle5b::cat)
        .Field("catCollider", &LogicPuzzle5b::catCollider)
        .Field("fish", &LogicPuzzle5b::fish)
        .Field("force", &LogicPuzzle5b::force)
        .Method("ButtonPress", &LogicPuzzle5b::ButtonPress);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle5b);

void LogicPuzzle5b::Start() {
    if (!fish) return;
    engine::Ref<LogicPuzzle5b> self(this);
    fish->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFish(other);
    });
}

void LogicPuzzle5b::Update() {
    bool held = labirent && labirent->IsPressing();
    if (catCollider) catCollider->setEnabled(!held);
    if (held && !doneApper) {
        doneApper = true;
        Sfx(appear);
    }
}

void LogicPuzzle5b::ButtonPress(int index) {
    // The order is the contract with the buttons' index argument: with a force of 50, index 2
    // pushes by (0, 50).
    static constexpr engine::Vector2 directions[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    // The push adds to the motion the body already has, so repeated presses in one direction build
    // up speed.
    if (cat && index >= 0 && index < 4) cat->AddForce(directions[index] * force, engine::ForceMode2D::Force);
    Sfx(move);
}

void LogicPuzzle5b::OnFish(engine::Collider2D* other) {
    // The cat may touch the fish again before the delay ends; the flag keeps the closing step to
    // one.
    if (done || !Named(other, "cat")) return;
    done = true;
    engine::Ref<LogicPuzzle5b> self(this);
    ExtensionMethods::WaitAndDo(self, PassDelay, [self] {
        if (self) self->ClosingStep();
    });
}

}  // namespace game
