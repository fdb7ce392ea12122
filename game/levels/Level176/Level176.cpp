/*
 * Wires up three inputs: a press opens the cabinet, the start of a drag plays a sound, and a
 * collider entering the pipe goes to Hit, which checks its name and wins. The help calls
 * OpenCabinet itself but leaves Hit to the trigger, by moving the wrench until it meets the pipe.
 */
#include "game/levels/Level176/Level176.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level176::Describe(engine::TypeBuilder<Level176>& t) {
    t.Base<LevelBase>()
        .Field("dolayAcma", &Level176::dolayAcma)
        .Field("pickup", &Level176::pickup)
        .Field("varilDelinme", &Level176::varilDelinme)
        .Field("waterSplash", &Level176::waterSplash)
        .Field("dovirAngry", &Level176::dovirAngry)
        .Field("cabinet", &Level176::cabinet)
        .Field("cabinetOpen", &Level176::cabinetOpen)
        .Field("wrench", &Level176::wrench)
        .Field("pipe", &Level176::pipe)
        .Field("crack", &Level176::crack);
}
ENGINE_REGISTER_COMPONENT(Level176);

void Level176::Start() {
    engine::Ref<Level176> self(this);
    cabinet->onPress.AddListener([self] {
        if (self) self->OpenCabinet();
    });
    wrench->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    pipe->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Hit(other);
    });
}

void Level176::OpenCabinet() {
    ExtensionMethods::ReplaceWith(cabinet->gameObject(), cabinetOpen);
    levels::Sfx(dolayAcma);
}

void Level176::Hit(engine::Collider2D* other) {
    // Anything else that enters the pipe's trigger is ignored, so this name has to match that of
    // the wrench's object in the scene.
    if (!levels::Named(other, "wrench")) return;
    levels::Sfx(varilDelinme);
    // The wrench goes as the crack appears, so the two are not seen on top of each other.
    levels::Show(wrench->gameObject(), false);
    levels::Show(crack, true);
    levels::Sfx(waterSplash);
    ExtensionMethods::Play(dovirAngry, 0.3f);
    Win(2, nullptr);
}

engine::Task<bool> Level176::GetHelp() { return Help(this); }

engine::Task<bool> Level176::Help(engine::Ref<Level176> self) {
    self->OpenCabinet();
    co_await engine::Delay(300);
    if (!self) co_return true;
    // Played by hand, since the tween below does not raise DragStartedEvent.
    levels::Sfx(self->pickup);
    // The crack is still hidden here; its transform serves as the mark for where on the pipe to
    // strike.
    engine::DOMove(self->wrench->transform(), self->crack->transform()->position(), 1);
    // One second for the move and one more for what Hit sets off.
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
