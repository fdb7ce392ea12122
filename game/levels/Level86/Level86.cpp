/*
 * Each tap hides its button and raises a counter, and the sixth tap plays the ending. The help
 * goes through the same ButtonPress as the player, so both feed one count and the win has a single
 * place.
 */
#include "game/levels/Level86/Level86.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level86::Describe(engine::TypeBuilder<Level86>& t) {
    t.Base<LevelBase>()
        .Field("blip", &Level86::blip)
        .Field("dracLaugh", &Level86::dracLaugh)
        .Field("btns", &Level86::btns)
        .Field("thorFaces", &Level86::thorFaces)
        .Field("glow", &Level86::glow);
}
ENGINE_REGISTER_COMPONENT(Level86);

void Level86::Start() {
    engine::Ref<Level86> self(this);
    for (const auto& btn : btns) {
        // The handler keeps the button's object, since ButtonPress has to hide the very one that
        // was tapped.
        engine::Ref<engine::GameObject> go(btn->gameObject());
        btn->onPress.AddListener([self, go] {
            if (self && go) self->ButtonPress(go.get());
        });
    }
}

// The win comes as the count passes from 5 to 6; later presses (only the help reaches hidden
// buttons) count on without another.
void Level86::ButtonPress(engine::GameObject* btn) {
    btn->SetActive(false);
    // Compares the count before this tap: six taps see 0, 1, 2, 3, 4 and 5, so only the sixth
    // matches.
    if (cnt_++ == 5) {
        ExtensionMethods::ReplaceWith(thorFaces.at(0), thorFaces.at(1));
        levels::Show(glow, false);
        ExtensionMethods::Play(dracLaugh, 0.5f);
        Win(1, nullptr);
    }
    levels::Sfx(blip);
}

engine::Task<bool> Level86::GetHelp() { return Help(this); }

engine::Task<bool> Level86::Help(engine::Ref<Level86> self) {
    const size_t count = self->btns.size();
    for (size_t i = 0; i < count; ++i) {
        // Goes through all buttons, also those already hidden. If the player had tapped two, the
        // help's fourth call wins and its last two only count.
        self->ButtonPress(self->btns[i]->gameObject());
        levels::Sfx(self->blip);
        // There is no pause after the last button: six of them take five waits, 1500 ms.
        if (i + 1 < count) co_await engine::Delay(300);
    }
    co_return true;
}

}  // namespace game
