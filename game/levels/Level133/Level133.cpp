/*
 * Polls the buttons in every Update instead of listening for presses, because a pair counts only
 * when both its buttons are down in one frame. Pairs ties each button list to its flag, Update
 * sets the flags and calls Light, and four set flags lead to ShowHeart, which wins. Help goes
 * straight to Light and ShowHeart.
 */
#include "game/levels/Level133/Level133.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcPlatform.h"

namespace game {

void Level133::Describe(engine::TypeBuilder<Level133>& t) {
    t.Base<LevelBase>()
        .Field("dugmeyeBasma", &Level133::dugmeyeBasma)
        .Field("yildiz", &Level133::yildiz)
        .Field("yess", &Level133::yess)
        .Field("triangles", &Level133::triangles)
        .Field("squares", &Level133::squares)
        .Field("crosses", &Level133::crosses)
        .Field("circles", &Level133::circles)
        .Field("heart", &Level133::heart);
}
ENGINE_REGISTER_COMPONENT(Level133);

bool Level133::Held(const ButtonExtended* button) {
    if (!button) return false;
    if (button->isPressing()) return true;
    return PcPlatform::IsPc() && PcMouseInput::IsHeld(button->gameObject());
}

std::array<Level133::Pair, 4> Level133::Pairs() {
    // The entries point into this object's own fields, so writing through lit changes the real
    // flag; they must not outlive the level.
    return {{{&triangles, &triangleDone}, {&squares, &squaresDone}, {&crosses, &crossesDone}, {&circles, &circlesDone}}};
}

void Level133::Update() {
    for (Pair& pair : Pairs()) {
        // A lit pair stays lit after its buttons are released, and skipping it keeps Light and its
        // sound from repeating each frame.
        if (*pair.lit) continue;
        if (Held(pair.buttons->at(0).tryGet()) && Held(pair.buttons->at(1).tryGet())) {
            *pair.lit = true;
            Light(*pair.buttons);
        }
    }
    if (!done && triangleDone && squaresDone && crossesDone && circlesDone) ShowHeart();
}

void Level133::Light(const std::vector<engine::Ref<ButtonExtended>>& pair) {
    for (const auto& button : pair)
        if (button) levels::ShowChild(button->transform(), 1, true);
    levels::Sfx(dugmeyeBasma);
}

void Level133::ShowHeart() {
    // Stops Update from winning again on later frames, when all four flags are still set.
    done = true;
    levels::Show(heart, true);
    levels::Sfx(yildiz);
    ExtensionMethods::Play(yess, 0.5f);
    Win(2, nullptr);
}

engine::Task<bool> Level133::GetHelp() { return Help(this); }

engine::Task<bool> Level133::Help(engine::Ref<Level133> self) {
    for (int i = 0; i < 4; ++i) {
        if (!self) co_return true;
        self->Light(*self->Pairs()[i].buttons);
        co_await engine::Delay(600);
    }
    if (!self) co_return true;
    self->ShowHeart();
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
