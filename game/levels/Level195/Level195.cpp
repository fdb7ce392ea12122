/*
 * Settles the level on one tap by comparing the x positions of the modem and the marker. The
 * listener on the vertical scrollbar only handles a one-time sound; the tap reads the transforms,
 * not the bar values. Tapped and Help both win through Connect.
 */
#include "game/levels/Level195/Level195.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level195::Describe(engine::TypeBuilder<Level195>& t) {
    t.Base<LevelBase>()
        .Field("move", &Level195::move)
        .Field("blip", &Level195::blip)
        .Field("vesna", &Level195::vesna)
        .Field("modem", &Level195::modem)
        .Field("phone", &Level195::phone)
        .Field("threshold", &Level195::threshold)
        .Field("screens", &Level195::screens)
        .Field("horizontalsb", &Level195::horizontalsb)
        .Field("verticalsb", &Level195::verticalsb)
        .Field("movePlayed", &Level195::movePlayed);
}
ENGINE_REGISTER_COMPONENT(Level195);

void Level195::Start() {
    engine::Ref<Level195> self(this);
    verticalsb->onValueChanged.AddListener([self](float v) {
        // Plays on the first change that brings the bar below 0.9; movePlayed keeps later changes
        // silent.
        if (!self || v >= 0.9f || self->movePlayed) return;
        levels::Sfx(self->move);
        self->movePlayed = true;
    });
    vesna->onPress.AddListener([self] {
        if (self) self->Tapped();
    });
}

// The comparison is strict: with the marker at 400, a modem at 399 connects and one at exactly 400
// fails.
bool Level195::ModemLeftOfMarker() const { return modem->position().x < threshold->position().x; }

void Level195::Tapped() {
    if (ModemLeftOfMarker()) {
        Connect();
    } else {
        ExtensionMethods::ReplaceWith(screens.at(0), screens.at(1));
        Lose(1, nullptr);
    }
    levels::Sfx(blip);
}

void Level195::Connect() {
    // Hides the failed screen too, so it cannot stay up beside the connected one.
    levels::Show(screens.at(1), false);
    ExtensionMethods::ReplaceWith(screens.at(0), screens.at(2));
    Win(1.5f, nullptr);
}

engine::Task<bool> Level195::GetHelp() { return Help(this); }

engine::Task<bool> Level195::Help(engine::Ref<Level195> self) {
    self->horizontalsb->setValue(0.3f);
    // Ends 10 units left of the marker, the side that wins; the 1500 ms wait outlasts the 1 s
    // move. Connect is then called without a tap or a test.
    engine::DOMoveX(self->modem, self->threshold->position().x - 10, 1);
    co_await engine::Delay(1500);
    if (!self) co_return true;
    self->verticalsb->setValue(0);
    levels::Sfx(self->move);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->Connect();
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
