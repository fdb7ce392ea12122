/*
 * Runs in two stages linked by vuraArms: Toss ends by swapping in the second entry, and Dovir's
 * trigger starts Meet only if that entry is shown as he enters. Meet then swaps the figures,
 * slides the background to the place Start recorded, and wins. The waits in Toss match the tweens
 * before them, so a changed duration needs its delay changed too.
 */
#include "game/levels/Level161/Level161.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using ExtensionMethods::ReplaceWith;

void Level161::Describe(engine::TypeBuilder<Level161>& t) {
    t.Base<LevelBase>()
        .Field("yayiKisarken", &Level161::yayiKisarken)
        .Field("disappearFly", &Level161::disappearFly)
        .Field("vuraHmm", &Level161::vuraHmm)
        .Field("pickup", &Level161::pickup)
        .Field("dovirHi", &Level161::dovirHi)
        .Field("womanLaughing", &Level161::womanLaughing)
        .Field("carHonk", &Level161::carHonk)
        .Field("lioraGiggle", &Level161::lioraGiggle)
        .Field("liora", &Level161::liora)
        .Field("lioraArm", &Level161::lioraArm)
        .Field("flowerLiora", &Level161::flowerLiora)
        .Field("vura", &Level161::vura)
        .Field("vuraArms", &Level161::vuraArms)
        .Field("dovir", &Level161::dovir)
        .Field("dovir2", &Level161::dovir2)
        .Field("vura2", &Level161::vura2)
        .Field("dorvin", &Level161::dorvin)
        .Field("inCar", &Level161::inCar)
        .Field("bg", &Level161::bg)
        .Field("diamonds", &Level161::diamonds);
}
ENGINE_REGISTER_COMPONENT(Level161);

void Level161::Start() {
    // Has to be taken before the background is moved, because Meet slides it back to this place.
    bgStartPos = CanvasPlace::Of(bg.get());
    engine::Ref<Level161> self(this);
    // Without a swipe option nothing is hooked up, and only Help can then toss the flower.
    if (!liora->swipeOptions.empty())
        liora->swipeOptions.front().onSwiped.AddListener([self] {
            if (self) engine::Forget(self->Toss(), "Level161 toss");
        });
    if (auto drag = levels::DragOf(dovir))
        drag->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    // Vura's arms are read at the moment of contact: Dovir held on her while the flower flies
    // must enter her again.
    dovir->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Shown(self->vuraArms.at(1)) && levels::Named(other, "vura"))
            engine::Forget(self->Meet(), "Level161 meeting");
    });
}

engine::Task<> Level161::Toss() {
    levels::Sfx(yayiKisarken);
    engine::DORotate(lioraArm, {0, 0, 100}, 0.6f).SetEase(engine::Ease::InSine);
    co_await engine::Delay(600);
    levels::Sfx(disappearFly);
    engine::DOJump(flowerLiora, vura->position(), 150, 1, 1).SetEase(engine::Ease::Linear);
    engine::DORotate(lioraArm, {0, 0, 0}, 0.3f).SetEase(engine::Ease::InSine);
    co_await engine::Delay(1000);
    // The one-second flight is over, so the flying flower goes and the arms holding it appear.
    // From here on Dovir's contact counts.
    flowerLiora->gameObject()->SetActive(false);
    ReplaceWith(vuraArms.at(0), vuraArms.at(1));
    AudioManager::PlaySnap();
    ExtensionMethods::Play(vuraHmm, 0.7f);
}

engine::Task<> Level161::Meet() {
    AudioManager::PlaySnap();
    ReplaceWith(vura->gameObject(), vura2);
    ReplaceWith(dovir->gameObject(), dovir2);
    ExtensionMethods::Play(dovirHi, 0.3f);
    // Starts as the greeting ends: a 1.2 second greeting begun at 0.3 puts the laugh at 1.5.
    ExtensionMethods::Play(womanLaughing, dovirHi.length() + 0.3f);
    co_await engine::Delay(1000);
    // Only x is restored, and the half-second wait below lets the slide end before the figures
    // change again.
    engine::DOMoveX(bg, bgStartPos.World().x, 0.5f).SetEase(engine::Ease::Linear);
    co_await engine::Delay(500);
    ReplaceWith(dorvin, inCar);
    liora->gameObject()->SetActive(false);
    co_await engine::Delay(500);
    levels::Sfx(carHonk);
    ExtensionMethods::Play(lioraGiggle, carHonk.length());
    // The car shrinks to nothing while moving 400 units along y over the same 4 seconds; with no
    // parent this is skipped and the level is still won.
    if (engine::Transform* car = inCar->transform()->parent()) {
        engine::DOMoveY(car, 400, 4).SetRelative().SetEase(engine::Ease::Linear);
        engine::DOScale(car, 0, 4).SetEase(engine::Ease::Linear);
    }
    Win(2, nullptr);
    for (auto& diamond : diamonds)
        engine::DOShakeRotation(diamond, 6, engine::Vector3{0, 0, static_cast<float>(engine::Random::Range(8, 15))}, 10, 90, true)
            .SetEase(engine::Ease::Linear);
}

engine::Task<bool> Level161::GetHelp() { return Help(); }

engine::Task<bool> Level161::Help() {
    // Awaited so that the arms are already swapped when Dovir is moved; his contact would
    // otherwise be ignored.
    co_await Toss();
    co_await engine::Delay(1000);
    engine::DOMoveX(bg, 600, 1).SetRelative();
    co_await engine::Delay(1000);
    levels::Sfx(pickup);
    engine::DOMove(dovir->transform(), vura->position(), 1);
    // Meet is started by the contact, not from here. The move takes 1 second and Meet's waits add
    // up to 2, so about 2 seconds are left for the drive.
    co_await engine::Delay(5000);
    co_return true;
}

}  // namespace game
