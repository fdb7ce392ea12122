/*
 * Lets two objects be dragged onto matching trigger areas and wins when both have arrived. Start
 * gives both the same drag sounds and sends their trigger events to Place, which locks the object
 * and looks at the flag of the other one. Help only moves the objects; the same trigger events do
 * the marking and the winning, so it relies on the listeners added in Start.
 */
#include "game/levels/Level115/Level115.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level115::Describe(engine::TypeBuilder<Level115>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level115::pickup)
        .Field("dorvinHey", &Level115::dorvinHey)
        .Field("lioraThinking", &Level115::lioraThinking)
        .Field("hair", &Level115::hair)
        .Field("headphone", &Level115::headphone)
        .Field("hairPos", &Level115::hairPos)
        .Field("headphonePos", &Level115::headphonePos);
}
ENGINE_REGISTER_COMPONENT(Level115);

void Level115::Start() {
    levels::Sfx(dorvinHey);
    ExtensionMethods::Play(lioraThinking, 1.0f);
    engine::Ref<Level115> self(this);
    for (const auto& thing : {hair, headphone}) {
        auto drag = levels::DragOf(thing);
        drag->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
        drag->DragEndedEvent.AddListener([] { AudioManager::PlaySnap(); });
    }
    hair->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The object's own flag goes by reference for Place to set, the other's by value as it
        // stands at this event.
        if (self) self->Place(self->hair, other, "hairTrig", self->hairDone_, self->headphoneDone_);
    });
    headphone->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Place(self->headphone, other, "headphoneTrig", self->headphoneDone_, self->hairDone_);
    });
}

// Hair first: hairDone_ becomes true, otherDone is false and nothing more happens. Headphones
// next: otherDone is now true and the level is won. An area with another name, such as the one
// meant for the other object, is ignored.
void Level115::Place(const engine::Ref<TriggerEmitter>& thing, engine::Collider2D* other, const char* place,
                     bool& done, bool otherDone) {
    if (!levels::Named(other, place)) return;
    AudioManager::PlaySnap();
    done = true;
    // Dragging goes off before the object is set on the area's position, so the pointer cannot
    // carry it away again.
    levels::DragOf(thing)->setEnabled(false);
    thing->transform()->setPosition(other->transform()->position());
    if (otherDone) Win(1.5f, nullptr);
}

engine::Task<bool> Level115::GetHelp() { return Help(this); }

engine::Task<bool> Level115::Help(engine::Ref<Level115> self) {
    self->hair->transform()->SetAsLastSibling();
    engine::DOMove(self->hair->transform(), self->hairPos->position(), 1);
    levels::Sfx(self->pickup);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    AudioManager::PlaySnap();
    ExtensionMethods::Play(self->pickup, 0.2f);
    self->headphone->transform()->SetAsLastSibling();
    engine::DOMove(self->headphone->transform(), self->headphonePos->position(), 1);
    // Outlasts the 1 s move, so the trigger has time to fire before the help reports its end. The
    // level is not used afterwards and needs no check.
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
