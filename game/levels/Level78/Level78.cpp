/*
 * Runs three independent strands from Start: the drawer, the wardrobe with the trousers, and a
 * snoring loop in the background. A press on a pair of trousers goes through PullBelt, which puts
 * a loose belt in the scene; that belt touching the collider named "father" goes through Tie. How
 * far the tying has got is read from whether tiedBelt1 and tiedBelt2 are shown, so those two
 * objects must start hidden. Help drives the same helpers with timed moves.
 */
#include "game/levels/Level78/Level78.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level78::Describe(engine::TypeBuilder<Level78>& t) {
    t.Base<LevelBase>()
        .Field("horlama", &Level78::horlama)
        .Field("belirme", &Level78::belirme)
        .Field("dolapAcma", &Level78::dolapAcma)
        .Field("beltSound", &Level78::beltSound)
        .Field("drawer", &Level78::drawer)
        .Field("items", &Level78::items)
        .Field("wardrobe", &Level78::wardrobe)
        .Field("wardrobeOpen", &Level78::wardrobeOpen)
        .Field("pants1", &Level78::pants1)
        .Field("pants1Belt", &Level78::pants1Belt)
        .Field("pants2", &Level78::pants2)
        .Field("pants2Belt", &Level78::pants2Belt)
        .Field("belt1", &Level78::belt1)
        .Field("belt2", &Level78::belt2)
        .Field("tiedBelt1", &Level78::tiedBelt1)
        .Field("tiedBelt2", &Level78::tiedBelt2);
}
ENGINE_REGISTER_COMPONENT(Level78);

void Level78::Start() {
    engine::Ref<Level78> self(this);
    drawer->onPress.AddListener([self] {
        if (self) self->ShakeDrawer();
    });
    wardrobe->onPress.AddListener([self] {
        if (self) self->OpenWardrobe();
    });
    // The flag is set on the first press, so pressing the trousers again cannot pull a belt that
    // is already loose or tied back to them.
    pants1->onPress.AddListener([self] {
        if (!self || self->pant1Done_) return;
        self->pant1Done_ = true;
        self->PullBelt(self->belt1, self->pants1Belt);
    });
    pants2->onPress.AddListener([self] {
        if (!self || self->pant2Done_) return;
        self->pant2Done_ = true;
        self->PullBelt(self->belt2, self->pants2Belt);
    });
    // Each listener captures its own belt, which is how Tie learns which of the two touched the
    // father.
    for (const auto& belt : {belt1, belt2})
        belt->OnTriggerEnter2d.AddListener([self, belt](engine::Collider2D* other) {
            if (self && levels::Named(other, "father")) self->Tie(belt);
        });
    engine::Forget(Snore(self), "Level78 snoring");
}

engine::Task<> Level78::Snore(engine::Ref<Level78> self) {
    for (int i = 0; i < Snores; ++i) {
        levels::Sfx(self->horlama);
        co_await engine::Delay(static_cast<int>(self->horlama.length() * 1000));
        if (!self) co_return;
    }
}

// The index stops at the last item, so later presses show it again.
void Level78::ShakeDrawer() {
    // The counter runs 0, 1, 2 and stays there. The size test covers a shorter list: with two
    // items, the third press shakes the drawer and shows nothing new.
    if (cnt_ < static_cast<int>(items.size())) levels::Show(items[cnt_], true);
    if (cnt_ <= 1) ++cnt_;
    engine::DOShakePosition(drawer->transform(), 0.5f, 5.0f, 10, 90, false, true);
    levels::Sfx(belirme);
}

void Level78::OpenWardrobe() {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(wardrobe), wardrobeOpen);
    levels::Sfx(dolapAcma);
}

void Level78::PullBelt(const engine::Ref<TriggerEmitter>& belt, const engine::Ref<engine::GameObject>& inPants) {
    // The loose belt is moved before the swap, so it appears exactly where the worn one was.
    belt->transform()->setPosition(inPants->transform()->position());
    ExtensionMethods::ReplaceWith(inPants, levels::ObjectOf(belt));
    levels::Sfx(beltSound);
}

void Level78::TieAs(const engine::Ref<TriggerEmitter>& belt, const engine::Ref<engine::GameObject>& tied) {
    // The drag ends before the belt is swapped out, so the player is not left holding an object
    // that has been replaced.
    levels::EndDrag(belt);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(belt), tied);
    AudioManager::PlaySnap();
}

// The first belt tied always shows as the first one, whichever it is.
void Level78::Tie(const engine::Ref<TriggerEmitter>& belt) {
    // Filled in order: the first belt takes tiedBelt1, the second takes tiedBelt2 and wins. With
    // both shown, a further contact does nothing.
    if (!levels::Shown(tiedBelt1)) {
        TieAs(belt, tiedBelt1);
    } else if (!levels::Shown(tiedBelt2)) {
        TieAs(belt, tiedBelt2);
        Win(1, nullptr);
    }
}

engine::Task<bool> Level78::GetHelp() { return Help(this); }

engine::Task<bool> Level78::Help(engine::Ref<Level78> self) {
    for (const auto& item : self->items) {
        levels::Show(item, true);
        levels::Sfx(self->belirme);
        co_await engine::Delay(500);
    }
    self->PullBelt(self->belt2, self->pants2Belt);
    co_await engine::Delay(200);
    // The move takes 1 second and is not awaited, so the 1000 ms wait keeps the swap below from
    // coming before the belt arrives.
    engine::DOMove(self->belt2->transform(), self->tiedBelt1->transform()->position(), 1);
    co_await engine::Delay(1000);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->belt2), self->tiedBelt1);
    AudioManager::PlaySnap();
    co_await engine::Delay(500);
    self->OpenWardrobe();
    co_await engine::Delay(300);
    self->PullBelt(self->belt1, self->pants1Belt);
    co_await engine::Delay(200);
    engine::DOMove(self->belt1->transform(), self->tiedBelt2->transform()->position(), 1);
    co_await engine::Delay(1000);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->belt1), self->tiedBelt2);
    AudioManager::PlaySnap();
    // There is no Win call in this replay: it comes from Tie, once the father's trigger has met
    // both belts.
    co_return true;
}

}  // namespace game
