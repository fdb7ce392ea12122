/*
 * Plays a chain of tweens set off by dropping the screwdriver near the screw, with the placing of
 * Mick as an independent step. ScrewStep turns the screw, its completion tips the shelf and starts
 * _MoveBall, and that coroutine reads isMickDone once to choose between ThrowMick and a reset. A
 * draggable is disabled when its step succeeds, so the step cannot be repeated until Res enables
 * it again.
 */
#include "game/families/bonus/Bonus7.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/tween/TransformTweens.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

namespace {
// Tests each axis by itself, so the zone is a square whose edge does not count. With a reach of 50
// an offset of (40, -40) is near although it is about 57 long, while (50, 0) is not.
bool Near(const engine::Transform* a, const engine::Transform* b, float reach) {
    engine::Vector3 d = a->position() - b->position();
    return std::abs(d.x) < reach && std::abs(d.y) < reach;
}
engine::Vector3 Flat(engine::Vector3 p) { return {p.x, p.y, 0}; }
}  // namespace

void Bonus7::Describe(engine::TypeBuilder<Bonus7>& t) {
    t.Base<LevelBase>()
        .Field("releaseYerlesme", &Bonus7::releaseYerlesme)
        .Field("vidaGevsetme", &Bonus7::vidaGevsetme)
        .Field("crash", &Bonus7::crash)
        .Field("appear", &Bonus7::appear)
        .Field("topDonme", &Bonus7::topDonme)
        .Field("screwDriver", &Bonus7::screwDriver)
        .Field("screw", &Bonus7::screw)
        .Field("shelfs", &Bonus7::shelfs)
        .Field("ball", &Bonus7::ball)
        .Field("ballPos", &Bonus7::ballPos)
        .Field("ladle", &Bonus7::ladle)
        .Field("mick", &Bonus7::mick)
        .Field("mickPos", &Bonus7::mickPos)
        .Field("mickTargetPos", &Bonus7::mickTargetPos)
        .Field("mickHappy", &Bonus7::mickHappy);
}
ENGINE_REGISTER_COMPONENT(Bonus7);

void Bonus7::Start() {
    // Recorded before any drag or roll, since Res sends all three back to these places.
    ballSp = CanvasPlace::Of(ball.get());
    mickSp = CanvasPlace::Of(mick->transform());
    sdSp = CanvasPlace::Of(screwDriver->transform());
    engine::Ref<Bonus7> self(this);
    screwDriver->DragEndedEvent.AddListener([self] {
        if (self) self->ScrewStep();
    });
    mick->DragEndedEvent.AddListener([self] {
        if (self) self->PlaceStep();
    });
}

void Bonus7::ScrewStep() {
    engine::Transform* driver = screwDriver->transform();
    if (!Near(driver, screw.get(), ScrewReach)) return;
    screwDriver->setEnabled(false);
    // Four legs of 0.35 s take 1.4 s, inside the screw's 1.5 s turn. The even number brings the
    // driver back to the angle it began with, which matters because Res restores its position but
    // not its rotation.
    engine::DORotate(driver, engine::Vector3(0, 0, -10), 0.35f).SetEase(engine::Ease::Linear).SetLoops(4, engine::LoopType::Yoyo).SetId(this);
    engine::Ref<Bonus7> self(this);
    engine::DORotate(screw, engine::Vector3(0, 0, 270), 1.5f).SetId(this).OnComplete([self] {
        if (!self) return;
        self->screwDriver->gameObject()->SetActive(false);
        ExtensionMethods::ReplaceWith(self->shelfs.at(0), self->shelfs.at(1));
        self->StartCoroutine(self->_MoveBall());
    });
    Sfx(vidaGevsetme);
}

void Bonus7::PlaceStep() {
    engine::Transform* m = mick->transform();
    if (!Near(m, mickPos.get(), SpotReach)) return;
    mick->setEnabled(false);
    m->setPosition(mickPos->position());
    isMickDone = true;
    Sfx(releaseYerlesme);
}

// Mick is judged when the ball strikes the ladle, 2.35 s after it sets off.
engine::Routine Bonus7::_MoveBall() {
    std::vector<engine::Vector3> path;
    for (auto& point : ballPos) path.push_back(point->position());
    engine::DOPath(ball, path, 2.5f, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10).SetEase(engine::Ease::InSine).SetId(this);
    engine::DORotate(ball, engine::Vector3(0, 0, -180), 2).SetId(this);
    co_await engine::WaitForSeconds(0.5f);
    RollingSound(true);
    co_await engine::WaitForSeconds(1);
    RollingSound(false);
    Sfx(crash);
    co_await engine::WaitForSeconds(0.85f);
    Sfx(crash);
    // At 0.5 + 1 + 0.85 = 2.35 s the ball has 0.15 s of its 2.5 s path left, so the ladle's tilt
    // and the roll end together.
    engine::DORotate(ladle, engine::Vector3(0, 0, -30), 0.15f).SetId(this);
    if (isMickDone) {
        ThrowMick();
        co_return;
    }
    engine::Ref<Bonus7> self(this);
    bonus::WrongMove(*this, 1, [self] {
        if (self) self->Res();
    });
}

void Bonus7::ThrowMick() {
    engine::Ref<Bonus7> self(this);
    engine::DOJump(mick->transform(), mickTargetPos->position(), 100, 1, 1).SetId(this).OnComplete([self] {
        if (!self) return;
        self->Win(1.5f, nullptr);
        Sfx(self->releaseYerlesme);
        ExtensionMethods::WaitAndDo(self, 0.5f, [self] { ExtensionMethods::ReplaceWith(levels::ObjectOf(self->mick), self->mickHappy); });
    });
    Sfx(appear);
}

void Bonus7::RollingSound(bool on) {
    auto* rolling = ball->GetComponent<engine::AudioSource>();
    if (!rolling) return;
    if (on) rolling->Play();
    else rolling->Stop();
}

void Bonus7::Res() {
    ExtensionMethods::ReplaceWith(shelfs.at(1), shelfs.at(0));
    ball->setPosition(Flat(ballSp.World()));
    ball->setRotation(engine::Quaternion::identity());
    screwDriver->setEnabled(true);
    mick->transform()->setPosition(Flat(mickSp.World()));
    mick->setEnabled(true);
    // Mick placed after the ladle was struck is put back too; he must be placed again.
    isMickDone = false;
    screwDriver->transform()->setPosition(Flat(sdSp.World()));
    // ScrewStep disabled the driver and its completion hid the object, so both have to be undone
    // before it can be dragged again.
    screwDriver->gameObject()->SetActive(true);
    ladle->setRotation(engine::Quaternion::identity());
    screw->setRotation(engine::Quaternion::identity());
}

engine::Task<bool> Bonus7::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
