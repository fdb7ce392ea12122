/*
 * Drives the level from the bat's entrance to the caught or broken bottle. Opening plays the
 * entrance and adds the listeners in stages, so that a contact counts only once its part of the
 * story has come. A press on Kenzo then sends an arrow, Hit lets the held bottle fall, and
 * BottleReached decides the result by the layer the bottle touches. The inherited flag over closes
 * the level to later contacts, while canShoot_ and batShot_ limit the shots.
 */
#include "game/levels/Level221/Level221.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level221::Describe(engine::TypeBuilder<Level221>& t) {
    t.Base<LevelBase>()
        .Field("bottle", &Level221::bottle)
        .Field("batBody", &Level221::batBody)
        .Field("grabbedBottle", &Level221::grabbedBottle)
        .Field("bat", &Level221::bat)
        .Field("liora", &Level221::liora)
        .Field("kenzo", &Level221::kenzo)
        .Field("kenzosCrossbow", &Level221::kenzosCrossbow)
        .Field("kenzosNormalArm", &Level221::kenzosNormalArm)
        .Field("arrow", &Level221::arrow)
        .Field("batFace", &Level221::batFace)
        .Field("brokenBottle", &Level221::brokenBottle)
        .Field("batSadFace", &Level221::batSadFace)
        .Field("arrowSound", &Level221::arrowSound)
        .Field("okVurmaSesi", &Level221::okVurmaSesi)
        .Field("parasut", &Level221::parasut)
        .Field("camKirilmasi", &Level221::camKirilmasi)
        .Field("release", &Level221::release)
        .Field("yesSound", &Level221::yesSound);
}
ENGINE_REGISTER_COMPONENT(Level221);

void Level221::Start() { engine::Forget(Opening(this), "Level221 opening"); }

engine::Task<> Level221::Opening(engine::Ref<Level221> self) {
    // Neither Liora nor Kenzo can be used until the bat has finished its flight.
    self->liora->setEnabled(false);
    self->kenzo->setEnabled(false);
    // Added before the flight, because the bat meets the bottle on its way in.
    self->bottle->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Grab(other);
    });
    self->kenzo->onPress.AddListener([self] {
        if (self && !self->over && !self->batShot_) levels::ForgetAnswer(self.get(), KenzoShoot(self), "Level221 shot");
    });
    co_await engine::Delay(1000);
    if (!self) co_return;
    auto flight = self->bat->GrabBottle();
    co_await flight;
    if (!self) co_return;
    self->introPlayed_ = true;
    self->liora->setEnabled(true);
    self->kenzo->setEnabled(true);
    // Added only after the flight, so whatever the held bottle touches while the bat flies in
    // cannot end the level.
    self->grabbedBottle->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->BottleReached(other);
    });
    self->KenzoArmCrossbow();
}

void Level221::KenzoArmCrossbow() {
    kenzosNormalArm->SetActive(false);
    kenzosCrossbow->SetActive(true);
    engine::Ref<Level221> self(this);
    // The bat can be hit only from the moment the crossbow is shown, since its listener is added
    // here.
    batBody->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Hit(other);
    });
}

void Level221::Grab(engine::Collider2D* other) {
    if (over || !other) return;
    // Only a collider whose own object carries the bat component takes the bottle. The free bottle
    // is hidden and the bat shows the one it holds.
    if (auto* flyer = other->gameObject()->GetComponent<Level221Bat>()) {
        bottle->gameObject()->SetActive(false);
        flyer->EnableBottle();
    }
}

engine::Task<bool> Level221::KenzoShoot(engine::Ref<Level221> self) {
    // A press during the pause after a shot is dropped but still answers true, so the answer does
    // not tell whether an arrow flew.
    if (!self->canShoot_) co_return true;
    self->canShoot_ = false;
    engine::GameObject* shot = engine::Instantiate(self->arrow.get(), self->arrow->transform()->parent(), true);
    // The arrow aims at where the bat is now and does not follow it. The tween is not awaited; the
    // effect comes from the arrow's contact, in Hit.
    engine::DOMove(shot->transform(), self->bat->transform()->position(), 0.5f).SetEase(engine::Ease::Linear);
    Sfx(self->arrowSound);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    self->canShoot_ = true;
    co_return true;
}

void Level221::Hit(engine::Collider2D* other) {
    if (!other || other->gameObject()->layer() != kArrowLayer) return;
    Sfx(okVurmaSesi);
    other->gameObject()->SetActive(false);
    // The held bottle stays with the bat while its body is kinematic; clearing that hands it over
    // to physics and it falls.
    if (auto* body = grabbedBottle->gameObject()->GetComponent<engine::Rigidbody2D>()) body->setIsKinematic(false);
    Sfx(parasut);
    if (auto* face = batFace->GetComponent<engine::Image>()) face->sprite = batSadFace;
    kenzo->setEnabled(false);
    // Read by the press listener and by Help, which start no further shot once it is set.
    batShot_ = true;
}

// The break ends the level at once, so that Liora touching the pieces cannot still catch it.
void Level221::BottleReached(engine::Collider2D* other) {
    if (over || !other) return;
    engine::GameObject* held = grabbedBottle->gameObject();
    const int layer = other->gameObject()->layer();
    if (layer == kFloorLayer) {
        over = true;
        Sfx(camKirilmasi);
        // Moved out to the bat's own parent with its world place kept, so the bottle no longer
        // follows the bat.
        held->transform()->SetParent(bat->transform()->parent(), true);
        if (auto* picture = held->GetComponent<engine::Image>()) picture->setEnabled(false);
        brokenBottle->transform()->setLocalScale({0, 0, 0});
        brokenBottle->SetActive(true);
        engine::DOScale(brokenBottle->transform(), 1, 0.25f);
        if (auto* body = held->GetComponent<engine::Rigidbody2D>()) {
            // Stops the fall: a kinematic body is not pulled by gravity, and the speed it had
            // gathered is cleared.
            body->setIsKinematic(true);
            body->setVelocity({0, 0});
        }
        Lose(1, nullptr);
    } else if (layer == kCatcherLayer) {
        if (auto* audio = AudioManager::instance()) audio->Stop(parasut);
        Sfx(release);
        held->SetActive(false);
        // The object that Grab hid is shown again as the caught bottle.
        bottle->gameObject()->SetActive(true);
        // Set before the win is asked for, so a later touch of the floor returns at the check
        // above.
        over = true;
        engine::Ref<Level221> self(this);
        ExtensionMethods::WaitAndDo(this, 1, [self] {
            if (self) Sfx(self->yesSound);
        });
        Win(1, nullptr);
    }
}

engine::Task<bool> Level221::GetHelp() { return Help(this); }

engine::Task<bool> Level221::Help(engine::Ref<Level221> self) {
    // Help asked for during the entrance waits for its end, when the listeners it relies on are in
    // place.
    while (!self->introPlayed_) {
        co_await engine::Delay(500);
        if (!self) co_return false;
    }
    self->liora->setEnabled(false);
    self->kenzo->setEnabled(false);
    engine::Transform* catcher = self->liora->transform();
    // Liora moves only sideways: with the bat at x 120 and her at y -200 she goes to (120, -200,
    // 0).
    const engine::Vector3 under{self->bat->transform()->position().x, catcher->position().y, 0};
    co_await engine::DOMove(catcher, under, 1);
    if (!self) co_return false;
    // She is in place before the shot, as the bottle starts to fall on the hit. The help answers
    // without waiting for the catch.
    if (!self->batShot_) self->kenzo->onPress.Invoke();
    co_return true;
}

}  // namespace game
