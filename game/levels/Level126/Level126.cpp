/*
 * FlipOn is the single way to win, reached by the player's swipe or by Help. Dragging the
 * background only plays a sound here; the movement itself is left to its drag component. Help
 * slides the background with a tween instead and then flips the switch.
 */
#include "game/levels/Level126/Level126.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level126::Describe(engine::TypeBuilder<Level126>& t) {
    t.Base<LevelBase>()
        .Field("move", &Level126::move)
        .Field("flipOn", &Level126::flipOn)
        .Field("swipe", &Level126::swipe)
        .Field("arm", &Level126::arm)
        .Field("bg", &Level126::bg)
        .Field("bgPos", &Level126::bgPos);
}
ENGINE_REGISTER_COMPONENT(Level126);

void Level126::Start() {
    engine::Ref<Level126> self(this);
    bg->gameObject()->GetComponent<DraggableItem>()->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->move);
    });
    swipe->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) self->FlipOn();
    });
}

void Level126::FlipOn() {
    levels::Show(arm, true);
    Win(1, nullptr);
    levels::Sfx(flipOn);
}

engine::Task<bool> Level126::GetHelp() { return Help(this); }

engine::Task<bool> Level126::Help(engine::Ref<Level126> self) {
    levels::Sfx(self->move);
    // Only x follows the marker, so the background keeps its height.
    engine::DOMoveX(self->bg, self->bgPos->position().x, 0.7f);
    // Outlasts the 0.7 s slide, so the background is in place before the switch flips.
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->FlipOn();
    // Matches the 1 passed to Win in FlipOn.
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
