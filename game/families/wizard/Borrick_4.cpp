/*
 * Runs a level as a chain of steps, each unlocked by a flag that the step before sets once its
 * animation is through: bucketOk lets the handle work, bucketWithWaterOK lets the tree take water,
 * and treeGrownOK lets a shake drop the apples. Start hooks the handlers to triggers, collisions,
 * the handle and the shake detector. Two endings compete, OnHead and the delayed
 * BackingOverCondition; the first to finish sets over, which shuts out the other. Help walks the
 * same chain and skips steps whose flags are already set.
 */
#include "game/families/wizard/Borrick_4.h"

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardSeries.h"

namespace game {

using levels::Sfx;

namespace {

bool IsApple(const engine::Collision2D& c) { return c.gameObject && c.gameObject->name() == "Apple"; }

}  // namespace

void Borrick_4::Describe(engine::TypeBuilder<Borrick_4>& t) {
    t.Base<LevelBase>()
        .Field("dragParent", &Borrick_4::dragParent)
        .Field("ropeTight", &Borrick_4::ropeTight)
        .Field("ropeLoose", &Borrick_4::ropeLoose)
        .Field("wellBottom", &Borrick_4::wellBottom)
        .Field("fullBucketPos", &Borrick_4::fullBucketPos)
        .Field("bucketParent", &Borrick_4::bucketParent)
        .Field("emptyBucketInWell", &Borrick_4::emptyBucketInWell)
        .Field("emptyBucket", &Borrick_4::emptyBucket)
        .Field("fullBucket", &Borrick_4::fullBucket)
        .Field("bucketInWell", &Borrick_4::bucketInWell)
        .Field("sleepingFace", &Borrick_4::sleepingFace)
        .Field("awakenFace", &Borrick_4::awakenFace)
        .Field("sleepEffect", &Borrick_4::sleepEffect)
        .Field("well", &Borrick_4::well)
        .Field("treeTrigger", &Borrick_4::treeTrigger)
        .Field("borrickHead", &Borrick_4::borrickHead)
        .Field("ground", &Borrick_4::ground)
        .Field("tree", &Borrick_4::tree)
        .Field("wellHandle", &Borrick_4::wellHandle)
        .Field("apples", &Borrick_4::apples)
        .Field("accelerometer", &Borrick_4::accelerometer)
        .Field("crank", &Borrick_4::crank)
        .Field("pop", &Borrick_4::pop)
        .Field("swish", &Borrick_4::swish)
        .Field("longUp", &Borrick_4::longUp)
        .Field("borrickHa", &Borrick_4::borrickHa);
}
ENGINE_REGISTER_COMPONENT(Borrick_4);

void Borrick_4::Start() {
    wizard::DragToFront(emptyBucket, bucketParent);
    wizard::DragToFront(fullBucket, dragParent);
    engine::Ref<Borrick_4> self(this);
    well->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnWell(other);
    });
    wellHandle->onPress.AddListener([self] {
        if (self) self->OnCrank();
    });
    treeTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnTree(other);
    });
    borrickHead->OnCollisionEnter2d.AddListener([self](const engine::Collision2D& c) {
        if (self) self->OnHead(c);
    });
    ground->OnCollisionEnter2d.AddListener([self](const engine::Collision2D& c) {
        if (self) self->OnGround(c);
    });
    // The detector outlives the scene: the listener goes with the level.
    shakeSource_ = accelerometer ? accelerometer : engine::Ref<Accelerometer>(Accelerometer::Instance());
    // Both the detector and the listener's id are kept, because OnDestroy needs the same pair to
    // remove it. The id starts at -1, so nothing is removed if Start never ran.
    shakeListener_ = shakeSource_->OnShake.AddListener([self] {
        if (self) self->FreeApples();
    });
}

void Borrick_4::OnDestroy() {
    if (shakeSource_ && shakeListener_ >= 0) shakeSource_->OnShake.RemoveListener(shakeListener_);
}

// Turns the handle by 360 degrees a second while DrawWater has one of the two flags set; a frame
// of 0.02 seconds gives 7.2 degrees. Going down takes two seconds of tweens and so about two
// turns, coming up one second and one turn back.
void Borrick_4::Update() {
    float turn = 0;
    if (handleTurning) turn = -360;
    else if (handleTurningBack) turn = 360;
    if (turn == 0) return;
    engine::Transform* handle = wellHandle->transform();
    engine::Vector3 e = handle->localEulerAngles();
    handle->setLocalEulerAngles(engine::Vector3(e.x, e.y, e.z + turn * engine::Time::deltaTime()));
}

void Borrick_4::OnWell(engine::Collider2D* other) {
    if (!other || other->gameObject() != emptyBucket->gameObject() || bucketOk) return;
    emptyBucket->setEnabled(false);
    well->setEnabled(false);
    engine::Ref<Borrick_4> self(this);
    // The bucket ends exactly where bucketInWell stands, so the swap on arrival does not show as a
    // jump. bucketOk is set only then, and until that moment OnCrank ignores the handle.
    engine::DOMove(emptyBucket->transform(), bucketInWell->transform()->position(), 1).OnComplete([self] {
        if (!self) return;
        Sfx(self->pop);
        self->ropeLoose->SetActive(false);
        ExtensionMethods::ReplaceWith(self->emptyBucket->gameObject(), self->bucketInWell);
        self->bucketOk = true;
    });
}

void Borrick_4::OnCrank() {
    if (!bucketOk) return;
    handleTurning = true;
    crank->Play();
    wellHandle->setEnabled(false);
    StartCoroutine(DrawWater());
}

// Lowers the bucket, raises it and flies the full one to fullBucketPos, four seconds in all. The
// rope tweens use the same one second and linear ease as the bucket, or the two would drift apart.
// With the top at y 200 and the bottom at -100, depth.y is 300, so the rope gains 600 and loses
// 600 again on the way up.
engine::Routine Borrick_4::DrawWater() {
    engine::Transform* bucket = bucketInWell->transform();
    engine::Vector3 top = bucket->position();
    engine::Vector3 depth = top - wellBottom->transform()->position();
    float height = ropeTight->sizeDelta().y;
    engine::DOSizeDeltaY(ropeTight, height + 2 * depth.y, 1).SetEase(engine::Ease::Linear);
    co_await engine::DOMove(bucket, wellBottom->transform()->position(), 1).SetEase(engine::Ease::Linear);
    // The bucket is already at the bottom, so this move only holds it there for one second while
    // the handle keeps turning.
    co_await engine::DOMove(bucket, wellBottom->transform()->position(), 1).SetEase(engine::Ease::Linear);
    fullBucket->gameObject()->SetActive(true);
    handleTurning = false;
    handleTurningBack = true;
    engine::DOSizeDeltaY(ropeTight, ropeTight->sizeDelta().y - 2 * depth.y, 1).SetEase(engine::Ease::Linear);
    co_await engine::DOMove(bucket, top, 1).SetEase(engine::Ease::Linear);
    handleTurningBack = false;
    crank->Stop();
    emptyBucketInWell->SetActive(false);
    fullBucket->setEnabled(false);
    Sfx(swish);
    engine::Transform* full = fullBucket->transform();
    engine::Vector3 from = full->position();
    engine::Vector3 to = fullBucketPos->transform()->position();
    // Built before the await: g++ 12 cannot keep a braced list across a suspension.
    std::vector<engine::Vector3> path{from + engine::Vector3(0, 300, 0), to + engine::Vector3(0, 300, 0), to};
    co_await engine::DOPath(full, std::move(path), 1, engine::PathType::CubicBezier, engine::PathMode::Full3D, 10);
    fullBucket->setEnabled(true);
    // Has to come after the flight, so that the spot taken as the bucket's first position is the
    // one where it landed.
    fullBucket->SetFirstPositionData();
    bucketWithWaterOK = true;
}

void Borrick_4::OnTree(engine::Collider2D* other) {
    if (!other || other->gameObject() != fullBucket->gameObject() || !bucketWithWaterOK || treeGrownOK) return;
    fullBucket->setEnabled(false);
    engine::Transform* bucket = fullBucket->transform();
    engine::Ref<Borrick_4> self(this);
    // The tilt takes one second; the return has to wait for it, as both rotate the same transform.
    engine::DORotate(bucket, engine::Vector3(0, 0, 120), 1).OnComplete([self] {
        if (!self) return;
        engine::Transform* b = self->fullBucket->transform();
        engine::DOMove(b, self->fullBucketPos->transform()->position(), 1);
        engine::DORotate(b, engine::Vector3(0, 0, 0), 0.5f);
    });
    Sfx(longUp);
    engine::DOSizeDeltaY(tree, tree->sizeDelta().y * 2, 3);
    // Matches the three seconds of the growth tween above, so apples appear on a fully grown tree.
    // A tree 200 high has reached 400 by then.
    ExtensionMethods::WaitAndDo(self, 3, [self] {
        if (!self) return;
        self->treeGrownOK = true;
        self->StartCoroutine(self->EnableApples());
    });
}

engine::Routine Borrick_4::EnableApples() {
    for (auto& apple : apples) {
        // The wait comes before each apple, so they pop up one by one: the first after 0.15
        // seconds, the fourth after 0.6.
        co_await engine::WaitForSeconds(0.15f);
        apple->gameObject()->SetActive(true);
        Sfx(pop);
    }
}

// Called by a shake and by Help. The answer is true just for the call that starts the fall;
// treeShakenOK is set before the coroutine starts, so further shakes change nothing.
bool Borrick_4::FreeApples() {
    if (!treeGrownOK || treeShakenOK) return false;
    treeShakenOK = true;
    StartCoroutine(LetApplesGo());
    return true;
}

engine::Routine Borrick_4::LetApplesGo() {
    for (auto& apple : apples) {
        // Becoming dynamic hands the apple to gravity. The wait follows, so the first falls at
        // once and the fourth 0.6 seconds later.
        apple->setBodyType(engine::RigidbodyType2D::Dynamic);
        co_await engine::WaitForSeconds(0.2f);
    }
}

void Borrick_4::OnHead(const engine::Collision2D& collision) {
    if (!IsApple(collision) || over) return;
    sleepEffect->SetActive(false);
    Sfx(borrickHa);
    ExtensionMethods::ReplaceWith(sleepingFace, awakenFace);
    Win(3, nullptr);
    over = true;
}

void Borrick_4::OnGround(const engine::Collision2D& collision) {
    if (IsApple(collision)) StartCoroutine(BackingOverCondition());
}

// Each apple that hits the ground starts its own countdown. If one lands at second 2 and another
// hits his head at second 5, OnHead wins with 3, and the countdown ending at second 10 finds over
// set and does nothing.
engine::Routine Borrick_4::BackingOverCondition() {
    co_await engine::WaitForSeconds(8);
    if (over) co_return;
    sleepEffect->SetActive(false);
    ExtensionMethods::ReplaceWith(sleepingFace, awakenFace);
    Win(1, nullptr);
    over = true;
}

engine::Task<bool> Borrick_4::GetHelp() { return Help(this); }

engine::Task<bool> Borrick_4::Help(engine::Ref<Borrick_4> self) {
    if (!self->bucketOk) {
        self->emptyBucket->DragStartedEvent.Invoke();
        co_await wizard::HelpMove(self->emptyBucket, self->well->transform()->position());
        co_await engine::Delay(1000);
    }
    if (self && !self->bucketWithWaterOK) {
        self->wellHandle->onPress.Invoke();
        // DrawWater needs four seconds before it sets bucketWithWaterOK; a bucket reaching the
        // tree earlier would be ignored by OnTree.
        co_await engine::Delay(5000);
    }
    if (self && !self->treeGrownOK) {
        self->fullBucket->DragStartedEvent.Invoke();
        co_await wizard::HelpMove(self->fullBucket, self->treeTrigger->transform()->position());
        // The tree needs three seconds to set treeGrownOK, and without it FreeApples below would
        // return false.
        co_await engine::Delay(4000);
    }
    if (self && !self->treeShakenOK) self->FreeApples();
    co_return true;
}

}  // namespace game
