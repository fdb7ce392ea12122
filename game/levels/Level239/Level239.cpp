/*
 * Waits for the tickets to be enlarged, then lets one ticket be dropped into a slot and wins.
 * Update watches the scale and sets ticketPinched, without which OnSlot refuses the ticket; Settle
 * then plays the ending. The help only changes scale and position, so its progress passes through
 * the same Update and OnSlot checks.
 */
#include "game/levels/Level239/Level239.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level239::Describe(engine::TypeBuilder<Level239>& t) {
    t.Base<LevelBase>()
        .Field("hawai", &Level239::hawai)
        .Field("pinchableTickets", &Level239::pinchableTickets)
        .Field("ticketSocket", &Level239::ticketSocket)
        .Field("socketedPlaceHolder", &Level239::socketedPlaceHolder)
        .Field("lioraHappy", &Level239::lioraHappy)
        .Field("lioraVeryHappy", &Level239::lioraVeryHappy)
        .Field("dorvinHappy", &Level239::dorvinHappy)
        .Field("dorvinVeryHappy", &Level239::dorvinVeryHappy);
}
ENGINE_REGISTER_COMPONENT(Level239);

void Level239::Start() {
    engine::Ref<Level239> self(this);
    ticketSocket->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSlot(other);
    });
}

// Big enough (more than half size), the tickets pop to 1.25, settle at 1 and keep that size.
void Level239::Update() {
    // Once set, the flag makes this a one-time step; the check runs each frame until then. A scale
    // of exactly 0.5 is not enough.
    if (ticketPinched) return;
    engine::Transform* tickets = pinchableTickets->transform();
    if (tickets->localScale().x <= 0.5f) return;
    ticketPinched = true;
    pinchableTickets->setEnabled(false);
    // Stops the growth the help may still be running, which would pull against the pop.
    engine::Tweens::Kill(tickets);
    engine::Ref<engine::Transform> t(tickets);
    engine::DOScale(tickets, 1.25f, 0.25f).OnComplete([t] {
        if (t) engine::DOScale(t, 1, 0.25f);
    });
}

void Level239::OnSlot(const engine::Collider2D* other) {
    if (!other || other->gameObject() != hawai->gameObject()) return;
    // An entry into the slot before the tickets are enlarged is not remembered; the ticket has to
    // enter again.
    if (over || hawaiDragged || !ticketPinched) return;
    engine::Forget(Settle(this), "Level239 ticket");
}

engine::Task<> Level239::Settle(engine::Ref<Level239> self) {
    // Both flags are set ahead of the first wait, so a second contact during the animation cannot
    // start another Settle.
    self->hawaiDragged = true;
    self->over = true;
    engine::Ref<engine::Transform> ticket(self->hawai->transform());
    engine::Tweens::Kill(ticket);
    self->hawai->Disable();
    self->hawai->dragging = false;
    engine::Ref<engine::Transform> slot(self->socketedPlaceHolder->transform()->parent());
    // As a child of the placeholder's parent, the ticket grows and shrinks with it in the pop
    // below.
    ticket->SetParent(slot.get(), true);
    engine::Transform* place = self->socketedPlaceHolder->transform();
    engine::DORotate(ticket, place->eulerAngles(), 1);
    co_await engine::DOMove(ticket, place->position(), 1);
    if (!self) co_return;
    co_await engine::DOScale(slot, 1.25f, 0.25f);
    if (!self) co_return;
    co_await engine::DOScale(slot, 1, 0.25f);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->lioraHappy, self->lioraVeryHappy);
    ExtensionMethods::ReplaceWith(self->dorvinHappy, self->dorvinVeryHappy);
    self->Win(1, nullptr);
}

engine::Task<bool> Level239::GetHelp() { return Help(this); }

// autoHelp stays set, so later calls return true at once.
engine::Task<bool> Level239::Help(engine::Ref<Level239> self) {
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    self->pinchableTickets->setEnabled(false);
    levels::TakeTaps(self->hawai, false);
    if (!self->ticketPinched) {
        // The target 0.6 lies above the 0.5 limit in Update. From 0.3, for example, the linear
        // growth passes 0.5 after about 0.33 s, and Update takes over from there.
        engine::DOScale(self->pinchableTickets->transform(), 0.6f, 0.5f).SetEase(engine::Ease::Linear);
        co_await engine::Delay(1500);
        if (!self) co_return false;
    }
    if (!self->hawaiDragged) {
        co_await engine::DOMove(self->hawai->transform(), self->socketedPlaceHolder->transform()->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
    }
    co_return true;
}

}  // namespace game
