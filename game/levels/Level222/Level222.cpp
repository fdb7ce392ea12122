/*
 * Takes the bottle through its stages: uncorked, emptied at the canteen, filled at the sea, handed
 * to Kenzo. Each stage has a flag that the next trigger handler checks, so contacts out of order
 * do nothing. The handlers take the bottle from the player by disabling it, animate it, then raise
 * its drag-ended event to send it home and enable it again. Help moves the bottle onto the same
 * triggers and watches its enabled state to know when a stage is done. The flag over, set when
 * Kenzo gets the bottle, shuts out everything that follows.
 */
#include "game/levels/Level222/Level222.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level222::Describe(engine::TypeBuilder<Level222>& t) {
    t.Base<LevelBase>()
        .Field("bats", &Level222::bats)
        .Field("canteen", &Level222::canteen)
        .Field("kenzo", &Level222::kenzo)
        .Field("sea", &Level222::sea)
        .Field("bottle", &Level222::bottle)
        .Field("fullBottle", &Level222::fullBottle)
        .Field("emptyBottle", &Level222::emptyBottle)
        .Field("emptyWP", &Level222::emptyWP)
        .Field("kenzoNormalArm", &Level222::kenzoNormalArm)
        .Field("kenzoHoldingArm", &Level222::kenzoHoldingArm)
        .Field("waterPouring", &Level222::waterPouring)
        .Field("fillerMask", &Level222::fillerMask)
        .Field("kenzosBottle", &Level222::kenzosBottle)
        .Field("bottleCap", &Level222::bottleCap)
        .Field("topDonme", &Level222::topDonme)
        .Field("bottleOpen", &Level222::bottleOpen)
        .Field("pickUp", &Level222::pickUp)
        .Field("belirme", &Level222::belirme)
        .Field("pourPotion", &Level222::pourPotion)
        .Field("bulutAppear", &Level222::bulutAppear)
        .Field("releaseYerlestirme", &Level222::releaseYerlestirme)
        .Field("blip", &Level222::blip);
}
ENGINE_REGISTER_COMPONENT(Level222);

void Level222::Start() {
    engine::Ref<Level222> self(this);
    // The home place is noted before anything moves the bottle; both DragEnded and SeaReached
    // bring it back there.
    firstBottlePos_ = CanvasPlace::Of(bottle->transform());
    batSoundCor_ = StartCoroutine(BatSound(self, 0, false));
    bottleCap->onPress.AddListener([self] {
        if (self) self->PopCork();
    });
    canteen->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(CanteenReached(self, engine::Ref<engine::Collider2D>(other)), "Level222 canteen");
    });
    sea->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(SeaReached(self, engine::Ref<engine::Collider2D>(other)), "Level222 sea");
    });
    kenzo->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(KenzoReached(self, engine::Ref<engine::Collider2D>(other)), "Level222 kenzo");
    });
    // Parent and sibling index are also kept from before the first lift, because LiftBottle
    // changes both and DragEnded has to restore them.
    tempparent_ = engine::Ref<engine::Transform>(bottle->transform()->parent());
    tempIndex_ = bottle->transform()->GetSiblingIndex();
    bottle->DragStartedEvent.AddListener([self] {
        if (!self || self->over) return;
        Sfx(self->pickUp);
        self->LiftBottle();
    });
    // The handlers below raise this event too, so the way home is the same after a drag and after
    // an animation.
    bottle->DragEndedEvent.AddListener([self] {
        if (self && !self->over) engine::Forget(DragEnded(self), "Level222 bottle home");
    });
}

// Kenzo's holding arm swings while it is shown.
void Level222::Update() {
    if (!kenzoHoldingArm || !kenzoHoldingArm->activeSelf()) return;
    // The timer runs back and forth between about -0.25 and 0.25, turning on the first frame past
    // a limit.
    if (timer_ > 0.25f) direction_ = -1;
    else if (timer_ < -0.25f) direction_ = 1;
    timer_ += engine::Time::deltaTime() * direction_;
    // The angle is the timer times 80, so the arm swings about 20 degrees to each side: 0.25 * 4 *
    // 20 = 20.
    kenzoHoldingArm->transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, timer_ * 4 * 20));
}

void Level222::OnDisable() {
    // BatSound stores each new link of its chain in this handle, so stopping it ends the sound
    // that is playing its turn now.
    if (batSoundCor_) StopCoroutine(batSoundCor_);
}

bool Level222::IsBottle(const engine::Collider2D* other) const {
    return other && bottle && other->gameObject() == bottle->gameObject();
}

float Level222::BottleHeight() const {
    auto* rect = bottle->gameObject()->rectTransform();
    // Without a rect the height is 0, and the moves that raise the bottle by it go nowhere.
    return rect ? rect->rect().height : 0;
}

void Level222::SetPicture(const engine::Sprite& sprite) {
    if (auto* picture = bottle->gameObject()->GetComponent<engine::Image>()) picture->sprite = sprite;
}

// Up one level of the hierarchy, drawn on top there.
void Level222::LiftBottle() {
    engine::Transform* t = bottle->transform();
    engine::Transform* parent = t->parent();
    // At the top of the hierarchy there is nothing to climb to, and the bottle keeps its parent
    // and order. Otherwise each call goes one level further up, until DragEnded puts the bottle
    // back.
    if (!parent || !parent->parent()) return;
    t->SetParent(parent->parent(), true);
    t->SetAsLastSibling();
}

void Level222::PopCork() {
    // The cork pops once; later presses, from the player or the help, change nothing.
    if (over || bottleOpened_) return;
    Sfx(bottleOpen);
    bottleOpened_ = true;
    bottleCap->setEnabled(false);
    if (auto* body = bottleCap->gameObject()->GetComponentInChildren<engine::Rigidbody2D>(true)) {
        body->setIsKinematic(false);
        // The negative x and positive y throw the cork up and to the left.
        body->AddForce({-200, 200}, engine::ForceMode2D::Impulse);
    }
    if (bottleCap->transform()->childCount() > 0)
        engine::DOLocalRotate(bottleCap->transform()->GetChild(0), {0, 0, 359}, 1, engine::RotateMode::LocalAxisAdd);
}

engine::Task<> Level222::DragEnded(engine::Ref<Level222> self) {
    // The bottle glides home first and goes back under its old parent afterwards, so it stays
    // drawn on top along the way. The home place is asked for anew each time as a world position.
    co_await engine::DOMove(self->bottle->transform(), self->firstBottlePos_.World(), 1);
    if (!self || !self->tempparent_) co_return;
    self->bottle->transform()->SetParent(self->tempparent_.get(), true);
    self->bottle->transform()->SetSiblingIndex(self->tempIndex_);
}

engine::Task<> Level222::CanteenReached(engine::Ref<Level222> self, engine::Ref<engine::Collider2D> other) {
    // A corked bottle cannot be emptied, and one that is already empty is not poured again.
    if (self->over || !self->bottleOpened_) co_return;
    if (!other || !self->IsBottle(other.get()) || self->bottleEmpty_) co_return;
    DraggableItem* item = self->bottle.get();
    engine::Transform* t = item->transform();
    item->setEnabled(false);
    // The bottle is taken out of the player's hand, and a tween still moving it, such as the glide
    // home or the help's move, is killed so that it does not pull against the ones below.
    item->dragging = false;
    engine::Tweens::Kill(t);
    Sfx(self->belirme);
    co_await engine::DOMove(t, t->position() + engine::Vector3{0, self->BottleHeight(), 0}, 0.25f);
    if (!self) co_return;
    co_await engine::DOMove(t, self->emptyWP->transform()->position(), 0.2f);
    if (!self) co_return;
    co_await engine::DORotate(t, {0, 0, 130}, 1);
    if (!self) co_return;
    self->waterPouring->SetActive(true);
    Sfx(self->pourPotion);
    co_await engine::Delay(1000);
    if (!self) co_return;
    self->waterPouring->SetActive(false);
    // The picture changes only after the water has stopped, while the bottle is still tilted.
    self->SetPicture(self->emptyBottle);
    item->ResetPosition();
    co_await engine::DORotate(t, {0, 0, 0}, 1);
    if (!self) co_return;
    // Starts DragEnded through the listener, which moves the bottle home and restores its parent.
    item->DragEndedEvent.Invoke();
    item->setEnabled(true);
    // Set with no wait after enabling the bottle, so Help never sees it usable but not yet marked
    // as empty.
    self->bottleEmpty_ = true;
}

engine::Task<> Level222::SeaReached(engine::Ref<Level222> self, engine::Ref<engine::Collider2D> other) {
    if (self->over || !other || !self->IsBottle(other.get())) co_return;
    // Only an emptied bottle is filled, and only once.
    if (!self->bottleEmpty_ || self->bottleFilledWithSeaWater_) co_return;
    DraggableItem* item = self->bottle.get();
    engine::Transform* t = item->transform();
    // Set before the first wait, so a second contact during the dip returns at the check above. It
    // is therefore true before the filling is finished, and Help waits for the bottle to be
    // enabled as well.
    self->bottleFilledWithSeaWater_ = true;
    item->setEnabled(false);
    item->dragging = false;
    // Not switched back on: from here this method's own moves bring the bottle home.
    item->autoResetPosOnRelease = false;
    engine::Tweens::Kill(t);
    // Read once, so the bottle comes back to the same spot after it has dipped and risen.
    const engine::Vector3 seaAt = self->sea->transform()->position();
    co_await engine::DOMove(t, seaAt, 0.5f);
    if (!self) co_return;
    Sfx(self->bulutAppear);
    co_await engine::DORotate(t, {0, 0, 130}, 1);
    if (!self) co_return;
    self->fillerMask->SetActive(true);
    co_await engine::DOMove(t, t->position() - engine::Vector3{0, 50, 0}, 0.5f);
    if (!self) co_return;
    co_await engine::Delay(1000);
    if (!self) co_return;
    // Not awaited: the bottle turns upright while it rises and already shows its full picture.
    engine::DORotate(t, {0, 0, 0}, 1);
    self->SetPicture(self->fullBottle);
    Sfx(self->belirme);
    co_await engine::DOMove(t, t->position() + engine::Vector3{0, self->BottleHeight(), 0}, 0.25f);
    if (!self) co_return;
    co_await engine::DOMove(t, seaAt, 0.2f);
    if (!self) co_return;
    co_await engine::Delay(1000);
    if (!self) co_return;
    self->fillerMask->SetActive(false);
    co_await engine::DOMove(t, self->firstBottlePos_.World(), 1);
    if (!self) co_return;
    Sfx(self->releaseYerlestirme);
    // The bottle is already at its home place, so what DragEnded adds here is mainly its old
    // parent and drawing order.
    item->DragEndedEvent.Invoke();
    item->setEnabled(true);
}

// Kenzo turns to face the other way: only his x flips, his height and depth stay.
engine::Task<> Level222::KenzoReached(engine::Ref<Level222> self, engine::Ref<engine::Collider2D> other) {
    if (self->over || !other || !self->IsBottle(other.get()) || !self->bottleFilledWithSeaWater_) co_return;
    // Set before the waits, so no other contact, drag or cork press acts while the ending plays.
    self->over = true;
    self->bottle->gameObject()->SetActive(false);
    self->kenzoNormalArm->SetActive(false);
    self->kenzoHoldingArm->SetActive(true);
    Sfx(self->releaseYerlestirme);
    // The flag is static and so shared by all the bats; each one is then given the bottle in
    // Kenzo's hand as its target.
    Level222Bat::follow = true;
    for (const auto& bat : self->bats) bat->SetTarget(self->kenzosBottle->transform());
    // The looping chain is kept in the same handle, so OnDisable can stop it.
    self->batSoundCor_ = self->StartCoroutine(BatSound(self, 0, true));
    co_await engine::Delay(3000);
    if (!self) co_return;
    engine::Transform* walker = self->kenzo->transform();
    const engine::Vector3 s = walker->localScale();
    walker->setLocalScale({-s.x, s.y, s.z});
    Sfx(self->blip);
    co_await engine::DOMoveX(walker, walker->position().x + 700, 3);
    if (!self) co_return;
    self->Win(nullptr);
}

// Seven wing sounds in a row; with `loop` they go on until the level goes.
engine::Routine Level222::BatSound(engine::Ref<Level222> self, int counter, bool loop) {
    Sfx(self->topDonme);
    co_await engine::WaitForSeconds(self->topDonme.length());
    if (!self) co_return;
    // Counters 0 to 6 play and 6 + 1 = 7 ends the chain. With the loop on, the count runs past 7
    // and has no effect.
    if (counter + 1 == 7 && !loop) co_return;
    self->batSoundCor_ = self->StartCoroutine(BatSound(self, counter + 1, loop));
}

// Goes on from whatever stage the player has reached: with the bottle already emptied, the cork
// and canteen steps are skipped and it heads for the sea.
engine::Task<bool> Level222::GetHelp() { return Help(this); }

engine::Task<bool> Level222::Help(engine::Ref<Level222> self) {
    engine::Transform* t = self->bottle->transform();
    if (!self->bottleOpened_) {
        self->bottleCap->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->bottleEmpty_) {
        self->LiftBottle();
        Sfx(self->pickUp);
        // Moving the bottle onto the canteen is enough: the contact starts CanteenReached, which
        // does the pouring and sets the flag.
        co_await engine::DOMove(t, self->canteen->transform()->position(), 1);
        if (!self) co_return false;
        // Raises the bottle again in case it was put back under its old parent during the move.
        self->LiftBottle();
    }
    // The handlers keep the bottle disabled while they animate it, so this waits until the pouring
    // is over before the flags are read again.
    while (!self->bottle->enabled()) {
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (self->bottleEmpty_ && !self->bottleFilledWithSeaWater_) {
        self->LiftBottle();
        co_await engine::DOMove(t, self->sea->transform()->position(), 1);
        if (!self) co_return false;
        self->LiftBottle();
    }
    // The same wait for the sea: the filled flag alone would let the help go on in the middle of
    // the dip.
    while (!self->bottle->enabled()) {
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    // Tested afresh, as the filling may have happened only just now. The contact with Kenzo then
    // ends the level through KenzoReached.
    if (self->bottleFilledWithSeaWater_) {
        self->LiftBottle();
        co_await engine::DOMove(t, self->kenzosBottle->transform()->position(), 1);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
