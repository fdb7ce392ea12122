/*
 * Update polls both arm angles and is the one place that sets done1 and done2, so a drag by the
 * player and a turn by the help pass the same test. Place then freezes the arm, and whichever arm
 * comes second starts Open, the timed ending that leads to Win. Open and Help are coroutines that
 * hold the level by reference and test it after their waits, since it may be gone by then.
 */
#include "game/levels/Level137/Level137.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level137::Describe(engine::TypeBuilder<Level137>& t) {
    t.Base<LevelBase>()
        .Field("dorvinHey", &Level137::dorvinHey)
        .Field("lioraGiggle", &Level137::lioraGiggle)
        .Field("yayiKisarken", &Level137::yayiKisarken)
        .Field("dugmeyeBasma", &Level137::dugmeyeBasma)
        .Field("kapakAcilirken", &Level137::kapakAcilirken)
        .Field("yess", &Level137::yess)
        .Field("lioraArm", &Level137::lioraArm)
        .Field("dorvinArm", &Level137::dorvinArm)
        .Field("lioraArmRot", &Level137::lioraArmRot)
        .Field("dorvinArmRot", &Level137::dorvinArmRot)
        .Field("heartGlows", &Level137::heartGlows)
        .Field("lefts", &Level137::lefts)
        .Field("rights", &Level137::rights)
        .Field("door", &Level137::door);
}
ENGINE_REGISTER_COMPONENT(Level137);

float Level137::SignedAngle(const engine::Transform* t) {
    // fmod leaves a value between -360 and 360, so a single correction is enough to land above
    // -180 and at most at 180. For example 345 becomes -15, 30 stays 30 and -180 becomes 180.
    float z = std::fmod(t->eulerAngles().z, 360.0f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
}

void Level137::Start() {
    levels::Sfx(dorvinHey);
    ExtensionMethods::Play(lioraGiggle, dorvinHey.length());
    engine::Ref<Level137> self(this);
    if (auto* press = lioraArmRot->gameObject()->GetComponent<ButtonExtended>())
        press->onPress.AddListener([self] {
            if (self) levels::Sfx(self->yayiKisarken);
        });
}

void Level137::Update() {
    // Each branch sets its own flag before it looks at the other one, so Open starts once even if
    // both arms come into range in the same frame: the first branch still sees done2 false, the
    // second sees done1 true.
    if (!done1 && SignedAngle(lioraArm.get()) > kLioraAbove) {
        done1 = true;
        Place(lioraArm.get(), lioraArmRot.get(), kLioraPlaced);
        if (done2) engine::Forget(Open(this), "Level137 door");
    }
    const float dorvin = SignedAngle(dorvinArm.get());
    if (!done2 && dorvin > kDorvinAbove && dorvin < kDorvinBelow) {
        done2 = true;
        Place(dorvinArm.get(), dorvinArmRot.get(), kDorvinPlaced);
        if (done1) engine::Forget(Open(this), "Level137 door");
    }
}

void Level137::Place(engine::Transform* arm, RotateableItem* rot, float degrees) {
    rot->setEnabled(false);
    if (auto* image = rot->gameObject()->GetComponent<engine::Image>()) image->raycastTarget = false;
    arm->setRotation(engine::Quaternion::Euler(0, 0, degrees));
}

engine::Task<> Level137::Open(engine::Ref<Level137> self) {
    AudioManager::PlaySnap();
    // The lists are paired by index, so rights needs at least as many entries as lefts, or at
    // throws. With four pairs the first heart glows 300 + 4 * 300 = 1500 ms after the snap.
    for (size_t i = 0; i < self->lefts.size(); ++i) {
        levels::Show(self->lefts.at(i), false);
        levels::Show(self->rights.at(i), false);
    }
    co_await engine::Delay(300);
    for (size_t i = 0; self && i < self->lefts.size(); ++i) {
        levels::Show(self->lefts.at(i), true);
        levels::Show(self->rights.at(i), true);
        levels::Sfx(self->dugmeyeBasma);
        co_await engine::Delay(300);
    }
    if (!self) co_return;
    levels::Show(self->heartGlows.at(0), true);
    levels::Sfx(self->dugmeyeBasma);
    co_await engine::Delay(500);
    if (!self) co_return;
    levels::Show(self->heartGlows.at(1), true);
    engine::DOMoveY(self->door, 1500, 2).SetRelative().SetEase(engine::Ease::Linear);
    levels::Sfx(self->kapakAcilirken);
    ExtensionMethods::Play(self->yess, 0.3f);
    self->Win(2, nullptr);
}

engine::Task<bool> Level137::GetHelp() { return Help(this); }

engine::Task<bool> Level137::Help(engine::Ref<Level137> self) {
    // No flag is set here: Update catches the arm while the tween runs, and its snap has the same
    // end angle as the tween.
    engine::DORotate(self->lioraArm, {0, 0, kLioraPlaced}, 0.5f);
    levels::Sfx(self->yayiKisarken);
    co_await engine::Delay(100);
    if (!self) co_return true;
    engine::DORotate(self->dorvinArm, {0, 0, kDorvinPlaced + 360}, 0.5f);
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
