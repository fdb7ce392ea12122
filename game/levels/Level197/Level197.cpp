/*
 * Two flows share the tongue and the two map objects: Intro, a timed scene that moves the map from
 * Liora to the fish, and Trade, which moves it back and wins. Between them the player drags the
 * hat, which reveals the apple, and the apple's contact with the fish starts Trade. Help does the
 * reveal itself and then relies on that same contact.
 */
#include "game/levels/Level197/Level197.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level197::Describe(engine::TypeBuilder<Level197>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level197::appear)
        .Field("pickup", &Level197::pickup)
        .Field("belirme", &Level197::belirme)
        .Field("tongue", &Level197::tongue)
        .Field("mapLiora", &Level197::mapLiora)
        .Field("mapFish", &Level197::mapFish)
        .Field("hat", &Level197::hat)
        .Field("apple", &Level197::apple)
        .Field("fish", &Level197::fish)
        .Field("appleGenerated", &Level197::appleGenerated);
}
ENGINE_REGISTER_COMPONENT(Level197);

void Level197::Start() {
    engine::Ref<Level197> self(this);
    hat->DragStartedEvent.AddListener([self] {
        // The reveal runs on the first drag of the hat only; later drags just move it.
        if (!self || self->appleGenerated) return;
        self->RevealApple();
        self->appleGenerated = true;
    });
    apple->DragStartedEvent.AddListener([self] {
        if (!self) return;
        // Puts the apple under the fish's own parent, as RevealApple does with the hat, so the
        // dragged items and the fish share one place in the hierarchy.
        self->apple->transform()->SetParent(self->fish->transform()->parent(), true);
        levels::Sfx(self->pickup);
    });
    fish->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The name test lets the hat, or anything else, cross the fish without starting the trade.
        if (self && levels::Named(other, "apple")) engine::Forget(Trade(self), "Level197 trade");
    });
    engine::Forget(Intro(self), "Level197 intro");
}

void Level197::RevealApple() {
    hat->transform()->SetParent(fish->transform()->parent(), true);
    apple->gameObject()->SetActive(true);
    levels::Sfx(appear);
}

// The tongue starts out at 1.5 s and is fully extended at 2.5 s, when the map changes hands; it
// draws back from 3 s to 4 s. Swapping earlier would move the map before the tongue reached it.
engine::Task<> Level197::Intro(engine::Ref<Level197> self) {
    co_await engine::Delay(1500);
    if (!self) co_return;
    engine::DOScale(self->tongue, {1, 1, 1}, 1);
    co_await engine::Delay(1000);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->mapLiora, self->mapFish);
    levels::Sfx(self->pickup);
    co_await engine::Delay(500);
    if (!self) co_return;
    engine::DOScale(self->tongue, {0, 0, 0}, 1);
}

engine::Task<> Level197::Trade(engine::Ref<Level197> self) {
    self->over = true;
    // Hidden before the first wait, so the apple is gone while the tongue comes out.
    self->apple->gameObject()->SetActive(false);
    engine::DOScale(self->tongue, {1, 1, 1}, 1);
    levels::Sfx(self->belirme);
    co_await engine::Delay(1000);
    if (!self) co_return;
    // Happens as the 1 s extension ends, mirroring Intro; the tongue then draws back half a second
    // later, when the win is called.
    ExtensionMethods::ReplaceWith(self->mapFish, self->mapLiora);
    co_await engine::Delay(500);
    if (!self) co_return;
    engine::DOScale(self->tongue, {0, 0, 0}, 1);
    self->Win(1.5f, nullptr);
}

engine::Task<bool> Level197::GetHelp() { return Help(this); }

engine::Task<bool> Level197::Help(engine::Ref<Level197> self) {
    self->hat->transform()->SetParent(self->fish->transform()->parent(), true);
    engine::DOMoveY(self->hat->transform(), 300, 0.5f).SetRelative();
    levels::Sfx(self->appear);
    self->apple->gameObject()->SetActive(true);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->apple->transform()->SetParent(self->fish->transform()->parent(), true);
    engine::DOMove(self->apple->transform(), self->fish->transform()->position(), 1);
    levels::Sfx(self->pickup);
    // The apple travels for up to 1 s and Trade calls the win 1.5 s after contact, so about 1 s is
    // left over.
    co_await engine::Delay(3500);
    co_return true;
}

}  // namespace game
