/*
 * Turns two contacts into the solution: the fish's emitter meeting the water calls FishAt, which
 * swaps in the swordfish, and the rope's emitter meeting the swordfish calls RopeAt, which cuts
 * the rope, starts the departure and wins. The order holds because the swordfish is hidden until
 * the first contact. Help only moves the objects and leaves both results to the same listeners.
 */
#include "game/levels/Level136/Level136.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level136::Describe(engine::TypeBuilder<Level136>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level136::pickup)
        .Field("splash", &Level136::splash)
        .Field("makas", &Level136::makas)
        .Field("disappearFly", &Level136::disappearFly)
        .Field("fish", &Level136::fish)
        .Field("rope", &Level136::rope)
        .Field("swordFish", &Level136::swordFish)
        .Field("ropes", &Level136::ropes)
        .Field("minion", &Level136::minion)
        .Field("ship", &Level136::ship)
        .Field("fishLayer", &Level136::fishLayer);
}
ENGINE_REGISTER_COMPONENT(Level136);

void Level136::Start() {
    engine::Ref<Level136> self(this);
    levels::DragOf(fish)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    fish->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->FishAt(other);
    });
    rope->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->RopeAt(other);
    });
}

void Level136::FishAt(engine::Collider2D* other) {
    if (!levels::Named(other, "fishLayer")) return;
    ExtensionMethods::ReplaceWith(levels::ObjectOf(fish), swordFish);
    levels::Sfx(splash);
}

void Level136::RopeAt(engine::Collider2D* other) {
    // The rope does the listening, so the swordfish is known by its object's name; renaming that
    // object would leave the rope uncut.
    if (!levels::Named(other, "swordFish")) return;
    levels::SwapPair({ropes.at(0), ropes.at(1)});
    levels::Show(ropes.at(2), true);
    levels::Sfx(makas);
    engine::DORotate(minion, {0, 0, 80}, 1);
    engine::DOMoveX(minion, -100, 1).SetRelative();
    // Relative, so the ship sails 1000 units to the right from wherever its rocking has left it.
    engine::DOMoveX(ship, 1000, 3).SetRelative();
    ExtensionMethods::Play(disappearFly, 0.2f);
    Win(2, nullptr);
    // The rocking would otherwise go on working on the ship during its 3 s departure.
    if (auto* rocking = ship->gameObject()->GetComponent<engine::TweenAnimation>()) engine::Destroy(rocking);
}

engine::Task<bool> Level136::GetHelp() { return Help(this); }

engine::Task<bool> Level136::Help(engine::Ref<Level136> self) {
    // A player may have made the swordfish already; then the fish is no longer shown and the help
    // starts with the rope.
    if (levels::Shown(self->fish)) {
        engine::DOMove(self->fish->transform(), self->fishLayer->position(), 1);
        levels::Sfx(self->pickup);
        co_await engine::Delay(1000);
        if (!self) co_return true;
    }
    engine::DOMove(self->swordFish->transform(), self->rope->transform()->position(), 1);
    // Covers the 1 s trip to the rope and leaves about 2 s of the ship's departure before the help
    // reports that it is finished.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
