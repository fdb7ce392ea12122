/*
 * Leads through three steps driven by trigger contacts: the rose on the father opens the mouth,
 * the potion on the pot fills the bottle, and the filled bottle on the father pours. The first two
 * may come in either order, since their results are kept as visible state: mouth shown,
 * potionEmpty hidden. Pour checks nothing but its own pouring_ flag, so the listener in Start has
 * to test both before calling it.
 */
#include "game/levels/Level81/Level81.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Bob.h"

namespace game {
void Level81::Describe(engine::TypeBuilder<Level81>& t) {
    t.Base<LevelBase>()
        .Field("belirme", &Level81::belirme)
        .Field("agziniAcma", &Level81::agziniAcma)
        .Field("pourPotion", &Level81::pourPotion)
        .Field("oldmanLaugh", &Level81::oldmanLaugh)
        .Field("potion", &Level81::potion)
        .Field("potionEmpty", &Level81::potionEmpty)
        .Field("potionSplash", &Level81::potionSplash)
        .Field("rose", &Level81::rose)
        .Field("mouth", &Level81::mouth)
        .Field("fathers", &Level81::fathers)
        .Field("pot", &Level81::pot);
}
ENGINE_REGISTER_COMPONENT(Level81);

void Level81::Start() {
    engine::Ref<Level81> self(this);
    rose->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "father")) self->OpenMouth();
    });
    potion->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self) return;
        // Contact with the father counts at the moment of entry. A bottle brought there while
        // still empty, or before the mouth is open, does nothing and must enter again later.
        if (levels::Named(other, "pot")) self->Fill();
        else if (levels::Named(other, "father") && levels::Shown(self->mouth) && !levels::Shown(self->potionEmpty))
            self->Pour();
    });
}

// The rose stays with the pot's flowers, where it keeps its place on screen.
void Level81::OpenMouth() {
    levels::Show(mouth, true);
    rose->transform()->SetParent(pot.get(), true);
    levels::Sfx(agziniAcma);
}

void Level81::Fill() {
    // Hiding potionEmpty is what marks the bottle as full; the listener in Start reads it back.
    levels::Show(potionEmpty, false);
    levels::Sfx(belirme);
    levels::Bob(potion->transform());
}

// Once: the help carries the bottle on through the father after the pour began.
void Level81::Pour() {
    if (pouring_) return;
    pouring_ = true;
    // The player loses hold of the bottle here, so it stays at the mouth while it tilts.
    if (auto drag = levels::DragOf(potion)) drag->Disable();
    potion->transform()->setPosition(mouth->transform()->position());
    engine::Ref<Level81> self(this);
    // The rest is chained by time: 1 second of tilting, then the splash and its sound, then 1 more
    // second before the bottle goes, the father changes and Win is called.
    engine::DORotate(potion->transform(), {0, 0, -60}, 1).OnComplete([self] {
        if (!self) return;
        levels::Show(self->potionSplash, true);
        levels::Sfx(self->pourPotion);
        ExtensionMethods::WaitAndDo(self, 1, [self] {
            levels::Show(self->potion, false);
            if (self->fathers.size() >= 2) ExtensionMethods::ReplaceWith(self->fathers[0], self->fathers[1]);
            levels::Sfx(self->oldmanLaugh);
            self->Win(1, nullptr);
        });
    });
}

engine::Task<bool> Level81::GetHelp() { return Help(this); }

// The rose and the bottle are carried through the father's and the pot's triggers, whose
// handlers open the mouth, fill the bottle, pour and win.
engine::Task<bool> Level81::Help(engine::Ref<Level81> self) {
    engine::DOMove(self->rose->transform(), self->fathers[0]->transform()->position(), 1);
    co_await engine::Delay(1000);
    levels::Show(self->mouth, true);
    co_await engine::Delay(500);
    engine::DOMove(self->potion->transform(), self->pot->position(), 1);
    co_await engine::Delay(1000);
    // The bottle has to be marked full before it sets off for the father, or its contact there
    // would not start Pour.
    levels::Show(self->potionEmpty, false);
    levels::Sfx(self->belirme);
    levels::Bob(self->potion->transform());
    engine::DOMove(self->potion->transform(), self->fathers[0]->transform()->position(), 1);
    co_await engine::Delay(1000);
    // Pour puts the bottle at the mouth on contact, but the move above keeps carrying it towards
    // the father's own position until its second is up. This sets it back at the mouth for the
    // rest of the pour, which then wins the level.
    self->potion->transform()->setPosition(self->mouth->transform()->position());
    co_return true;
}

}  // namespace game
