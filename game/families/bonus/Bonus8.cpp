/*
 * Drives a chain of timed phases, each started by the completion of the tween before it. Res
 * serves as both first start and restart: it puts everything back and sends the storm cloud off,
 * Arrival then branches on the small cloud's place, and the blocked branch leads on to CarStep.
 * NailStep can end the chain with a win from its contact listener. The flags over and carCrash
 * keep later callbacks from acting once the outcome is settled.
 */
#include "game/families/bonus/Bonus8.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

namespace {
engine::Vector3 FlatOnTable(engine::Vector3 p) { return {p.x, p.y, 0}; }
// A world point's x in the transform's parent space.
float LocalX(const engine::Transform* t, engine::Vector3 world) {
    // DOLocalMoveX needs a local x, while the places are read in world coordinates. Without a
    // parent the two are the same.
    const engine::Transform* parent = t->parent();
    return parent ? parent->InverseTransformPoint(world).x : world.x;
}
}  // namespace

void Bonus8::Describe(engine::TypeBuilder<Bonus8>& t) {
    t.Base<LevelBase>()
        .Field("yildirim", &Bonus8::yildirim)
        .Field("move", &Bonus8::move)
        .Field("fall", &Bonus8::fall)
        .Field("crash", &Bonus8::crash)
        .Field("tekerlekPat", &Bonus8::tekerlekPat)
        .Field("kizGulme", &Bonus8::kizGulme)
        .Field("cloud2", &Bonus8::cloud2)
        .Field("cloud2Pos", &Bonus8::cloud2Pos)
        .Field("lightningBetty", &Bonus8::lightningBetty)
        .Field("cloud1SI", &Bonus8::cloud1SI)
        .Field("cloud1Pos", &Bonus8::cloud1Pos)
        .Field("car", &Bonus8::car)
        .Field("betty", &Bonus8::betty)
        .Field("bettyNormal", &Bonus8::bettyNormal)
        .Field("nail", &Bonus8::nail);
}
ENGINE_REGISTER_COMPONENT(Bonus8);

void Bonus8::Start() {
    // The places must be recorded before the Res call below, which already moves everything to
    // them.
    cloud2Sp = CanvasPlace::Of(cloud2.get());
    cloud1Sp = CanvasPlace::Of(cloud1SI->transform());
    carSp = CanvasPlace::Of(car.get());
    bettySp = CanvasPlace::Of(betty.get());
    nailSp = CanvasPlace::Of(nail->transform());
    engine::Ref<Bonus8> self(this);
    cloud1SI->swipeOptions.at(1).onSwiped.AddListener([self] {
        if (self) self->CloudStep(0, self->cloud1Pos->position().y);
    });
    cloud1SI->swipeOptions.at(3).onSwiped.AddListener([self] {
        if (self) self->CloudStep(1, self->cloud1Sp.World().y);
    });
    if (auto* emitter = nail->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->NailStep(other);
        });
    Res();
}

void Bonus8::Res() {
    carCrash = false;
    // The nail can be dragged only after the storm has been blocked; Arrival enables it.
    nail->setEnabled(false);
    nail->transform()->setPosition(FlatOnTable(nailSp.World()));
    cloud2->setPosition(FlatOnTable(cloud2Sp.World()));
    levels::Show(lightningBetty, false);
    // A cloud still on its way would leave its place and its index apart, and its swipe off.
    engine::Tweens::Kill(cloud1SI->transform());
    cloud1SI->setEnabled(true);
    cloud1SI->transform()->setPosition(FlatOnTable(cloud1Sp.World()));
    cloud1PosIndex = 0;
    car->setPosition(FlatOnTable(carSp.World()));
    betty->setPosition(FlatOnTable(bettySp.World()));
    betty->setRotation(engine::Quaternion::identity());
    engine::Ref<Bonus8> self(this);
    // The storm cloud is back at its start by now, so the player has 2.5 s to swipe before Arrival
    // looks at cloud1PosIndex.
    engine::DOLocalMoveX(cloud2, LocalX(cloud2.get(), cloud2Pos->position()), 2.5f)
        .SetEase(engine::Ease::Linear)
        .SetId(this)
        .OnComplete([self] {
            if (self) self->Arrival();
        });
}

// Down from place 0 to place 1, or back up from 1 to 0; a second swipe the same way is ignored.
void Bonus8::CloudStep(int from, float toY) {
    if (cloud1PosIndex != from) return;
    cloud1SI->setEnabled(false);
    // The index changes when the move starts, not when it ends 1 s later, so a swipe down 2.4 s
    // into the storm's 2.5 s approach still counts as a block.
    cloud1PosIndex = 1 - from;
    engine::Ref<SwipeableItem> swipe = cloud1SI;
    engine::DOMoveY(cloud1SI->transform(), toY, 1).OnComplete([swipe] {
        if (swipe) swipe->setEnabled(true);
    });
    Sfx(move);
}

void Bonus8::Arrival() {
    if (over) return;
    engine::Ref<Bonus8> self(this);
    if (cloud1PosIndex == 1) {
        nail->setEnabled(true);
        float startX = LocalX(cloud2.get(), cloud2Sp.World());
        float stopX = LocalX(cloud2.get(), cloud2Pos->position());
        // Carries the storm on in the same direction for twice the distance it came. With a start
        // at 500 and a stop at 100 it goes from 100 to 100 - 2 * 400 = -700. The car sets off only
        // when these 4 s are over.
        engine::DOLocalMoveX(cloud2, cloud2->localPosition().x - 2 * (startX - stopX), 4)
            .SetEase(engine::Ease::Linear)
            .SetId(this)
            .OnComplete([self] {
                if (self) self->CarStep();
            });
        return;
    }
    levels::Show(lightningBetty, true);
    bonus::WrongMove(*this, 1.5f, [self] {
        if (self) self->Res();
    });
    Sfx(yildirim);
}

void Bonus8::CarStep() {
    // The storm cloud drifts on after a win; the car stays where the nail stopped it.
    if (over) return;
    engine::Ref<Bonus8> self(this);
    engine::DOMoveX(car, betty->position().x, 2).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        // From here until Res a contact with the nail is ignored, so a late one cannot turn the
        // crash into a win.
        self->carCrash = true;
        engine::Transform* girl = self->betty.get();
        engine::Vector3 at = girl->position();
        engine::DOJump(girl, engine::Vector3(at.x - 200, at.y, at.z), 100, 1, 1).SetId(self.get());
        engine::DORotate(girl, engine::Vector3(0, 0, 100), 1).SetId(self.get());
        bonus::WrongMove(*self, 1.5f, [self] {
            if (self) self->Res();
        });
        self->EngineSound(false);
        Sfx(self->fall);
        ExtensionMethods::WaitAndDo(self, self->fall.length(), [self] { Sfx(self->crash); });
    });
    EngineSound(true);
}

void Bonus8::NailStep(engine::Collider2D* other) {
    if (!other || carCrash || over) return;
    // Set first, so that CarStep returns at its check when the storm's drift completes after the
    // win.
    over = true;
    // Ends the car's run without its completion, which would otherwise mark a crash and put
    // everything back after the win.
    engine::Tweens::Kill(car);
    if (car->childCount() > 0) car->GetChild(0)->gameObject()->SetActive(true);
    betty->gameObject()->SetActive(false);
    levels::Show(bettyNormal, true);
    Win(1.5f, nullptr);
    EngineSound(false);
    Sfx(tekerlekPat);
    Sfx(kizGulme);
}

void Bonus8::EngineSound(bool on) {
    auto* source = car->GetComponent<engine::AudioSource>();
    if (!source) return;
    if (on) source->Play();
    else source->Stop();
}

engine::Task<bool> Bonus8::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
