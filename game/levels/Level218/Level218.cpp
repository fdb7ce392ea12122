/*
 * Decides the level by the order in which two dragged items reach their triggers. The hat at the
 * statue sets eyesClosed_, and the bottle at the pool reads it: unset leads to LaserShoot and the
 * loss, set leads to the filling, the way home and the win. The shared over flag makes both
 * handlers ignore later contacts. Help carries the items along the same route and leaves the
 * outcome to the triggers.
 */
#include "game/levels/Level218/Level218.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace game {
namespace {

// Compares game objects, so any collider on the item's object counts; a null collider or an empty
// item gives false.
bool Is(const engine::Collider2D* other, const engine::Ref<DraggableItem>& item) {
    return other && item && other->gameObject() == item->gameObject();
}

}  // namespace

void Level218::Describe(engine::TypeBuilder<Level218>& t) {
    t.Base<LevelBase>()
        .Field("zwembad", &Level218::zwembad)
        .Field("statue", &Level218::statue)
        .Field("fles", &Level218::fles)
        .Field("hat", &Level218::hat)
        .Field("hatOnStatue", &Level218::hatOnStatue)
        .Field("laser", &Level218::laser)
        .Field("liora", &Level218::liora)
        .Field("kenzo", &Level218::kenzo)
        .Field("vesna", &Level218::vesna)
        .Field("volFles", &Level218::volFles)
        .Field("angryEyes", &Level218::angryEyes)
        .Field("lioraFaceHappy", &Level218::lioraFaceHappy)
        .Field("vesnaFaceReliefed", &Level218::vesnaFaceReliefed)
        .Field("statueEyes", &Level218::statueEyes)
        .Field("lioraFace", &Level218::lioraFace)
        .Field("vesnaFace", &Level218::vesnaFace)
        .Field("kenzoFace", &Level218::kenzoFace)
        .Field("kenzoFaceHappy", &Level218::kenzoFaceHappy)
        .Field("lioraThinking", &Level218::lioraThinking)
        .Field("yildirim", &Level218::yildirim)
        .Field("disappear2", &Level218::disappear2)
        .Field("pickUp", &Level218::pickUp)
        .Field("release", &Level218::release)
        .Field("belirme", &Level218::belirme)
        .Field("bounceRef", &Level218::bounceRef);
}
ENGINE_REGISTER_COMPONENT(Level218);

void Level218::Start() {
    engine::Ref<Level218> self(this);
    // A world offset measured once from the bottle's starting place, so the hop can later be made
    // from wherever the bottle was dipped.
    bounceHeight_ = bounceRef->position() - fles->transform()->position();
    ExtensionMethods::PlayNow(lioraThinking, true);
    // Has to be taken before the bottle is first moved, as PoolReached sends it back here.
    firstBottlePos_ = CanvasPlace::Of(fles->transform());
    zwembad->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(PoolReached(self, engine::Ref<engine::Collider2D>(other)), "Level218 pool");
    });
    statue->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->StatueReached(other);
    });
    hat->DragStartedEvent.AddListener([self] {
        if (self) ExtensionMethods::PlayNow(self->pickUp, false);
    });
}

void Level218::StatueReached(engine::Collider2D* other) {
    // After the laser has fired over is set, and the hat can no longer change anything.
    if (!Is(other, hat) || over) return;
    ExtensionMethods::PlayNow(release, false);
    hatOnStatue->SetActive(true);
    hat->gameObject()->SetActive(false);
    statue->setEnabled(false);
    eyesClosed_ = true;
}

engine::Task<> Level218::PoolReached(engine::Ref<Level218> self, engine::Ref<engine::Collider2D> other) {
    if (!other || !Is(other.tryGet(), self->fles) || self->over) co_return;
    engine::Transform* bottle = self->fles->transform();
    // Ends a move still running on the bottle, such as the one from Help, which would otherwise
    // pull against the hop below.
    engine::Tweens::Kill(bottle);
    if (!self->eyesClosed_) {
        self->fles->gameObject()->SetActive(false);
        engine::Forget(LaserShoot(self), "Level218 laser");
        // Set here and not at the loss itself, so both triggers are already dead while the laser
        // is sweeping.
        self->over = true;
        co_return;
    }
    if (auto* picture = self->fles->gameObject()->GetComponent<engine::Image>()) picture->sprite = self->volFles;
    self->fles->Disable();
    ExtensionMethods::PlayNow(self->belirme, false);
    // Up by the offset and down by the same: with an offset of 50 in y, a bottle at 100 goes to
    // 150 and back to 100 before it heads home.
    co_await engine::DOMove(bottle, bottle->position() + self->bounceHeight_, 0.25f);
    if (!self) co_return;
    co_await engine::DOMove(bottle, bottle->position() - self->bounceHeight_, 0.25f);
    if (!self) co_return;
    co_await engine::DOMove(bottle, self->firstBottlePos_.World(), 1);
    if (!self) co_return;
    self->lioraFace->sprite = self->lioraFaceHappy;
    self->vesnaFace->sprite = self->vesnaFaceReliefed;
    // Kenzo's happy face is a separate image, so the two objects are swapped; the other two faces
    // only change their sprite.
    self->kenzoFace->gameObject()->SetActive(false);
    self->kenzoFaceHappy->gameObject()->SetActive(true);
    self->zwembad->setEnabled(false);
    self->over = true;
    self->Win(1, nullptr);
}

engine::Task<> Level218::LaserShoot(engine::Ref<Level218> self) {
    self->statueEyes->sprite = self->angryEyes;
    self->laser->SetActive(true);
    ExtensionMethods::PlayNow(self->yildirim, true);
    // The sweep is awaited, so the friends start to shrink only after the laser has turned to 65
    // degrees and gone out.
    co_await engine::DOLocalRotate(self->laser->transform(), {0, 0, 65}, 0.5f).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    self->laser->SetActive(false);
    ExtensionMethods::PlayNow(self->disappear2, true);
    // Not awaited: Lose is called straight after the three tweens are started.
    for (const auto& who : {self->liora, self->kenzo, self->vesna}) engine::DOScale(who->transform(), 0, 0.3f);
    self->Lose(1, nullptr);
}

// The statue's collider may sit off its object's centre; its world bounds place it right
// wherever the level object stands.
engine::Vector3 Level218::HatTarget() const {
    // Both ways out keep the level's own z; only x and y come from the statue.
    const engine::Vector3 self = transform()->position();
    if (auto* box = statue->gameObject()->GetComponent<engine::BoxCollider2D>()) {
        const engine::Vector2 c = box->bounds().center();
        return {c.x, c.y, self.z};
    }
    const engine::Vector3 s = statue->transform()->position();
    return {s.x, s.y, self.z};
}

engine::Task<bool> Level218::GetHelp() { return Help(this); }

engine::Task<bool> Level218::Help(engine::Ref<Level218> self) {
    // Both items are disabled first, so that the player's dragging does not compete with the moves
    // below.
    self->fles->Disable();
    self->hat->Disable();
    // The hat must come before the bottle, because PoolReached loses the level while eyesClosed_
    // is unset. If the player has already placed it, this step is skipped.
    if (!self->eyesClosed_) {
        self->hat->DragStartedEvent.Invoke();
        co_await engine::DOMove(self->hat->transform(), self->HatTarget(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    // Reaching the pool fires its trigger, and PoolReached takes the bottle over from there.
    co_await engine::DOMove(self->fles->transform(), self->zwembad->transform()->position(), 2);
    co_return static_cast<bool>(self);
}

}  // namespace game
