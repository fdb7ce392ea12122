/*
 * Starts a short sunset when the sun's collider enters the window, then changes the scene to night
 * and wins. Sunset is the one path to the ending; the help gets there too, by moving the sun into
 * the trigger. Sky colour, overlay and Dorvin's picture change together after a single wait.
 */
#include "game/levels/Level178/Level178.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level178::Describe(engine::TypeBuilder<Level178>& t) {
    t.Base<LevelBase>()
        .Field("dorvinShocked", &Level178::dorvinShocked)
        .Field("disappear2", &Level178::disappear2)
        .Field("dorvinVampire", &Level178::dorvinVampire)
        .Field("nightColor", &Level178::nightColor)
        .Field("nightOverlay", &Level178::nightOverlay)
        .Field("skyImage", &Level178::skyImage)
        .Field("window", &Level178::window)
        .Field("sun", &Level178::sun)
        .Field("dorvins", &Level178::dorvins);
}
ENGINE_REGISTER_COMPONENT(Level178);

void Level178::Start() {
    levels::Sfx(dorvinShocked);
    engine::Ref<Level178> self(this);
    window->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The name test keeps other colliders from bringing on the night; the object that entered
        // is passed on as the one to sink.
        if (self && levels::Named(other, "sun")) engine::Forget(Sunset(self, other->gameObject()), "Level178 sunset");
    });
}

engine::Task<> Level178::Sunset(engine::Ref<Level178> self, engine::Ref<engine::GameObject> other) {
    levels::Sfx(self->disappear2);
    // Off before it sinks: it cannot be picked up again on its way down.
    levels::StopDragHere(self->sun.get());
    // Relative to the height at which it met the window: from y 300 it sinks to 100.
    engine::DOMoveY(other->transform(), -200, 0.5f).SetRelative();
    // Shorter than the 500 ms of sinking, so night falls while the sun is still on its way down.
    co_await engine::Delay(300);
    if (!self) co_return;
    self->skyImage->setColor(self->nightColor);
    levels::Show(self->nightOverlay, true);
    ExtensionMethods::ReplaceWith(self->dorvins[0], self->dorvins[1]);
    levels::Sfx(self->dorvinVampire);
    self->Win(2, nullptr);
}

engine::Task<bool> Level178::GetHelp() { return Help(this); }

engine::Task<bool> Level178::Help(engine::Ref<Level178> self) {
    engine::DOMove(self->sun->transform(), self->window->transform()->position(), 1);
    // Up to 1 s for the move and 300 ms until nightfall, which leaves at least 2.2 s for the
    // ending.
    co_await engine::Delay(3500);
    co_return true;
}

}  // namespace game
