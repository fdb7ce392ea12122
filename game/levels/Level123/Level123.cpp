/*
 * Two steps of the same shape: a balloon touches the right face, Settle pins it there, and a
 * coroutine waits a second and swaps it for the next form. BlowUp brings out the second balloon,
 * which makes the second step possible, and Give ends with the win. Help only moves the balloons
 * and leaves the rest to the trigger listeners from Start.
 */
#include "game/levels/Level123/Level123.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level123::Describe(engine::TypeBuilder<Level123>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level123::pickup)
        .Field("balonSisme", &Level123::balonSisme)
        .Field("balloon", &Level123::balloon)
        .Field("balloon2", &Level123::balloon2)
        .Field("balloon3", &Level123::balloon3)
        .Field("vesnaFaces", &Level123::vesnaFaces)
        .Field("lioraFaces", &Level123::lioraFaces);
}
ENGINE_REGISTER_COMPONENT(Level123);

void Level123::Start() {
    engine::Ref<Level123> self(this);
    for (const auto& item : {balloon, balloon2})
        levels::DragOf(item)->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    balloon->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // Other colliders, the other face included, are ignored, so each balloon reacts to its own
        // face alone.
        if (!self || !levels::Named(other, "vesnaFace")) return;
        Settle(self->balloon, other);
        engine::Forget(BlowUp(self), "Level123 blow up");
    });
    balloon2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || !levels::Named(other, "lioraFace")) return;
        Settle(self->balloon2, other);
        engine::Forget(Give(self), "Level123 give");
    });
}

void Level123::Settle(const engine::Ref<TriggerEmitter>& item, engine::Collider2D* face) {
    // Dragging is turned off and running tweens are stopped before the position is set; either
    // could move the balloon off the face again. The tween matters for the help, whose move may
    // still be under way at the moment of contact.
    levels::DragOf(item)->setEnabled(false);
    engine::Tweens::Kill(item->transform(), false);
    item->transform()->setPosition(face->transform()->position());
}

engine::Task<> Level123::BlowUp(engine::Ref<Level123> self) {
    AudioManager::PlaySnap();
    ExtensionMethods::Play(self->balonSisme, 0.4f);
    co_await engine::Delay(1000);
    if (!self) co_return;
    // The second balloon is hidden up to this swap, which keeps the player from taking the second
    // step first.
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->balloon), levels::ObjectOf(self->balloon2));
}

engine::Task<> Level123::Give(engine::Ref<Level123> self) {
    AudioManager::PlaySnap();
    co_await engine::Delay(1000);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->balloon2), self->balloon3);
    // Relative, so the vector is an offset: a balloon at height 500 ends at 300.
    engine::DOMove(self->balloon3->transform(), {0, -200, 0}, 0.5f).SetRelative();
    ExtensionMethods::ReplaceWith(self->vesnaFaces.at(0), self->vesnaFaces.at(1));
    ExtensionMethods::ReplaceWith(self->lioraFaces.at(0), self->lioraFaces.at(1));
    self->Win(1, nullptr);
}

engine::Task<bool> Level123::GetHelp() { return Help(this); }

engine::Task<bool> Level123::Help(engine::Ref<Level123> self) {
    levels::Sfx(self->pickup);
    engine::DOMove(self->balloon->transform(), self->vesnaFaces.at(0)->transform()->position(), 1);
    // The move takes up to 1 s and BlowUp waits another, so the second balloon is out about a
    // second before its own move starts.
    co_await engine::Delay(3000);
    if (!self) co_return true;
    engine::DOMove(self->balloon2->transform(), self->lioraFaces.at(0)->transform()->position(), 1);
    // Again 1 s for the move and 1 s for the wait in Give, plus the 1 passed to Win.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
