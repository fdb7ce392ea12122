/*
 * Runs a version of the level played by dragging objects straight onto each other in the scene.
 * Opening prepares the draggables, plays the dialogue and then connects two triggers: the one at
 * the sling leads to Merge, the one at Liora to ShootLamp and later to ShootGuy, which wins. Each
 * stage has a flag that is set as it starts, so contacts and Help can both ask for it while it
 * runs once. Update meanwhile keeps the sling attached to Liora's animated hand.
 */
#include "game/levels/Level4/Level4_nonInv.h"

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Face = LioraAnim::AnimFace;

using levels::Sfx;
using levels::ObjectOf;

// Switches dragging and the circle collider together, so a stone that cannot be picked up also
// raises no contacts through that collider. Either component may be absent.
void SetStoneTouchable(const engine::Ref<engine::Transform>& stone, bool on) {
    if (auto* drag = stone->GetComponent<DraggableItem>()) {
        if (on) drag->Enable();
        else drag->Disable();
    }
    if (auto* circle = stone->GetComponent<engine::CircleCollider2D>()) circle->setEnabled(on);
}

}  // namespace

// Besides the scene references this lists the two numbers that tune the hand-held sling. The flags
// and stone2FirstPosition are left out, being set at run time.
void Level4_nonInv::Describe(engine::TypeBuilder<Level4_nonInv>& t) {
    t.Base<LevelBase>()
        .Field("stone1Dragger", &Level4_nonInv::stone1Dragger)
        .Field("slingDragger", &Level4_nonInv::slingDragger)
        .Field("stonedSlingerDragger", &Level4_nonInv::stonedSlingerDragger)
        .Field("box", &Level4_nonInv::box)
        .Field("slingTrigger", &Level4_nonInv::slingTrigger)
        .Field("lioraTrigger", &Level4_nonInv::lioraTrigger)
        .Field("dragParent", &Level4_nonInv::dragParent)
        .Field("liora2", &Level4_nonInv::liora2)
        .Field("stone2", &Level4_nonInv::stone2)
        .Field("stone2Target", &Level4_nonInv::stone2Target)
        .Field("lamp", &Level4_nonInv::lamp)
        .Field("lamp2", &Level4_nonInv::lamp2)
        .Field("stone2Target2", &Level4_nonInv::stone2Target2)
        .Field("stone2Target3", &Level4_nonInv::stone2Target3)
        .Field("guy", &Level4_nonInv::guy)
        .Field("guyFallen", &Level4_nonInv::guyFallen)
        .Field("guySitting", &Level4_nonInv::guySitting)
        .Field("guySitting2", &Level4_nonInv::guySitting2)
        .Field("guyFace1", &Level4_nonInv::guyFace1)
        .Field("guyFace2", &Level4_nonInv::guyFace2)
        .Field("knockEffect", &Level4_nonInv::knockEffect)
        .Field("textLiora", &Level4_nonInv::textLiora)
        .Field("textMob", &Level4_nonInv::textMob)
        .Field("crash", &Level4_nonInv::crash)
        .Field("fall", &Level4_nonInv::fall)
        .Field("tasAtma", &Level4_nonInv::tasAtma)
        .Field("belirme", &Level4_nonInv::belirme)
        .Field("lioraTalking", &Level4_nonInv::lioraTalking)
        .Field("move", &Level4_nonInv::move)
        .Field("Kesmoshocked", &Level4_nonInv::Kesmoshocked)
        .Field("slingOnHand", &Level4_nonInv::slingOnHand)
        .Field("lioraPivotPoint", &Level4_nonInv::lioraPivotPoint)
        .Field("pivot2", &Level4_nonInv::pivot2)
        .Field("lioraHandRefMultiplier", &Level4_nonInv::lioraHandRefMultiplier)
        .Field("handDefaultDistance", &Level4_nonInv::handDefaultDistance);
}
ENGINE_REGISTER_COMPONENT(Level4_nonInv);

// Fits the hand offset to the size of the figure in the scene. With a multiplier of 1, a default
// distance of 2 and pivots 3 apart, the multiplier becomes 1.5. A default of zero skips the
// division and leaves the value alone.
void Level4_nonInv::Awake() {
    if (pivot2 && lioraPivotPoint && handDefaultDistance != 0)
        lioraHandRefMultiplier *= engine::Vector3::Distance(pivot2->position(), lioraPivotPoint->position()) / handDefaultDistance;
}

// Places the sling at the pivot plus the scaled hand offset on every frame. A pivot at (3, 0, 0),
// a hand at (0.5, 1, 0) and a multiplier of 2 give (4, 2, 0). It does nothing while the rig or its
// left hand is absent.
void Level4_nonInv::Update() {
    LioraAnim* rig = LioraAnim::instance();
    if (!slingOnHand || !lioraPivotPoint || !rig || !rig->leftHand) return;
    slingOnHand->setPosition(lioraPivotPoint->position() + rig->GetLeftHandLocalPosition() * lioraHandRefMultiplier);
}

// The dragged item draws above the scene on the drag layer while it is held.
void Level4_nonInv::SetDraggingParent(const engine::Ref<DraggableItem>& dragger) {
    engine::Ref<Level4_nonInv> self(this);
    levels::ReparentWhileDragged(dragger, [self] { return self ? self->dragParent.tryGet() : nullptr; });
}

void Level4_nonInv::Start() { engine::Forget(Opening(this), "Level4_nonInv opening"); }

// Sets up dragging first and the triggers last, so items can be moved during the dialogue but
// dropping them on a target has no effect until it is over.
engine::Task<> Level4_nonInv::Opening(engine::Ref<Level4_nonInv> self) {
    // Recorded before anything moves the stone; ShootGuy uses it to load the stone again for the
    // second shot.
    self->stone2FirstPosition = self->stone2->localPosition();
    engine::Ref<DraggableItem> stoneDrag(self->stone2->GetComponent<DraggableItem>());
    for (const auto& d : {self->stone1Dragger, self->slingDragger, self->box, self->stonedSlingerDragger, stoneDrag})
        self->SetDraggingParent(d);
    self->slingOnHand->gameObject()->SetActive(false);

    for (const auto& d : {self->stone1Dragger, self->slingDragger, self->stonedSlingerDragger, self->box, stoneDrag})
        if (d) d->PlayPickupOnDragStart();
    self->stone1Dragger->PlayYerlestirmeOnDragRelease();
    self->box->PlayYerlestirmeOnDragRelease();
    // The clip is copied out so the listeners do not depend on the level still being there.
    engine::AudioClip moveClip = self->move;
    for (const auto& d : {self->slingDragger, self->stonedSlingerDragger})
        d->DragEndedEvent.AddListener([moveClip] { Sfx(moveClip); });

    co_await self->textMob->Play();
    LioraAnim::PlayFace_(Face::konusma);
    Sfx(self->lioraTalking);
    co_await self->textLiora->Play();
    LioraAnim::PlayFace_(Face::normal);
    if (!self) co_return;

    self->slingTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSlingTrigger(other);
    });
    self->lioraTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnLioraTrigger(other);
    });
    // Last on purpose: Help waits for this flag and counts on the trigger handlers being
    // connected.
    self->isOpeningOver_ = true;
}

// Only the first stone counts, and only once; the sling or the box touching this trigger is
// ignored.
void Level4_nonInv::OnSlingTrigger(engine::Collider2D* other) {
    if (!other || other->gameObject() != stone1Dragger->gameObject() || isSlinger1Merged_) return;
    Merge();
}

// Turns the stone and the sling into the loaded sling. Both are locked against dragging, the stone
// shrinks away in 0.4 s while sliding to the sling, and when the sling has shrunk after 0.5 s the
// loaded one appears in its place.
void Level4_nonInv::Merge() {
    Sfx(belirme);
    isSlinger1Merged_ = true;
    // Stops a move still running on the stone, which would otherwise pull against the new one
    // towards the sling.
    engine::Tweens::Kill(stone1Dragger->transform());
    slingDragger->Disable();
    stone1Dragger->Disable();
    engine::Vector3 slingAt = slingDragger->transform()->position();
    engine::DOScale(stone1Dragger->transform(), 0.f, 0.4f).SetEase(engine::Ease::InBack);
    engine::DOMove(stone1Dragger->transform(), slingAt, 0.5f);
    engine::Ref<Level4_nonInv> self(this);
    engine::DOScale(slingDragger->transform(), 0.f, 0.5f).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (!self) return;
        self->stonedSlingerDragger->transform()->setPosition(self->slingDragger->transform()->position());
        self->stonedSlingerDragger->gameObject()->SetActive(true);
        self->stone1Dragger->gameObject()->SetActive(false);
        self->slingDragger->gameObject()->SetActive(false);
    });
}

// One trigger serves both shots and tells them apart by the object that touches it. The second
// stone counts only after the lamp is down, because it also moves about the scene during the first
// shot.
void Level4_nonInv::OnLioraTrigger(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (go == stonedSlingerDragger->gameObject() && !isSlingerInLiora_) {
        isSlingerInLiora_ = true;  // before the first await: a second contact acts once
        engine::Forget(ShootLamp(this), "Level4_nonInv first shot");
    } else if (go == stone2->gameObject() && isLampDown_ && !isStone2InLiora_ && !over) {
        isStone2InLiora_ = true;
        engine::Forget(ShootGuy(this), "Level4_nonInv second shot");
    }
}

// First shot, about four seconds: 1 s of aiming, 1 s of flight, 1 s for the lamp to fall and 1 s
// before the man starts to panic. The stone is left in the scene for the player to use again.
engine::Task<> Level4_nonInv::ShootLamp(engine::Ref<Level4_nonInv> self) {
    AudioManager::PlayYerlestirme();
    engine::Tweens::Kill(self->stonedSlingerDragger->transform());
    self->textLiora->gameObject()->SetActive(false);
    self->stonedSlingerDragger->gameObject()->SetActive(false);
    // The trigger sits on Liora's normal figure, so that object is swapped out for the aiming pose
    // and brought back after the shot.
    ExtensionMethods::ReplaceWith(self->lioraTrigger->gameObject(), ObjectOf(self->liora2));

    co_await engine::Delay(1000);
    if (!self) co_return;
    self->stone2->gameObject()->SetActive(true);
    Sfx(self->tasAtma);
    co_await engine::DOMove(self->stone2, self->stone2Target->position(), 1);
    if (!self) co_return;

    ExtensionMethods::ReplaceWith(ObjectOf(self->liora2), self->lioraTrigger->gameObject());
    self->slingOnHand->gameObject()->SetActive(true);
    Sfx(self->fall);
    // Moves the stone out to the drag layer before it drops; ShootGuy later puts it back under
    // liora2.
    self->stone2->SetParent(self->dragParent.get());
    // Falls alongside the lamp for the same second. InCirc starts slowly and speeds up, like
    // something dropping. Only the lamp is awaited.
    engine::DOMove(self->stone2, self->stone2Target2->position(), 1).SetEase(engine::Ease::InCirc);
    co_await engine::DOMove(self->lamp, self->lamp2->position(), 1);
    if (!self) co_return;

    self->lamp->gameObject()->SetActive(false);
    Sfx(self->crash);
    ExtensionMethods::ReplaceWith(self->guySitting, self->guySitting2);
    ExtensionMethods::ReplaceWith(self->guyFace1, self->guyFace2);
    co_await engine::Delay(1000);
    if (!self) co_return;

    Sfx(self->Kesmoshocked);
    self->StartCoroutine(self->GuyPanic());
    // Set before the stone becomes touchable, since OnLioraTrigger turns the stone away while this
    // is false.
    self->isLampDown_ = true;
    SetStoneTouchable(self->stone2, true);
}

// Second shot with the same stone. It is locked, put back at its loading spot under the aiming
// pose, shot after a second, and the level is won when it arrives one second later.
engine::Task<> Level4_nonInv::ShootGuy(engine::Ref<Level4_nonInv> self) {
    // Ends a move by the help or by a drop before the stone is placed by hand.
    engine::Tweens::Kill(self->stone2.get());
    AudioManager::PlayYerlestirme();
    SetStoneTouchable(self->stone2, false);
    self->stone2->SetParent(self->liora2.get(), false);
    // The saved position is local, so it is applied after the change of parent.
    self->stone2->setLocalPosition(self->stone2FirstPosition);
    ExtensionMethods::ReplaceWith(self->lioraTrigger->gameObject(), ObjectOf(self->liora2));
    self->slingOnHand->gameObject()->SetActive(false);

    co_await engine::Delay(1000);
    if (!self) co_return;
    Sfx(self->tasAtma);
    co_await engine::DOMove(self->stone2, self->stone2Target3->position(), 1);
    if (!self) co_return;

    Sfx(self->crash);
    engine::DOScale(self->knockEffect->transform(), engine::Vector3(3, 3, 3), 0.25f).SetEase(engine::Ease::OutBack);
    // The delayed action holds the effect itself, so hiding it does not rely on the level object.
    engine::Ref<engine::GameObject> flash = self->knockEffect;
    ExtensionMethods::WaitAndDo(self.get(), 0.5f, [flash] {
        if (flash) flash->SetActive(false);
    });
    ExtensionMethods::ReplaceWith(ObjectOf(self->liora2), self->lioraTrigger->gameObject());
    self->slingOnHand->gameObject()->SetActive(true);
    self->stone2->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(self->guy, self->guyFallen);
    // The panic turn may be halfway through its scale tween when the man is replaced.
    engine::Tweens::Kill(self->guy->transform());
    // Set before Win, so a late contact or help call cannot start another shot.
    self->over = true;
    self->Win(1, nullptr);
}

// Turns the man round, waits between 0.5 and 3 seconds and starts itself again. As each run
// negates the current x scale, he alternates: 1, then -1, then 1.
engine::Routine Level4_nonInv::GuyPanic() {
    engine::Transform* t = guy->transform();
    engine::Vector3 s = t->localScale();
    co_await engine::DOScaleX(t, -s.x, 0.25f).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 3.f));
    StartCoroutine(GuyPanic());
}

// Gives the spot the help should drop items on: the trigger's position moved by its box offset. At
// (2, 1) with an offset of (0.5, -1) that is (2.5, 0); without a box collider it is the plain
// position.
engine::Vector3 Level4_nonInv::LioraDropPoint() const {
    engine::Vector3 p = lioraTrigger->transform()->position();
    if (auto* boxCollider = lioraTrigger->GetComponent<engine::BoxCollider2D>()) {
        p.x += boxCollider->offset().x;
        p.y += boxCollider->offset().y;
    }
    return p;
}

engine::Task<bool> Level4_nonInv::GetHelp() { return Help(this); }

// Contacts only count once the opening has subscribed the handlers, and a drop onto a target the
// item already overlaps raises no new contact: the help waits for the opening and, when its
// move raised no contact, runs the handler's steps itself.
engine::Task<bool> Level4_nonInv::Help(engine::Ref<Level4_nonInv> self) {
    while (!self->isOpeningOver_) co_await engine::Delay(250);
    if (!self->isSlinger1Merged_) {
        Sfx(self->move);
        co_await engine::DOMove(self->stone1Dragger->transform(), self->slingTrigger->transform()->position(), 1);
        if (!self) co_return false;
        // The move normally touches the trigger and has merged already; this covers the case where
        // it did not.
        if (!self->isSlinger1Merged_) self->Merge();
        // Outlasts the half second of shrinking, so the loaded sling is active and in place before
        // the next step moves it.
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->isSlingerInLiora_) {
        Sfx(self->move);
        co_await engine::DOMove(self->stonedSlingerDragger->transform(), self->LioraDropPoint(), 1);
        if (!self) co_return false;
        if (!self->isSlingerInLiora_) {
            self->isSlingerInLiora_ = true;
            engine::Forget(ShootLamp(self), "Level4_nonInv first shot");
        }
        // About as long as the first shot takes; the poll on isLampDown_ below makes up any
        // difference.
        co_await engine::Delay(4000);
        if (!self) co_return false;
    }
    // The second shot is already under way and ends the level by itself, so the help has nothing
    // to add.
    if (self->isStone2InLiora_) co_return false;
    while (!self->isLampDown_) co_await engine::Delay(250);
    Sfx(self->move);
    co_await engine::DOMove(self->stone2, self->LioraDropPoint(), 1);
    if (!self) co_return false;
    if (!self->isStone2InLiora_ && !self->over) {
        self->isStone2InLiora_ = true;
        engine::Forget(ShootGuy(self), "Level4_nonInv second shot");
    }
    // Matches the second of aiming and the second of flight in ShootGuy, so the help finishes at
    // about the moment of the win.
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
