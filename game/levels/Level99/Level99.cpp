/*
 * Start wires the taps, the swipe and the contacts: taps move things from the scene to the bar
 * through Take, and contacts between bar items go through Join. Whether a scene object is still
 * shown tells which early steps are done, while collaredMade_ and dressMade_ record the two joins,
 * whose results may have left the bar by the time Help looks. Help reuses the step methods for the
 * early steps, does the joins itself and then moves the dress to Liora.
 */
#include "game/levels/Level99/Level99.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::ObjectOf;

void Level99::Describe(engine::TypeBuilder<Level99>& t) {
    t.Base<LevelBase>()
        .Field("dolapAcma", &Level99::dolapAcma)
        .Field("pickup", &Level99::pickup)
        .Field("flipOn", &Level99::flipOn)
        .Field("lioraSasirma", &Level99::lioraSasirma)
        .Field("wardrobe", &Level99::wardrobe)
        .Field("wardrobeOpen", &Level99::wardrobeOpen)
        .Field("skirt", &Level99::skirt)
        .Field("collar", &Level99::collar)
        .Field("tshirt", &Level99::tshirt)
        .Field("skirtLong", &Level99::skirtLong)
        .Field("collarDraggable", &Level99::collarDraggable)
        .Field("tshirtDraggable", &Level99::tshirtDraggable)
        .Field("tshirtDraggableWithCollar", &Level99::tshirtDraggableWithCollar)
        .Field("skirtLongDraggable", &Level99::skirtLongDraggable)
        .Field("dressDraggable", &Level99::dressDraggable)
        .Field("lioras", &Level99::lioras);
}
ENGINE_REGISTER_COMPONENT(Level99);

void Level99::Start() {
    engine::Ref<Level99> self(this);
    wardrobe->onPress.AddListener([self] {
        if (self) self->OpenWardrobe();
    });
    skirt->onSwiped.AddListener([self] {
        if (self) self->LengthenSkirt();
    });
    collar->onPress.AddListener([self] {
        if (self) self->Take(self->collar, self->collarDraggable);
    });
    tshirt->onPress.AddListener([self] {
        if (self) self->Take(self->tshirt, self->tshirtDraggable);
    });
    skirtLong->onPress.AddListener([self] {
        if (self) self->Take(self->skirtLong, self->skirtLongDraggable);
    });
    // Both items listen, each for the other's name, so the join works whichever side reports the
    // contact. The two calls pass the same pair in the same order and the same result.
    JoinOnContact(collarDraggable, "tshirtDraggable", collarDraggable, tshirtDraggable, tshirtDraggableWithCollar);
    JoinOnContact(tshirtDraggable, "collarDraggable", collarDraggable, tshirtDraggable, tshirtDraggableWithCollar);
    JoinOnContact(tshirtDraggableWithCollar, "skirtLongDraggable", tshirtDraggableWithCollar, skirtLongDraggable,
                  dressDraggable);
    JoinOnContact(skirtLongDraggable, "tshirtDraggableWithCollar", tshirtDraggableWithCollar, skirtLongDraggable,
                  dressDraggable);
    dressDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || !levels::Named(other, "liora")) return;
        levels::FromBarEndingDrag(self->dressDraggable);
        AudioManager::PlaySnap();
        ExtensionMethods::ReplaceWith(self->lioras.at(0), self->lioras.at(1));
        levels::Sfx(self->lioraSasirma);
        self->Win(1, nullptr);
    });
}

void Level99::OpenWardrobe() {
    ExtensionMethods::ReplaceWith(ObjectOf(wardrobe), wardrobeOpen);
    levels::Sfx(dolapAcma);
}

void Level99::LengthenSkirt() {
    ExtensionMethods::ReplaceWith(ObjectOf(skirt), ObjectOf(skirtLong));
    levels::Sfx(flipOn);
}

// Hiding the scene's thing also marks the step as done, since Help takes only what is still shown.
void Level99::Take(const engine::Ref<ButtonExtended>& thing, const engine::Ref<TriggerEmitter>& item) {
    levels::Show(thing, false);
    levels::ToBar(item);
    levels::Sfx(pickup);
}

// The listener keeps otherName as a bare pointer, so callers must pass text that outlives it, such
// as the literals in Start. The three Refs are copied into it.
void Level99::JoinOnContact(const engine::Ref<TriggerEmitter>& item, const char* otherName,
                            const engine::Ref<TriggerEmitter>& a, const engine::Ref<TriggerEmitter>& b,
                            const engine::Ref<TriggerEmitter>& made) {
    engine::Ref<Level99> self(this);
    item->OnTriggerEnter2d.AddListener([self, otherName, a, b, made](engine::Collider2D* other) {
        if (self && levels::Named(other, otherName)) self->Join(a, b, made);
    });
}

void Level99::Join(const engine::Ref<TriggerEmitter>& a, const engine::Ref<TriggerEmitter>& b,
                   const engine::Ref<TriggerEmitter>& made) {
    // The test stands before the flag is set, so a contact with an item already out of the bar
    // records nothing.
    if (!levels::Shown(a) || !levels::Shown(b)) return;
    (made == dressDraggable ? dressMade_ : collaredMade_) = true;
    levels::FromBarEndingDrag(a);
    levels::FromBarEndingDrag(b);
    levels::ToBar(made);
    AudioManager::PlaySnap();
}

engine::Task<bool> Level99::GetHelp() { return Help(this); }

// Each step plays only while its result is still missing: a collared T-shirt already used in
// the dress is not made again.
engine::Task<bool> Level99::Help(engine::Ref<Level99> self) {
    if (levels::Shown(self->wardrobe)) self->OpenWardrobe();
    // LengthenSkirt shows the long skirt, so the next test, made after it, finds the skirt and
    // takes it in the same run.
    if (levels::Shown(self->skirt)) {
        co_await engine::Delay(300);
        self->LengthenSkirt();
    }
    if (levels::Shown(self->skirtLong)) {
        co_await engine::Delay(700);
        self->Take(self->skirtLong, self->skirtLongDraggable);
    }
    if (levels::Shown(self->tshirt)) {
        co_await engine::Delay(700);
        self->Take(self->tshirt, self->tshirtDraggable);
    }
    if (levels::Shown(self->collar)) {
        co_await engine::Delay(700);
        self->Take(self->collar, self->collarDraggable);
    }
    // Once the collared T-shirt has gone into the dress its item is hidden, but collaredMade_ is
    // still true and the step is skipped. With the collar and the T-shirt still apart in the bar,
    // all three tests pass and the join is made.
    if (!levels::Shown(self->tshirtDraggableWithCollar) && !self->collaredMade_ && !self->dressMade_) {
        co_await engine::Delay(700);
        // Join is not called on this path, so the flag it would set is set here.
        self->collaredMade_ = true;
        levels::FromBarEndingDrag(self->collarDraggable);
        levels::FromBarEndingDrag(self->tshirtDraggable);
        levels::ToBar(self->tshirtDraggableWithCollar);
    }
    if (!levels::Shown(self->dressDraggable) && !self->dressMade_) {
        co_await engine::Delay(700);
        self->dressMade_ = true;
        levels::FromBarEndingDrag(self->tshirtDraggableWithCollar);
        levels::FromBarEndingDrag(self->skirtLongDraggable);
        levels::ToBar(self->dressDraggable);
    }
    co_await engine::Delay(700);
    // The flight takes 0.8 s and the wait 1.8 s, which leaves 1 s after arrival before the answer.
    // Win is not called here; that is left to the dress's contact listener from Start, which looks
    // for an object named "liora".
    engine::DOMove(self->dressDraggable->transform(), self->lioras.at(0)->transform()->position(), 0.8f);
    co_await engine::Delay(1800);
    co_return true;
}

}  // namespace game
