/*
 * Start sets three loops going, the headphone shake, the door shake and the music, each of which
 * starts its own next round. Player input moves the level through a chain of flags: HeadLeft sets
 * headPhonesPicked_ and, after a walk of several seconds, vuraTriedDoor_; DrawerPressed needs the
 * first flag and VuraReached the second. The loops read the same flags to change or stop. Help
 * walks the same chain by raising the items' own events and moving them, skipping steps already
 * done.
 */
#include "game/levels/Level224/Level224.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level224::Describe(engine::TypeBuilder<Level224>& t) {
    t.Base<LevelBase>()
        .Field("headphonesDrag", &Level224::headphonesDrag)
        .Field("key", &Level224::key)
        .Field("headPhones", &Level224::headPhones)
        .Field("vurasHead", &Level224::vurasHead)
        .Field("vuraTrigger", &Level224::vuraTrigger)
        .Field("headphoneWhole", &Level224::headphoneWhole)
        .Field("headPhonesPartial", &Level224::headPhonesPartial)
        .Field("doorOpened", &Level224::doorOpened)
        .Field("doorClosed", &Level224::doorClosed)
        .Field("vuraMusicFace", &Level224::vuraMusicFace)
        .Field("vuraEyesOpenedFace", &Level224::vuraEyesOpenedFace)
        .Field("openedDrawer", &Level224::openedDrawer)
        .Field("vura", &Level224::vura)
        .Field("vuraDoorPosition", &Level224::vuraDoorPosition)
        .Field("VuraDoorPosition2", &Level224::VuraDoorPosition2)
        .Field("vurasArm", &Level224::vurasArm)
        .Field("doorArm", &Level224::doorArm)
        .Field("knockIcon", &Level224::knockIcon)
        .Field("drawerButton", &Level224::drawerButton)
        .Field("notes", &Level224::notes)
        .Field("music", &Level224::music)
        .Field("kapiyiZorlama", &Level224::kapiyiZorlama)
        .Field("openDrawer", &Level224::openDrawer)
        .Field("kapiyiAcmaSesi", &Level224::kapiyiAcmaSesi)
        .Field("pardonMe", &Level224::pardonMe)
        .Field("pickUp", &Level224::pickUp)
        .Field("minHeadShake", &Level224::minHeadShake)
        .Field("maxHeadShake", &Level224::maxHeadShake);
}
ENGINE_REGISTER_COMPONENT(Level224);

void Level224::Start() {
    engine::Ref<Level224> self(this);
    // One field serves both items: the headphones go back to this parent only while
    // headPhonesPicked_ is unset, and each key drag overwrites it with the key's own parent.
    tempParent_ = engine::Ref<engine::Transform>(headphonesDrag->transform()->parent());
    HeadphonesShake();
    DoorShake();
    musicCor_ = StartCoroutine(MusicSound(self, 0, false));
    headphonesDrag->DragStartedEvent.AddListener([self] {
        if (!self) return;
        Sfx(self->pickUp);
        // Hung beside the door while dragged, keeping its world position; HeadphonesDragEnded
        // undoes this if the headphones never left the head.
        self->headphonesDrag->transform()->SetParent(self->doorClosed->transform()->parent(), true);
        self->headPhones->sprite = self->headphoneWhole;
    });
    headphonesDrag->DragEndedEvent.AddListener([self] {
        if (self) self->HeadphonesDragEnded();
    });
    key->DragStartedEvent.AddListener([self] {
        if (!self) return;
        Sfx(self->pickUp);
        engine::Transform* t = self->key->transform();
        self->tempParent_ = engine::Ref<engine::Transform>(t->parent());
        // The key moves up one level and to the end of its siblings, so it is drawn over them
        // while dragged. Without a grandparent it stays where it is.
        if (t->parent() && t->parent()->parent()) {
            t->SetParent(t->parent()->parent(), true);
            t->SetAsLastSibling();
        }
    });
    key->DragEndedEvent.AddListener([self] {
        if (self && self->tempParent_) self->key->transform()->SetParent(self->tempParent_.get(), true);
    });
    vurasHead->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(HeadLeft(self, engine::Ref<engine::Collider2D>(other)), "Level224 walk");
    });
    vuraTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->VuraReached(other);
    });
    drawerButton->onPress.AddListener([self] {
        if (self) self->DrawerPressed();
    });
}

// The music ends with the level, whatever the audio manager's scene-change stop does.
void Level224::OnDisable() {
    if (auto* audio = AudioManager::instance()) audio->Stop(music);
}

// The head bobs while the headphones are on; a note rises and the headphones shake, then again.
void Level224::HeadphonesShake() {
    engine::Ref<Level224> self(this);
    if (!headPhonesPicked_) {
        engine::Ref<engine::Transform> head(vurasHead->transform()->parent());
        if (head) {
            // With the default limits of 5 and 15 the head tilts by -15 to -5 degrees. Tilt and
            // return take 0.25 s each, so the bob fits into even the shortest shake of 0.5 s,
            // which starts the next round.
            const float r = engine::Random::Range(-maxHeadShake, -minHeadShake);
            engine::DOLocalRotate(head.get(), {0, 0, r}, 0.25f).OnComplete([head] {
                if (head) engine::DOLocalRotate(head.get(), {0, 0, 0}, 0.25f);
            });
        }
    }
    RiseNote();
    engine::DOShakePosition(headPhones->transform(), engine::Random::Range(0.5f, 1.0f), 10, 10, 90, false, true)
        .OnComplete([self] {
            if (self) self->HeadphonesShake();
        });
}

// The notes work as a pool in which inactive means free. A call launches the first free one and
// does nothing when all are in the air. A flight lasts 2 s and rounds come every 0.5 to 1 s, so up
// to about four notes are up together.
void Level224::RiseNote() {
    for (const auto& note : notes) {
        if (!note || note->activeSelf()) continue;
        note->SetActive(true);
        const engine::Vector3 from = headPhones->transform()->position();
        const float up = static_cast<float>(engine::Random::Range(100, 200));
        const float right = static_cast<float>(engine::Random::Range(-100, 100));
        note->transform()->setPosition(from + engine::Vector3{right, up, 0});
        engine::Ref<engine::GameObject> rising(note);
        // The end height is fixed relative to the headphones, not to the note: with headphones at
        // 400 and an offset of 150, the note appears at 550 and rises to 700.
        engine::DOMoveY(note->transform(), from.y + 300, 2).OnComplete([rising] {
            if (rising) rising->SetActive(false);
        });
        return;
    }
}

// Once the headphones are off, three more knocks are heard; the door shakes until it opens.
void Level224::DoorShake() {
    // The only way out of the loop, tested once per round, so a shake already running when the
    // door opens still plays to its end.
    if (isDoorOpened_) return;
    if (!headPhonesPicked_) {
        // These knocks are not counted; counter_ starts to move only once the headphones are off,
        // and at 3 the door goes on shaking in silence.
        Sfx(kapiyiZorlama);
    } else if (counter_ <= 2) {
        Sfx(kapiyiZorlama);
        ++counter_;
    }
    knockIcon->transform()->setLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 80))});
    knockIcon->SetActive(true);
    engine::Ref<Level224> self(this);
    engine::DOShakePosition(doorClosed->transform(), engine::Random::Range(0.5f, 1.0f), 10, 10, 90, false, true)
        .OnComplete([self] {
            if (!self) return;
            self->knockIcon->SetActive(false);
            self->pauseTimer_ = 0;
            // The tweened value serves only as a clock: it runs from 0 to 1.5 in 1.5 s, and its
            // end starts the next round.
            engine::Tweens::To([self] { return self ? self->pauseTimer_ : 0.0f; },
                               [self](float v) {
                                   if (self) self->pauseTimer_ = v;
                               },
                               1.5f, 1.5f)
                .SetTarget(self.get())
                .OnComplete([self] {
                    if (self) self->DoorShake();
                });
        });
}

// Started with counter 0, the clip plays for counters 0, 1 and 2; after the third play the counter
// reaches 3 and the chain ends.
engine::Routine Level224::MusicSound(engine::Ref<Level224> self, int counter, bool loop) {
    Sfx(self->music);
    co_await engine::WaitForSeconds(self->music.length());
    if (!self) co_return;
    ++counter;
    if (counter == 3 && !loop) co_return;
    // Each repeat is a new coroutine, so the handle is replaced to let HeadLeft stop the one now
    // waiting.
    self->musicCor_ = self->StartCoroutine(MusicSound(self, counter, false));
}

void Level224::HeadphonesDragEnded() {
    if (!headPhonesPicked_) {
        if (tempParent_) headphonesDrag->transform()->SetParent(tempParent_.get(), true);
        headPhones->sprite = headPhonesPartial;
        return;
    }
    auto* body = headphonesDrag->gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // From here physics takes over: a random impulse of up to 200, then a push to the left applied
    // 50 units above the body's position, which makes it spin as well as fly.
    body->setIsKinematic(false);
    body->AddForce(engine::Random::insideUnitCircle() * 200, engine::ForceMode2D::Impulse);
    body->AddForceAtPosition({-150, 0}, body->position() + engine::Vector2{0, 50}, engine::ForceMode2D::Impulse);
}

// Runs when something leaves the head's trigger and goes on only for the headphones. The waits and
// moves add up to about 4.5 s, and the level can be gone after any of them, hence the check each
// time.
engine::Task<> Level224::HeadLeft(engine::Ref<Level224> self, engine::Ref<engine::Collider2D> other) {
    if (self->headPhonesPicked_ || self->over || !other || !levels::IsItem(other.get(), self->headphonesDrag)) co_return;
    if (self->musicCor_) self->StopCoroutine(self->musicCor_);
    if (auto* audio = AudioManager::instance()) audio->Stop(self->music);
    // Set before the first wait, so a second exit is ignored. It also switches HeadphonesDragEnded
    // from putting the headphones back to throwing them.
    self->headPhonesPicked_ = true;
    self->headphonesDrag->autoResetPosOnRelease = false;
    self->vuraMusicFace->SetActive(false);
    self->vuraEyesOpenedFace->SetActive(true);
    co_await engine::Delay(1000);
    if (!self) co_return;
    engine::Transform* walker = self->vura->transform();
    const engine::Vector3 s = walker->localScale();
    // Mirrors her horizontally before the walk.
    walker->setLocalScale({-s.x, s.y, s.z});
    co_await engine::DOMove(walker, self->vuraDoorPosition->transform()->position(), 1);
    if (!self) co_return;
    co_await engine::DOLocalRotate(self->vurasArm->transform(), {0, 0, 30}, 0.5f);
    if (!self) co_return;
    engine::DOShakePosition(self->doorArm->transform(), 1, 10, 10, 90, false, true);
    co_await engine::Delay(1000);
    if (!self) co_return;
    co_await engine::DOLocalRotate(self->vurasArm->transform(), {0, 0, 0}, 0.5f);
    if (!self) co_return;
    co_await engine::DOMove(walker, self->VuraDoorPosition2->transform()->position(), 0.5f);
    if (!self) co_return;
    // Raised only when the whole scene at the door has played; until then VuraReached turns the
    // key away.
    self->vuraTriedDoor_ = true;
}

void Level224::DrawerPressed() {
    // The door attempt is not required, so the drawer can be opened while she is still walking.
    if (isDrawerOpened_ || !headPhonesPicked_ || isDoorOpened_ || over) return;
    Sfx(openDrawer);
    openedDrawer->SetActive(true);
    isDrawerOpened_ = true;
}

void Level224::VuraReached(engine::Collider2D* other) {
    // This runs on entry only, so a key brought too early must leave the trigger and enter again
    // to count.
    if (!levels::IsItem(other, key) || !vuraTriedDoor_ || over) return;
    vuraTrigger->setEnabled(false);
    Sfx(kapiyiAcmaSesi);
    key->gameObject()->SetActive(false);
    doorOpened->SetActive(true);
    doorClosed->SetActive(false);
    // Ends DoorShake at its next round.
    isDoorOpened_ = true;
    engine::Ref<Level224> self(this);
    ExtensionMethods::WaitAndDo(this, 0.25f, [self] {
        if (self) Sfx(self->pardonMe);
    });
    over = true;
    Win(1, nullptr);
}

engine::Task<bool> Level224::GetHelp() { return Help(this); }

engine::Task<bool> Level224::Help(engine::Ref<Level224> self) {
    if (!self->headPhonesPicked_) {
        self->headphonesDrag->DragStartedEvent.Invoke();
        engine::Transform* t = self->headphonesDrag->transform();
        co_await engine::DOMove(t, t->position() + engine::Vector3{0, 500, 0}, 1);
        if (!self) co_return false;
        self->headphonesDrag->DragEndedEvent.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    // Waits for HeadLeft to finish, since a key sent earlier would be ignored on entry and the
    // level would not be won.
    while (!self->vuraTriedDoor_) {
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->isDrawerOpened_) {
        self->drawerButton->onPress.Invoke();
        co_await engine::Delay(2000);
        if (!self) co_return false;
    }
    // Tested again because DrawerPressed can refuse the press, and the player may have won during
    // the waits. The key's arrival sets off VuraReached; help answers without waiting for it.
    if (self->isDrawerOpened_ && !self->over)
        engine::DOMove(self->key->transform(), self->vura->transform()->position(), 2);
    co_return true;
}

}  // namespace game
