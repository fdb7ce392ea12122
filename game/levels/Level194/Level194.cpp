/*
 * Runs a chain of trigger contacts in which the objects shown on the bucket double as the progress
 * state: water lets the fridge answer, ice lets Dorvin answer. Start wires the tap and the three
 * emitters, and each contact launches a coroutine that takes the bucket from the player while its
 * effect plays. After a wait the coroutines test their Ref before touching the level again, since
 * it may be gone by then. Help moves the bucket onto the same emitters, so the ordinary handlers
 * advance the level.
 */
#include "game/levels/Level194/Level194.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level194::Describe(engine::TypeBuilder<Level194>& t) {
    t.Base<LevelBase>()
        .Field("dorvinVampire", &Level194::dorvinVampire)
        .Field("musluguAcma", &Level194::musluguAcma)
        .Field("suAkmasi", &Level194::suAkmasi)
        .Field("iceBucket", &Level194::iceBucket)
        .Field("kovadanSu", &Level194::kovadanSu)
        .Field("dorvinShocked", &Level194::dorvinShocked)
        .Field("sink", &Level194::sink)
        .Field("sinkWater", &Level194::sinkWater)
        .Field("water", &Level194::water)
        .Field("bucket", &Level194::bucket)
        .Field("bucketWater", &Level194::bucketWater)
        .Field("bucketIce", &Level194::bucketIce)
        .Field("bucketSplash", &Level194::bucketSplash)
        .Field("fridge", &Level194::fridge)
        .Field("iceCubes", &Level194::iceCubes)
        .Field("dorvin", &Level194::dorvin)
        .Field("dorvins", &Level194::dorvins)
        .Field("waterRunning", &Level194::waterRunning);
}
ENGINE_REGISTER_COMPONENT(Level194);

void Level194::Start() {
    levels::Sfx(dorvinVampire);
    ExtensionMethods::Play(dorvinVampire, kSecondGrowl);
    // Listeners capture a Ref instead of a bare pointer, so a press or contact that comes after
    // the level is destroyed fails the test and does nothing.
    engine::Ref<Level194> self(this);
    sink->onPress.AddListener([self] {
        if (self) self->OpenTap();
    });
    water->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The flag is read at the moment of entry, so a contact made before the tap is opened does
        // not start the fill.
        if (self && self->waterRunning && IsBucket(other)) engine::Forget(FillWater(self), "Level194 water");
    });
    fridge->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && IsBucket(other) && levels::Shown(self->bucketWater)) engine::Forget(AddIce(self), "Level194 ice");
    });
    dorvin->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // Pour sets over before its first wait, so a second contact during the pour cannot start
        // another one.
        if (self && !self->over && IsBucket(other) && levels::Shown(self->bucketIce)) engine::Forget(Pour(self), "Level194 pour");
    });
}

void Level194::OpenTap() {
    // The stream takes 0.6 s to grow, but waterRunning is set at once, so the bucket can start
    // filling before the picture is complete.
    engine::DOFillAmount(sinkWater, 1, 0.6f).SetEase(engine::Ease::Linear);
    waterRunning = true;
    levels::Sfx(musluguAcma);
}

void Level194::HoldBucket() {
    bucket->setEnabled(false);
    bucket->dragging = false;
    // Each loop climbs 10 units in 1 s and Restart jumps back to the start: 0 to 10, then 0 to 10
    // again. That makes 2000 ms against the 1800 ms of kFillMs, which is why the tween is kept in
    // bob_ for ReleaseBucket to end.
    bob_ = engine::DOMoveY(bucket->transform(), 10, 1).SetRelative().SetLoops(2, engine::LoopType::Restart);
}

// The bob outlasts the fill by a little; finished at once, it cannot pull the bucket back from
// a drag that starts right away.
void Level194::ReleaseBucket() {
    if (bob_.valid()) bob_.Kill(true);
    bucket->setEnabled(true);
}

engine::Task<> Level194::FillWater(engine::Ref<Level194> self) {
    self->HoldBucket();
    levels::Sfx(self->suAkmasi);
    co_await engine::Delay(kFillMs);
    if (!self) co_return;
    // Shown only after the wait, so the fridge refuses a bucket that is still filling.
    levels::Show(self->bucketWater, true);
    self->ReleaseBucket();
}

engine::Task<> Level194::AddIce(engine::Ref<Level194> self) {
    self->HoldBucket();
    levels::Show(self->iceCubes, true);
    co_await engine::Delay(kFillMs);
    if (!self) co_return;
    levels::Sfx(self->iceBucket);
    levels::Show(self->iceCubes, false);
    self->ReleaseBucket();
    // This is what unlocks Dorvin's contact; the loose cubes are only the picture for the wait.
    levels::Show(self->bucketIce, true);
}

// The splash comes 0.3 s into the 1 s tilt; at 1.3 s the bucket goes and the first replacement
// appears, and at 2.3 s the shocked one follows and the win is called.
engine::Task<> Level194::Pour(engine::Ref<Level194> self) {
    self->over = true;
    self->bucket->setEnabled(false);
    self->bucket->dragging = false;
    engine::DORotate(self->bucket->transform(), {0, 0, 60}, 1);
    co_await engine::Delay(300);
    if (!self) co_return;
    levels::Show(self->bucketSplash, true);
    levels::Sfx(self->kovadanSu);
    co_await engine::Delay(1000);
    if (!self) co_return;
    self->bucket->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->dorvin), self->dorvins.at(0));
    co_await engine::Delay(1000);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->dorvins.at(0), self->dorvins.at(1));
    levels::Sfx(self->dorvinShocked);
    self->Win(1.5f, nullptr);
}

engine::Task<bool> Level194::GetHelp() { return Help(this); }

// Carries the bucket through whichever steps are still open; the contacts do the rest.
engine::Task<bool> Level194::Help(engine::Ref<Level194> self) {
    if (!levels::Shown(self->bucketWater)) {
        self->OpenTap();
        // Matches the 0.6 s growth of the stream.
        co_await engine::Delay(600);
        if (!self) co_return true;
        engine::DOMove(self->bucket->transform(), self->water->transform()->position(), 1);
        // Covers up to 1 s of travel and the 1.8 s fill, 2.8 s in all, so the water is normally
        // showing before the next step moves the bucket.
        co_await engine::Delay(3000);
        if (!self) co_return true;
    }
    if (!levels::Shown(self->bucketIce)) {
        engine::DOMove(self->bucket->transform(), self->fridge->transform()->position(), 1);
        co_await engine::Delay(3000);
        if (!self) co_return true;
    }
    engine::DOMove(self->bucket->transform(), self->dorvin->transform()->position(), 1);
    // The move takes 1 s and Pour calls the win 2.3 s after contact, so 4 s outlasts both.
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
