/*
 * Runs a two-step rescue driven by one trigger: the wing leaving it unlocks Liora, and Dorvin's
 * object entering it afterwards starts the closing float and the win. The flags lioraAppeared and
 * lioraSaved keep those steps in order and let each happen once. Start sets the looping and timed
 * tweens going and adds the two listeners. Help moves the wing and the dragger by tween and leaves
 * these flags to the trigger handlers, so player and solution share one path to the win.
 */
#include "game/levels/Level241/Level241.h"

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Compares the collider's own object, so a collider on a child does not count; a null on either
// side gives false.
bool IsObjectOf(const engine::Collider2D* other, const engine::GameObject* go) {
    return other && go && other->gameObject() == go;
}

// The first picture on the object or below it.
engine::Image* FirstImage(engine::Transform* t) {
    // Depth first: the object itself, then each child's whole branch in order, so a picture deep
    // under child 0 wins over one directly on child 1.
    if (auto* picture = t->gameObject()->GetComponent<engine::Image>()) return picture;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* picture = FirstImage(t->GetChild(i))) return picture;
    return nullptr;
}

}  // namespace

void Level241::Describe(engine::TypeBuilder<Level241>& t) {
    t.Base<LevelBase>()
        .Field("dorvin", &Level241::dorvin)
        .Field("dorvinArm", &Level241::dorvinArm)
        .Field("dorvinMouth", &Level241::dorvinMouth)
        .Field("bigPlane", &Level241::bigPlane)
        .Field("liora", &Level241::liora)
        .Field("lioraFloatUpPos", &Level241::lioraFloatUpPos)
        .Field("lifeBoat", &Level241::lifeBoat)
        .Field("boatTarget", &Level241::boatTarget)
        .Field("smallpiece_1", &Level241::smallpiece_1)
        .Field("smallpiece_2", &Level241::smallpiece_2)
        .Field("smallpiece_3", &Level241::smallpiece_3)
        .Field("big_peace", &Level241::big_peace)
        .Field("lioraTrigger", &Level241::lioraTrigger)
        .Field("planeWing", &Level241::planeWing)
        .Field("lioraDragger", &Level241::lioraDragger);
}
ENGINE_REGISTER_COMPONENT(Level241);

void Level241::Start() {
    engine::Ref<Level241> self(this);
    planeWingTargetPos = CanvasPlace::Of(lifeBoat->transform());
    engine::Transform* mouth = dorvinMouth->transform();
    engine::Sequence talk = engine::Tweens::Sequence();
    // The second tween of each pair goes to the value already reached and so works as a
    // half-second pause: close, hold, open, hold, two seconds a pass. The target is set so that
    // FloatUp can stop the loop through the mouth's transform.
    talk.Append(engine::DOScaleY(mouth, 0.2f, 0.5f))
        .Append(engine::DOScaleY(mouth, 0.2f, 0.5f))
        .Append(engine::DOScaleY(mouth, 1, 0.5f))
        .Append(engine::DOScaleY(mouth, 1, 0.5f))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(mouth);
    for (const auto& go : {dorvin, bigPlane, smallpiece_1, smallpiece_2, smallpiece_3, big_peace})
        if (go) engine::Forget(FloatInSea(self, go->transform()), "Level241 bobbing");
    engine::Transform* boat = lifeBoat->transform();
    const engine::Transform* space = boat->parent();
    const engine::Vector3 target = boatTarget->transform()->position();
    // DOLocalMove wants parent coordinates, so the world target is converted first; without a
    // parent the two are the same.
    engine::DOLocalMove(boat, space ? space->InverseTransformPoint(target) : target, 5).SetEase(engine::Ease::Linear);
    lioraTrigger->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnWingLeft(other);
    });
    lioraTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnLioraMet(other);
    });
}

// Each thing starts after its own pause below a second and bobs 30 units with its own period.
engine::Task<> Level241::FloatInSea(engine::Ref<Level241> self, engine::Ref<engine::Transform> tr) {
    co_await engine::Delay(engine::Random::Range(0, 1000));
    if (!self || !tr) co_return;
    // The end height is fixed when the tween is made: from y 100 it sinks to 70 and comes back,
    // without rising above 100. One way takes 2 to 3 seconds.
    engine::DOLocalMoveY(tr, tr->localPosition().y - 30, engine::Random::Range(2.0f, 3.0f))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void Level241::OnWingLeft(const engine::Collider2D* other) {
    if (!IsObjectOf(other, planeWing->gameObject()) || lioraAppeared) return;
    planeWing->Disable();
    lioraAppeared = true;
    if (auto* box = lioraDragger->gameObject()->GetComponent<engine::BoxCollider2D>()) box->setSize({200, 200});
    lioraDragger->Enable();
}

void Level241::OnLioraMet(const engine::Collider2D* other) {
    if (!IsObjectOf(other, dorvin.get()) || !lioraAppeared || over || lioraSaved) return;
    engine::Forget(FloatUp(this), "Level241 rescue");
}

engine::Task<> Level241::FloatUp(engine::Ref<Level241> self) {
    engine::Tweens::Kill(self->dorvinMouth->transform());
    // Both flags are set before the first wait, so another contact during the one-second float is
    // turned away in OnLioraMet.
    self->lioraSaved = true;
    self->over = true;
    engine::Tweens::Kill(self->liora->transform());
    // Also ends a move that Help may still be playing on the dragger.
    engine::Tweens::Kill(self->lioraDragger->transform());
    self->lioraDragger->Disable();
    co_await engine::DOLocalMove(self->liora->transform(), self->lioraFloatUpPos->transform()->localPosition(), 1);
    if (!self) co_return;
    self->Win(1, nullptr);
}

engine::Task<bool> Level241::GetHelp() { return Help(this); }

engine::Task<bool> Level241::Help(engine::Ref<Level241> self) {
    // A second request returns true at once, even while the first is still playing.
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    if (auto* picture = FirstImage(self->planeWing->transform())) picture->raycastTarget = false;
    if (!self->lioraAppeared) {
        self->planeWing->Disable();
        co_await engine::DOMove(self->planeWing->transform(), self->planeWingTargetPos.World(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->lioraSaved) {
        self->lioraDragger->Disable();
        co_await engine::DOMove(self->lioraDragger->transform(), self->dorvinArm->transform()->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
    }
    co_return true;
}

}  // namespace game
