#include "game/core/toolkit/TriggerEmitter.h"

#include "game/core/toolkit/ReturnTrip.h"

namespace game {

namespace {

// A trigger contact that begins or stays while one side slides back to its start is not told:
// a thing sent back touches nothing on its way. What a finger brings onto it is told.
bool RunInto(const engine::GameObject* returning, const engine::GameObject* other) {
    return ReturnTrip::Returning(returning) && !ReturnTrip::Dragged(other);
}

bool EitherReturning(const engine::Component* self, const engine::Component* other) {
    const engine::GameObject* mine = self->gameObject();
    const engine::GameObject* theirs = other ? other->gameObject() : nullptr;
    return RunInto(mine, theirs) || (theirs && RunInto(theirs, mine));
}

}  // namespace

// The engine calls contact hooks only on enabled behaviours; the check keeps the promise even
// for a contact raised after a listener switched this component off within the same step.
void TriggerEmitter::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isActiveAndEnabled() || EitherReturning(this, other)) return;
    ReturnTrip::Told(gameObject());
    if (other) ReturnTrip::Told(other->gameObject());
    OnTriggerEnter2d.Invoke(other);
}

void TriggerEmitter::OnTriggerStay2D(engine::Collider2D* other) {
    if (isActiveAndEnabled() && !EitherReturning(this, other)) OnTriggerStay2d.Invoke(other);
}

void TriggerEmitter::OnTriggerExit2D(engine::Collider2D* other) {
    if (isActiveAndEnabled()) OnTriggerExit2d.Invoke(other);
}

void TriggerEmitter::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (isActiveAndEnabled()) OnCollisionEnter2d.Invoke(collision);
}

void TriggerEmitter::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (isActiveAndEnabled()) OnCollisionStay2d.Invoke(collision);
}

void TriggerEmitter::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (isActiveAndEnabled()) OnCollisionExit2d.Invoke(collision);
}

void TriggerEmitter::Describe(engine::TypeBuilder<TriggerEmitter>& t) {
    t.Field("OnTriggerEnter2d", &TriggerEmitter::OnTriggerEnter2d)
        .Field("OnTriggerStay2d", &TriggerEmitter::OnTriggerStay2d)
        .Field("OnTriggerExit2d", &TriggerEmitter::OnTriggerExit2d)
        .Field("OnCollisionEnter2d", &TriggerEmitter::OnCollisionEnter2d)
        .Field("OnCollisionStay2d", &TriggerEmitter::OnCollisionStay2d)
        .Field("OnCollisionExit2d", &TriggerEmitter::OnCollisionExit2d);
}

ENGINE_REGISTER_COMPONENT(TriggerEmitter);

}  // namespace game
