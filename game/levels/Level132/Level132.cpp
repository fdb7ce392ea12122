/*
 * Runs a chain of moves through listeners that Start attaches: the sun meeting the sea starts
 * Sunset, the moon meeting the crescent's place calls MoonAt, and the swipe calls FullMoon, which
 * wins. Start reads the sun's place before any drag can move it, because Sunset later raises the
 * moon to that height. Help tweens the sun and the moon, and calls FullMoon itself in place of the
 * swipe.
 */
#include "game/levels/Level132/Level132.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level132::Describe(engine::TypeBuilder<Level132>& t) {
    t.Base<LevelBase>()
        .Field("disappear2", &Level132::disappear2)
        .Field("geceOlurken", &Level132::geceOlurken)
        .Field("sun", &Level132::sun)
        .Field("moon", &Level132::moon)
        .Field("moonSwipeable", &Level132::moonSwipeable)
        .Field("fullMoon", &Level132::fullMoon)
        .Field("darkness", &Level132::darkness)
        .Field("ship", &Level132::ship)
        .Field("island", &Level132::island);
}
ENGINE_REGISTER_COMPONENT(Level132);

void Level132::Start() {
    moonLastPos = CanvasPlace::Of(sun->transform());
    engine::Ref<Level132> self(this);
    levels::DragOf(sun)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->disappear2);
    });
    sun->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "sea")) engine::Forget(Sunset(self), "Level132 sunset");
    });
    moon->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->MoonAt(other);
    });
    moonSwipeable->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) self->FullMoon();
    });
}

engine::Task<> Level132::Sunset(engine::Ref<Level132> self) {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->sun), levels::ObjectOf(self->moon));
    engine::DOFade(self->darkness, 1, 1);
    engine::DOMoveY(self->moon->transform(), self->moonLastPos.World().y, 1);
    levels::Sfx(self->geceOlurken);
    co_await engine::Delay(1000);
    // The 1000 ms wait matches the 1 s rise, so the emitter comes on once the moon has arrived.
    // The level may be gone after the wait, hence the second look at self.
    if (self) self->moon->setEnabled(true);
}

void Level132::MoonAt(engine::Collider2D* other) {
    if (!levels::Named(other, "moonSwipeable")) return;
    levels::Hide(moon);
    if (auto* crescent = moonSwipeable->gameObject()->GetComponent<engine::Image>()) crescent->setEnabled(true);
}

void Level132::FullMoon() {
    levels::Hide(moonSwipeable);
    if (fullMoon && fullMoon->parent()) fullMoon->parent()->gameObject()->SetActive(true);
    AudioManager::PlayHint();
    // The ship's own tween animation is removed before the voyage; left running, it could pull
    // against the 7 s move to the island.
    if (auto* sway = ship->gameObject()->GetComponent<engine::TweenAnimation>()) engine::Destroy(sway);
    engine::DOMove(ship, island->position(), 7).SetEase(engine::Ease::Linear);
    Win(2, nullptr);
}

engine::Task<bool> Level132::GetHelp() { return Help(this); }

engine::Task<bool> Level132::Help(engine::Ref<Level132> self) {
    engine::DOMoveY(self->sun->transform(), self->moon->transform()->position().y - 500, 1);
    levels::Sfx(self->disappear2);
    // Nothing here calls Sunset: the sun's trigger does, somewhere in its 1 s drop. The rise takes
    // 1 s more, so 2 s covers both before the moon moves sideways.
    co_await engine::Delay(2000);
    if (!self) co_return true;
    engine::DOMoveX(self->moon->transform(), self->moonSwipeable->transform()->position().x, 0.8f);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->FullMoon();
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
