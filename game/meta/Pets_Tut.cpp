/*
 * Leads the player through two pages with a single button, using the pages' own active flags as
 * the step: while pop1 is active a tap turns to pop2, and while pop2 is active it ends the
 * tutorial. Show sets up that starting state.
 */
#include "game/meta/Pets_Tut.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void Pets_Tut::Describe(engine::TypeBuilder<Pets_Tut>& t) {
    t.Field("btn", &Pets_Tut::btn).Field("pop1", &Pets_Tut::pop1).Field("pop2", &Pets_Tut::pop2);
}
ENGINE_REGISTER_COMPONENT(Pets_Tut);

void Pets_Tut::Awake() {
    engine::Ref<Pets_Tut> self(this);
    btn->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

void Pets_Tut::PopIn(engine::GameObject* page) {
    page->SetActive(true);
    engine::DOScale(page->transform(), 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
}

void Pets_Tut::Show() {
    gameObject()->SetActive(true);
    pop2->SetActive(false);
    pop1->transform()->setLocalScale({0, 0, 0});
    pop2->transform()->setLocalScale({0, 0, 0});
    PopIn(pop1.get());
}

void Pets_Tut::OnTap() {
    if (pop1->activeSelf()) {
        engine::Tweens::Kill(pop1->transform());
        pop1->SetActive(false);
        PopIn(pop2.get());
    } else if (pop2->activeSelf()) {
        // Raised before the object is switched off, so listeners run while the tutorial is still
        // active.
        onClosed.Invoke();
        engine::Tweens::Kill(pop2->transform());
        gameObject()->SetActive(false);
    }
}

}  // namespace game
