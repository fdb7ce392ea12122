/*
 * Checks a mixing recipe one drop at a time. Mix1 finds the potion under the dropped one and
 * decides whether the pair is the next step; Pour plays the tilt and then hands over to Blend for
 * a right pair or Explode for a wrong one. The order is 2 with 4, then 3, 1 and 0 in turn, each
 * with the gray mixture. The gray flags record the steps passed, while the mixture itself is known
 * only by its sprite.
 */
#include "game/families/bonus/Bonus5.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void Bonus5::Describe(engine::TypeBuilder<Bonus5>& t) {
    t.Base<LevelBase>()
        .Field("pour", &Bonus5::pour)
        .Field("explode", &Bonus5::explode)
        .Field("potions", &Bonus5::potions)
        .Field("potionImages", &Bonus5::potionImages)
        .Field("potionColors", &Bonus5::potionColors)
        .Field("gray", &Bonus5::gray)
        .Field("gold", &Bonus5::gold)
        .Field("explosion", &Bonus5::explosion)
        .Field("smoke", &Bonus5::smoke);
}
ENGINE_REGISTER_COMPONENT(Bonus5);

void Bonus5::Start() {
    engine::Ref<Bonus5> self(this);
    for (int i = 0; i < static_cast<int>(potions.size()); ++i) {
        engine::Ref<DraggableItem> potion = potions[static_cast<size_t>(i)];
        potion->DragStartedEvent.AddListener([potion] {
            if (potion) potion->transform()->SetAsLastSibling();
        });
        // Potions 2 and 4 name each other as the first partner; the rule is the same for all.
        int partner = i == 2 ? 4 : i == 4 ? 2 : -1;
        potion->DragEndedEvent.AddListener([self, i, partner] {
            if (self) self->Mix1(i, partner);
        });
    }
}

// Returns the first match in index order, not the nearest, and -1 when there is none. The dropped
// potion and those already used up are skipped.
int Bonus5::TargetOf(int d) const {
    engine::Vector3 at = potions.at(static_cast<size_t>(d))->transform()->position();
    for (int i = 0; i < static_cast<int>(potions.size()); ++i) {
        const auto& potion = potions[static_cast<size_t>(i)];
        if (i == d || !potion->gameObject()->activeSelf()) continue;
        engine::Vector3 there = potion->transform()->position();
        if (std::abs(there.x - at.x) < Reach && std::abs(there.y - at.y) < Reach) return i;
    }
    return -1;
}

bool Bonus5::IsGray(int i) const { return potionImages.at(static_cast<size_t>(i))->sprite == gray; }

// Works in both directions: with potion 4 gray, dropping 3 on 4 and dropping 4 on 3 both match for
// potion 3.
bool Bonus5::IsPairWithGray(int d, int t, int potion) const {
    return (d == potion && IsGray(t)) || (t == potion && IsGray(d));
}

void Bonus5::Mix1(int d, int partner) {
    int t = TargetOf(d);
    // A drop on empty space is no mistake; the potion just goes back.
    if (t < 0) {
        potions.at(static_cast<size_t>(d))->ResetPosition();
        return;
    }
    // Needs no gray flag, as this pair begins the recipe. Once the pour is over one of the two is
    // hidden, so TargetOf cannot find the pair again before a reset.
    if (partner >= 0 && t == partner) {
        Pour(d, t, false);
        gray1 = true;
    } else if (gray1 && !gray2 && IsPairWithGray(d, t, 3)) {
        Pour(d, t, false);
        gray2 = true;
    } else if (gray2 && !gray3 && IsPairWithGray(d, t, 1)) {
        Pour(d, t, false);
        gray3 = true;
    } else if (gray3 && !allDone && IsPairWithGray(d, t, 0)) {
        // Tells Blend to turn this last mixture gold and win.
        allDone = true;
        Pour(d, t, false);
    } else {
        Pour(d, t, true);
    }
}

void Bonus5::Pour(int t1, int t2, bool boom) {
    engine::Transform* from = potions.at(static_cast<size_t>(t1))->transform();
    // The poured potion is set just up and left of its target: over one at (300, 0) it goes to
    // (290, 10).
    from->setPosition(potions.at(static_cast<size_t>(t2))->transform()->position() + engine::Vector3(-10, 10, 0));
    engine::Ref<Bonus5> self(this);
    ExtensionMethods::WaitAndDo(self, 0.5f, [self] { Sfx(self->pour); });
    // The outcome waits for the 1 s tilt to finish, so the mixture turns gray only then, although
    // Mix1 has already set its flag.
    engine::DORotate(from, engine::Vector3(0, 0, -120), 1).SetId(this).OnComplete([self, t1, t2, boom] {
        if (!self) return;
        if (boom) return self->Explode(t1, t2);
        self->potions.at(static_cast<size_t>(t1))->gameObject()->SetActive(false);
        self->Blend(t2);
    });
}

void Bonus5::Explode(int t1, int t2) {
    engine::Transform* into = potions.at(static_cast<size_t>(t2))->transform();
    // Both potions vanish; the hidden target still supplies the place for the explosion.
    potions.at(static_cast<size_t>(t1))->gameObject()->SetActive(false);
    into->gameObject()->SetActive(false);
    engine::GameObject* copy = engine::Instantiate(explosion.get(), transform());
    copy->transform()->setPosition(into->position());
    copy->SetActive(true);
    engine::Ref<engine::GameObject> boom(copy);
    engine::Ref<Bonus5> self(this);
    ExtensionMethods::WaitAndDo(self, 0.5f, [boom] {
        if (boom) engine::Destroy(boom);
    });
    bonus::WrongMove(*this, 1, [self] {
        if (self) self->Res();
    });
    Sfx(explode);
}

void Bonus5::Blend(int t2) {
    engine::Transform* into = potions.at(static_cast<size_t>(t2))->transform();
    // The target becomes the mixture, so later steps look for gray on whichever potion was poured
    // into last.
    potionImages.at(static_cast<size_t>(t2))->sprite = allDone ? gold : gray;
    if (allDone) Win(1.5f, nullptr);
    engine::DOShakePosition(into, 0.5f, 3, 10, 90, false, true).SetId(this);
    engine::Transform* puff = smoke->transform();
    puff->setPosition(into->position());
    // Scale and alpha start from zero because the smoke object is reused, and the previous puff
    // left it at full size.
    puff->setLocalScale(engine::Vector3(0, 0, 0));
    smoke->setColor(engine::Color(1, 1, 1, 0));
    engine::DOScale(puff, 1, 1).SetId(smoke.get());
    engine::DOColor(smoke, engine::Color::white(), 1).SetId(smoke.get());
    // The smoke is fully white at 1 s, holds for 0.2 s and is gone at 2.2 s.
    engine::DOFade(smoke, 0, 1).SetDelay(1.2f).SetId(smoke.get());
}

void Bonus5::Res() {
    for (size_t i = 0; i < potions.size(); ++i) {
        potions[i]->ResetPosition();
        // Undoes the pouring tilt of -120 degrees.
        potions[i]->transform()->setRotation(engine::Quaternion::identity());
        potions[i]->gameObject()->SetActive(true);
        // potions, potionImages and potionColors run in parallel, so index i must mean the same
        // potion in all three.
        potionImages.at(i)->sprite = potionColors.at(i);
    }
    // The recipe starts again from the pair 2 and 4.
    gray1 = gray2 = gray3 = false;
}

engine::Task<bool> Bonus5::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
