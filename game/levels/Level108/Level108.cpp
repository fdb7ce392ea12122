/*
 * Plays a two-step reveal that ends in the win, started by a swipe or by the help. The swipe
 * handler is registered by name as a method, and it lets only the first swipe through.
 */
#include "game/levels/Level108/Level108.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level108::Describe(engine::TypeBuilder<Level108>& t) {
    t.Base<LevelBase>()
        .Field("clothes", &Level108::clothes)
        .Field("oldmanLaugh", &Level108::oldmanLaugh)
        .Field("spidermans", &Level108::spidermans)
        .Field("powermans", &Level108::powermans)
        .Method("Swiped", &Level108::Swiped);
}
ENGINE_REGISTER_COMPONENT(Level108);

void Level108::Swiped() {
    if (done_) return;
    // Set before the reveal, since its second half comes 0.5 s later and another swipe in between
    // would start it over.
    done_ = true;
    Reveal();
}

void Level108::Reveal() {
    ExtensionMethods::ReplaceWith(spidermans.at(0), spidermans.at(1));
    levels::Sfx(clothes);
    engine::Ref<Level108> self(this);
    // The second swap waits half a second so that it reads as an answer to the first.
    ExtensionMethods::WaitAndDo(self, 0.5f, [self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->powermans.at(0), self->powermans.at(1));
        levels::Sfx(self->oldmanLaugh);
        self->Win(1.5f, nullptr);
    });
}

engine::Task<bool> Level108::GetHelp() {
    Reveal();
    co_return true;
}

}  // namespace game
