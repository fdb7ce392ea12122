/*
 * Turns trigger contacts into progress that is kept in the scene itself: a hole counts as filled
 * when its emitter is off, and the third lever counts as whole when handles3[0] is shown. Contacts
 * with the holes go to Seat, contacts with the socket to FitHandle. Each seating starts
 * CheckSuccess, which goes on to the win once no hole emitter is left enabled. Help only moves the
 * objects and leaves seating and fitting to the same triggers.
 */
#include "game/levels/Level203/Level203.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level203::Describe(engine::TypeBuilder<Level203>& t) {
    t.Base<LevelBase>()
        .Field("shiftKolu", &Level203::shiftKolu)
        .Field("pickup", &Level203::pickup)
        .Field("fall", &Level203::fall)
        .Field("lioraHelp", &Level203::lioraHelp)
        .Field("holes", &Level203::holes)
        .Field("handle3", &Level203::handle3)
        .Field("handles1", &Level203::handles1)
        .Field("handles2", &Level203::handles2)
        .Field("handles3", &Level203::handles3)
        .Field("lioraFaces", &Level203::lioraFaces)
        .Field("kenzoFaces", &Level203::kenzoFaces)
        .Field("vesnaFaces", &Level203::vesnaFaces)
        .Field("guys", &Level203::guys)
        .Field("handle", &Level203::handle);
}
ENGINE_REGISTER_COMPONENT(Level203);

void Level203::Start() {
    engine::Ref<Level203> self(this);
    handle->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    // The index is captured by value, so each listener keeps the number of its own hole after the
    // loop has moved on.
    for (size_t i = 0; i < holes.size(); ++i)
        holes[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Seat(i, other);
        });
    handle3->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->FitHandle(other);
    });
}

void Level203::FitHandle(engine::Collider2D* other) {
    // The list is tested before its first element is used below.
    if (!levels::Named(other, "handle") || handles3.empty()) return;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), handles3[0]);
    AudioManager::PlaySnap();
}

// Hole 0 gives handles1, hole 1 gives handles2 and any other index handles3. The result refers to
// the field itself, not to a copy.
const Level203::Pair& Level203::LeverOf(size_t hole) const {
    return hole == 0 ? handles1 : hole == 1 ? handles2 : handles3;
}

// Only a draggable character is seated: the loose handle belongs on the socket, and a hole
// that took it could never be filled again.
void Level203::Seat(size_t hole, engine::Collider2D* other) {
    if (!other || levels::Named(other, "handle")) return;
    auto* drag = other->gameObject()->GetComponent<DraggableItem>();
    if (!drag) return;
    // Hole 2 stays open until FitHandle has brought up handles3[0]; a character that arrives
    // earlier is left draggable and can be brought again.
    if (hole == 2 && (handles3.empty() || !levels::Shown(handles3[0]))) return;
    TriggerEmitter* emitter = holes[hole].get();
    // This is what AllFilled reads, so it must come before CheckSuccess is started below.
    emitter->setEnabled(false);
    drag->setEnabled(false);
    engine::Transform* guy = other->transform();
    // Help may still be moving this character; without the kill, that tween would go on
    // overwriting the position set next.
    engine::Tweens::Kill(guy);
    guy->setPosition(emitter->transform()->position());
    if (emitter->transform()->childCount() > 0) guy->SetParent(emitter->transform()->GetChild(0), true);
    levels::SwapPair(LeverOf(hole));
    levels::Sfx(shiftKolu);
    engine::Forget(CheckSuccess(this), "Level203 success");
}

// A single enabled emitter means not filled. An empty list also gives false, so a level without
// holes is not won by default.
bool Level203::AllFilled() const {
    for (const auto& hole : holes)
        if (hole->enabled()) return false;
    return !holes.empty();
}

// The reference is taken by value, so the coroutine holds its own copy across the wait.
engine::Task<> Level203::CheckSuccess(engine::Ref<Level203> self) {
    if (!self->AllFilled()) co_return;
    for (const auto& hole : self->holes)
        if (auto* picture = hole->gameObject()->GetComponent<engine::Image>()) picture->setColor({1, 1, 1, 1});
    levels::SwapPair(self->lioraFaces);
    levels::SwapPair(self->kenzoFaces);
    levels::SwapPair(self->vesnaFaces);
    co_await engine::Delay(300);
    // The move is relative: a character at y 120 ends at -380.
    for (const auto& guy : self->guys) engine::DOMoveY(guy, -500, 1).SetRelative().SetEase(engine::Ease::InSine);
    levels::Sfx(self->fall);
    levels::Sfx(self->lioraHelp);
    self->Win(1.5f, nullptr);
}

engine::Task<bool> Level203::GetHelp() { return Help(this); }

engine::Task<bool> Level203::Help(engine::Ref<Level203> self) {
    auto seatBy = [self](size_t i) {
        if (i >= self->guys.size() || i >= self->holes.size()) return;
        engine::Ref<engine::Transform> guy = self->guys[i];
        engine::Ref<engine::Transform> hole = self->holes[i]->transform();
        engine::DOMove(guy, hole->position(), 1).OnComplete([guy, hole] {
            if (guy && hole && hole->childCount() > 0) guy->SetParent(hole->GetChild(0), true);
        });
    };
    seatBy(0);
    co_await engine::Delay(1000);
    seatBy(1);
    co_await engine::Delay(1000);
    // The handle goes before the third character because Seat turns hole 2 down until the lever is
    // whole.
    engine::DOMove(self->handle->transform(), self->handle3->transform()->position(), 1);
    levels::Sfx(self->pickup);
    co_await engine::Delay(1000);
    if (self->guys.size() > 2 && self->holes.size() > 2)
        engine::DOMove(self->guys[2], self->holes[2]->transform()->position(), 1);
    // The last move takes 1 s, CheckSuccess waits 0.3 s and the win comes 1.5 s later: 2.8 s in
    // all, within these 3 s.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
