/*
 * Builds a string of digits from the button presses and compares it with kCode. Press hides the
 * button, adds its digit and starts Check, which acts only on a string of four: Lose for a wrong
 * one, Free after a pause for the right one. Help does without the string and calls Free itself.
 */
#include "game/levels/Level147/Level147.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level147::Describe(engine::TypeBuilder<Level147>& t) {
    t.Base<LevelBase>()
        .Field("dugmeyeBasma", &Level147::dugmeyeBasma)
        .Field("jailDoor", &Level147::jailDoor)
        .Field("thor", &Level147::thor)
        .Field("hulk", &Level147::hulk)
        .Field("button1", &Level147::button1)
        .Field("button2", &Level147::button2)
        .Field("button3", &Level147::button3)
        .Field("button4", &Level147::button4)
        .Field("guysInPrison", &Level147::guysInPrison)
        .Field("guys", &Level147::guys)
        .Field("vesnaFaces", &Level147::vesnaFaces)
        .Field("order", &Level147::order);
}
ENGINE_REGISTER_COMPONENT(Level147);

void Level147::Start() {
    engine::Ref<Level147> self(this);
    const engine::Ref<ButtonExtended> buttons[] = {button1, button2, button3, button4};
    // Digits run from 1 and the array from 0; n is captured by value, so each listener keeps its
    // own digit.
    for (int n = 1; n <= 4; ++n)
        buttons[n - 1]->onPress.AddListener([self, n] {
            if (self) self->Press(n);
        });
}

// Hiding the button keeps its digit from being added twice. Pressing 1, 3, 2, 4 builds "1324",
// while 1, 2, 3, 4 builds "1234" and loses.
void Level147::Press(int n) {
    const engine::Ref<ButtonExtended> buttons[] = {button1, button2, button3, button4};
    levels::Hide(buttons[n - 1]);
    order += static_cast<char>('0' + n);
    engine::Forget(Check(this), "Level147 code check");
    levels::Sfx(dugmeyeBasma);
}

engine::Task<> Level147::Check(engine::Ref<Level147> self) {
    if (self->order.size() != 4) co_return;
    if (self->order != kCode) {
        self->Lose(1, nullptr);
        co_return;
    }
    co_await engine::Delay(1000);
    // The level may be gone after the one-second wait, so self is tested again.
    if (self) self->Free();
}

void Level147::Free() {
    for (auto& guy : guysInPrison) levels::Show(guy, false);
    levels::Show(guys, true);
    ExtensionMethods::ReplaceWith(vesnaFaces.at(0), vesnaFaces.at(1));
    Win(nullptr);
    levels::Sfx(jailDoor);
    levels::Sfx(thor);
    levels::Sfx(hulk);
}

engine::Task<bool> Level147::GetHelp() { return Help(this); }

// Presses made before the help are ignored: it hides the buttons in the code's order itself.
engine::Task<bool> Level147::Help(engine::Ref<Level147> self) {
    self->order.clear();
    // Four steps of one second each put Free about 4 seconds after the start.
    for (const auto* button : {&self->button1, &self->button3, &self->button2, &self->button4}) {
        levels::Hide(*button);
        levels::Sfx(self->dugmeyeBasma);
        co_await engine::Delay(1000);
    }
    self->Free();
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
