/*
 * Takes the level through two flags. The bucket's contact with the car runs Pour, which sets
 * carDone last; a press on the boot runs Board only once carDone is set, and boarded then shuts
 * out further presses. Help starts Pour by moving the bucket into contact, but calls Board
 * directly.
 */
#include "game/levels/Level163/Level163.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using ExtensionMethods::ReplaceWith;

void Level163::Describe(engine::TypeBuilder<Level163>& t) {
    t.Base<LevelBase>()
        .Field("trafik", &Level163::trafik)
        .Field("kovadanSuDokulme", &Level163::kovadanSuDokulme)
        .Field("kapiyiAcma", &Level163::kapiyiAcma)
        .Field("lioraWuhuhu", &Level163::lioraWuhuhu)
        .Field("blueCar", &Level163::blueCar)
        .Field("blueCarBaggage", &Level163::blueCarBaggage)
        .Field("bucket", &Level163::bucket)
        .Field("splash", &Level163::splash)
        .Field("yellowCarSprite", &Level163::yellowCarSprite)
        .Field("lioraFaces", &Level163::lioraFaces)
        .Field("dorvinFaces", &Level163::dorvinFaces)
        .Field("lioraDorvin", &Level163::lioraDorvin)
        .Field("lastPos", &Level163::lastPos)
        .Field("carDone", &Level163::carDone);
}
ENGINE_REGISTER_COMPONENT(Level163);

void Level163::Start() {
    levels::Sfx(trafik);
    engine::Ref<Level163> self(this);
    blueCar->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "bucket")) engine::Forget(self->Pour(), "Level163 pour");
    });
    // Boards once: later taps on the open boot change nothing.
    blueCarBaggage->onPress.AddListener([self] {
        if (self && self->carDone && !self->boarded) engine::Forget(self->Board(), "Level163 boarding");
    });
}

engine::Task<> Level163::Pour() {
    engine::Transform* pail = bucket->transform();
    // Help may still be moving the bucket with a tween, which would go on overriding the position
    // set below; the drag is ended for the same reason.
    engine::Tweens::Kill(pail);
    levels::StopDragHere(bucket.get());
    pail->setPosition(blueCar->transform()->position());
    engine::DORotate(pail, {0, 0, 80}, 0.8f);
    co_await engine::Delay(800);
    splash->gameObject()->SetActive(true);
    // Six legs of 0.4 seconds make 2.4, the length of the wait below; an even number of yoyo legs
    // also ends at the starting scale.
    engine::DOScale(splash, engine::Vector3{-0.8f, 0.8f, 0}, 0.4f).SetEase(engine::Ease::Linear).SetLoops(6, engine::LoopType::Yoyo);
    levels::Sfx(kovadanSuDokulme);
    co_await engine::Delay(2400);
    if (auto* car = blueCar->gameObject()->GetComponent<engine::Image>()) car->sprite = yellowCarSprite;
    blueCarBaggage->setEnabled(true);
    bucket->gameObject()->SetActive(false);
    // Set after the new picture and the boot button are ready, so a press during the pouring does
    // not board.
    carDone = true;
}

engine::Task<> Level163::Board() {
    // Set before the first wait, so a second press within that half second finds it true.
    boarded = true;
    if (auto* boot = blueCarBaggage->gameObject()->GetComponent<engine::Image>()) boot->setColor(engine::Color::white());
    ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
    ReplaceWith(dorvinFaces.at(0), dorvinFaces.at(1));
    levels::Sfx(kapiyiAcma);
    co_await engine::Delay(500);
    engine::DOMove(lioraDorvin, lastPos->position(), 1);
    levels::Sfx(lioraWuhuhu);
    Win(2, nullptr);
}

engine::Task<bool> Level163::GetHelp() { return Help(); }

engine::Task<bool> Level163::Help() {
    engine::DOMove(bucket->transform(), blueCar->transform()->position(), 1);
    // Covers the 1 second move plus Pour's waits of 0.8 and 2.4, at most 4.2 in all. The player
    // may have pressed the boot meanwhile, hence the test of boarded.
    co_await engine::Delay(4500);
    if (!boarded) co_await Board();
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
