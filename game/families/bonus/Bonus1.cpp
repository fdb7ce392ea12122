/*
 * Plays a short timed scene in which one tap starts a chain of delayed steps and a flag decides
 * how it ends. Gas puts out the fire, then swaps the cook and brings out the loose knife; CookBack
 * reads knifeThrown when the wait is over. If ThrowKnife has set it, the chain runs on through
 * CookLeaves to the win; otherwise the scene goes back to its first state for another try.
 */
#include "game/families/bonus/Bonus1.h"

#include "engine/tween/TransformTweens.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;
using levels::Show;

// knifeThrown is left out of the registered fields: it is play state and starts false from its
// initializer.
void Bonus1::Describe(engine::TypeBuilder<Bonus1>& t) {
    t.Base<LevelBase>()
        .Field("miyavlama", &Bonus1::miyavlama)
        .Field("valve", &Bonus1::valve)
        .Field("manHmm", &Bonus1::manHmm)
        .Field("yerlesme", &Bonus1::yerlesme)
        .Field("fallSound", &Bonus1::fallSound)
        .Field("kizma", &Bonus1::kizma)
        .Field("catTail", &Bonus1::catTail)
        .Field("catHeads", &Bonus1::catHeads)
        .Field("gasButton", &Bonus1::gasButton)
        .Field("fire", &Bonus1::fire)
        .Field("chefs", &Bonus1::chefs)
        .Field("knife", &Bonus1::knife)
        .Field("knife2", &Bonus1::knife2)
        .Field("knife2Pos", &Bonus1::knife2Pos);
}
ENGINE_REGISTER_COMPONENT(Bonus1);

void Bonus1::Start() {
    Sfx(miyavlama);
    engine::DOLocalRotate(catTail, engine::Vector3(0, 0, 14), 1)
        .SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetId(this);
    engine::DOLocalRotate(catHeads.at(0), engine::Vector3(0, 0, -5), 2.2f)
        .SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetId(this);
    // The cook chops: a small world offset, expressed in the knife's parent space.
    engine::Transform* chop = knife->transform();
    engine::Vector3 offset(10, -15, 0);
    // Local positions are in the parent's units, so the offset is converted first: under an
    // unrotated parent scaled by 2, (10, -15) becomes (5, -7.5).
    if (engine::Transform* parent = chop->parent()) offset = parent->InverseTransformVector(offset);
    engine::DOLocalMove(chop, chop->localPosition() + offset, 1.1f)
        .SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetId(this);
    engine::Ref<Bonus1> self(this);
    gasButton->onPress.AddListener([self] {
        if (self) self->Gas();
    });
    knife2->onPress.AddListener([self] {
        if (self) self->ThrowKnife();
    });
}

void Bonus1::Gas() {
    // Stays off until CookBack finds no knife thrown, so a second tap cannot start an overlapping
    // chain.
    gasButton->interactable = false;
    Show(fire, false);
    Sfx(valve);
    engine::Ref<Bonus1> self(this);
    // Counted from the tap, the cook is distracted at 0.5 s and back at 2.5 s; knife2 is brought
    // out between the two.
    ExtensionMethods::WaitAndDo(self, 0.5f, [self] {
        ExtensionMethods::ReplaceWith(self->chefs.at(0), self->chefs.at(1));
        Sfx(self->manHmm);
        Show(self->knife, false);
        Show(self->knife2, true);
        ExtensionMethods::WaitAndDo(self, 2, [self] { self->CookBack(); });
    });
}

void Bonus1::CookBack() {
    Show(fire, true);
    ExtensionMethods::ReplaceWith(chefs.at(1), chefs.at(0));
    Sfx(yerlesme);
    if (!knifeThrown) {
        Show(knife, true);
        Show(knife2, false);
        gasButton->interactable = true;
        return;
    }
    // With the knife thrown, the gas button stays off and the cook turns angry 1 s after his
    // return, then leaves 0.5 s later.
    engine::Ref<Bonus1> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] {
        ExtensionMethods::ReplaceWith(self->chefs.at(0), self->chefs.at(2));
        Sfx(self->kizma);
        ExtensionMethods::WaitAndDo(self, 0.5f, [self] { self->CookLeaves(); });
    });
}

void Bonus1::CookLeaves() {
    engine::Ref<Bonus1> self(this);
    engine::Transform* cook = chefs.at(2)->transform();
    engine::DOMoveX(cook, cook->position().x + 500, 1).SetEase(engine::Ease::Linear).SetId(this).OnComplete([self] {
        if (!self) return;
        self->catHeads.at(0)->gameObject()->SetActive(false);
        self->catHeads.at(1)->gameObject()->SetActive(true);
        Sfx(self->miyavlama);
        self->Win(nullptr);
    });
}

void Bonus1::ThrowKnife() {
    // Set at the tap, not at the landing: a tap at 2.4 s still counts when CookBack looks at 2.5
    // s, though the fall takes 0.8 s.
    knifeThrown = true;
    knife2->transform()->SetParent(knife2Pos.get());
    engine::DOMove(knife2->transform(), knife2Pos->position(), 0.8f).SetEase(engine::Ease::InSine).SetId(this);
    Sfx(fallSound);
}

engine::Task<bool> Bonus1::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
