/*
 * Waits for the magnifier to touch the screen, then ends its drag, centres it there and wins; the
 * help moves the magnifier and leaves the rest to that same contact.
 */
#include "game/levels/Level185/Level185.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level185::Describe(engine::TypeBuilder<Level185>& t) {
    t.Base<LevelBase>()
        .Field("disappearBlip", &Level185::disappearBlip)
        .Field("screen", &Level185::screen)
        .Field("magnifier", &Level185::magnifier);
}
ENGINE_REGISTER_COMPONENT(Level185);

void Level185::Start() {
    engine::Ref<Level185> self(this);
    screen->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Snap(other);
    });
}

// At the first touch, dragged or not: it sits on the screen and no longer follows the finger.
void Level185::Snap(engine::Collider2D* other) {
    if (!levels::Named(other, "magnifier")) return;
    // The drag ends before the position is set, so the finger cannot pull the magnifier off again.
    levels::StopDragHere(magnifier.get());
    magnifier->transform()->setPosition(screen->transform()->position());
    levels::Sfx(disappearBlip);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level185::GetHelp() { return Help(this); }

engine::Task<bool> Level185::Help(engine::Ref<Level185> self) {
    // The 1 s move fits well inside the 2.5 s wait.
    engine::DOMove(self->magnifier->transform(), self->screen->transform()->position(), 1);
    co_await engine::Delay(2500);
    co_return true;
}

}  // namespace game
