/*
 * The cannon's trigger drives the level: whatever enters it goes to CannonReached, which fires a
 * ball or fits the sword. The swordPlaced_ flag picks between the split shot, which wins, and the
 * plain one, which adds to shotCount_. Either shot sets off bats, flash and sound without waiting
 * for them, and waits only for Recoil before settling the result. Help takes the same route,
 * moving the items into the trigger instead of calling the shots itself.
 */
#include "game/levels/Level223/Level223.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level223::Describe(engine::TypeBuilder<Level223>& t) {
    t.Base<LevelBase>()
        .Field("cannon", &Level223::cannon)
        .Field("cannonTip", &Level223::cannonTip)
        .Field("cannonBallRight", &Level223::cannonBallRight)
        .Field("cannonBallLeft", &Level223::cannonBallLeft)
        .Field("bats", &Level223::bats)
        .Field("balls", &Level223::balls)
        .Field("explosion", &Level223::explosion)
        .Field("sword", &Level223::sword)
        .Field("pickUp", &Level223::pickUp)
        .Field("topPatlama", &Level223::topPatlama)
        .Field("kilicDonme", &Level223::kilicDonme)
        .Field("parasut", &Level223::parasut)
        .Field("kilicPat", &Level223::kilicPat);
}
ENGINE_REGISTER_COMPONENT(Level223);

void Level223::Start() {
    engine::Ref<Level223> self(this);
    // Stored before any shot can move the cannon, since Recoil measures both of its legs from this
    // spot.
    firstCannonLocalPos_ = cannon->transform()->localPosition();
    auto pickup = [self] {
        if (self) Sfx(self->pickUp);
    };
    for (const auto& ball : balls) ball->DragStartedEvent.AddListener(pickup);
    sword->DragStartedEvent.AddListener(pickup);
    cannon->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(CannonReached(self, engine::Ref<engine::Collider2D>(other)), "Level223 cannon");
    });
}

engine::Task<> Level223::CannonReached(engine::Ref<Level223> self, engine::Ref<engine::Collider2D> other) {
    if (self->over || !other) co_return;
    engine::GameObject* thing = other->gameObject();
    // A ball is known by its object name alone, so scene balls must be called exactly "ball"; the
    // sword is matched by identity.
    if (thing->name() == "ball") {
        if (self->swordPlaced_) {
            auto shot = SplitShot(self, engine::Ref<engine::GameObject>(thing));
            co_await shot;
        } else {
            auto shot = PlainShot(self, engine::Ref<DraggableItem>(thing->GetComponent<DraggableItem>()));
            co_await shot;
        }
    } else if (self->sword && thing == self->sword->gameObject()) {
        self->FitSword();
    }
}

engine::Task<> Level223::SplitShot(engine::Ref<Level223> self, engine::Ref<engine::GameObject> ball) {
    // Set before the first wait: the win comes only after the recoil, and another ball entering
    // meanwhile must not fire.
    self->over = true;
    ball->SetActive(false);
    for (const auto& half : {self->cannonBallLeft, self->cannonBallRight}) {
        half->SetActive(true);
        engine::Transform* t = half->transform();
        engine::DOMove(t, t->position() + t->right() * 1000, 1).SetEase(engine::Ease::Linear);
    }
    // List order decides the direction: with five bats, indexes 0 to 2 dodge up and 3 and 4 down.
    for (size_t i = 0; i < self->bats.size(); ++i)
        levels::ForgetAnswer(self->bats[i].get(), self->bats[i]->AvoidCannonButDie(i < 3), "Level223 bat");
    ExtensionMethods::WaitAndDo(self.get(), 0.25f, [self] {
        if (self) Sfx(self->parasut);
    });
    levels::ForgetAnswer(self.get(), self->DisablePartitionedBalls(), "Level223 halves");
    self->Explosion(self->explosion.get());
    if (self->kilicPat) self->kilicPat->Play();
    auto recoil = Recoil(self);
    co_await recoil;
    if (!self) co_return;
    self->Win(2, nullptr);
}

engine::Task<> Level223::PlainShot(engine::Ref<Level223> self, engine::Ref<DraggableItem> ball) {
    if (ball) {
        ball->Disable();
        engine::Transform* t = ball->transform();
        const engine::Vector3 tip = self->cannonTip->transform()->position();
        t->setPosition(tip);
        engine::DOMove(t, tip + self->cannonTip->transform()->right() * 1000, 0.5f).SetEase(engine::Ease::Linear);
    }
    for (size_t i = 0; i < self->bats.size(); ++i) levels::ForgetAnswer(self->bats[i].get(), self->bats[i]->AvoidCannon(i < 3), "Level223 bat");
    self->Explosion(self->explosion.get());
    Sfx(self->topPatlama);
    auto recoil = Recoil(self);
    co_await recoil;
    if (!self) co_return;
    // Counted after the recoil, so the first two shots leave 1 and 2, and the third loses about
    // 1.15 s after it was fired.
    if (++self->shotCount_ >= 3) {
        self->over = true;
        self->Lose(1, nullptr);
    }
}

void Level223::FitSword() {
    Sfx(kilicDonme);
    sword->Disable();
    engine::Transform* tip = cannonTip->transform();
    engine::Transform* blade = sword->transform();
    engine::DOMove(blade, tip->position(), 0.5f);
    // Multiplying on the left makes this a half turn in world space about the muzzle's up axis, so
    // the blade ends up pointing back against the muzzle's direction.
    const engine::Quaternion turned = engine::Quaternion::AngleAxis(180, tip->up()) * tip->rotation();
    engine::DORotate(blade, turned.eulerAngles(), 0.5f);
    // Set at once rather than when the 0.5 s tweens end, so a ball that arrives while the sword is
    // still gliding is already split.
    swordPlaced_ = true;
}

// Both targets come from the stored rest position, not from where the cannon is now, so shots in
// quick succession cannot make it creep. The kick takes 0.15 s and the return 1 s, which is what
// the callers wait for.
engine::Task<> Level223::Recoil(engine::Ref<Level223> self) {
    engine::Transform* t = self->cannon->transform();
    co_await engine::DOLocalMove(t, self->firstCannonLocalPos_ - t->right() * 50, 0.15f);
    if (!self) co_return;
    co_await engine::DOLocalMove(t, self->firstCannonLocalPos_, 1);
}

// The flash ends by hiding the picture it ran on, so that a copy's end leaves the original be.
void Level223::Explosion(engine::Image* img) {
    if (!img) return;
    engine::Ref<engine::Image> flash(img);
    // Scale and colour are set afresh because the picture may carry those of an earlier flash: a
    // reused one ends transparent and at scale 2, and a copy from Halves starts with whatever the
    // original shows at that moment.
    img->transform()->setLocalScale({0, 0, 0});
    img->gameObject()->SetActive(true);
    img->setColor(engine::Color(1, 1, 1, 1));
    engine::DOScale(img->transform(), 1, 0.25f).OnComplete([flash] {
        if (!flash) return;
        engine::DOColor(flash.get(), engine::Color(1, 1, 1, 0), 2);
        engine::DOScale(flash->transform(), 2, 2).OnComplete([flash] {
            if (flash) flash->gameObject()->SetActive(false);
        });
    });
}

engine::Task<bool> Level223::DisablePartitionedBalls() { return Halves(this); }

// The halves cover 1000 units in 1 s at even speed, so they are about 300 units out when the delay
// ends.
engine::Task<bool> Level223::Halves(engine::Ref<Level223> self) {
    co_await engine::Delay(300);
    if (!self) co_return false;
    for (const auto& half : {self->cannonBallLeft, self->cannonBallRight}) {
        // The flight still has about 0.7 s to run; killing it holds the half in place, and the
        // second loop puts the flash where it vanished.
        engine::Tweens::Kill(half->transform());
        half->SetActive(false);
    }
    for (const auto& half : {self->cannonBallLeft, self->cannonBallRight}) {
        // The muzzle flash is still fading on the original picture at this point, so each half
        // gets its own copy.
        engine::GameObject* copy = engine::Instantiate(self->explosion->gameObject(), self->cannon->transform(), false);
        copy->transform()->setPosition(half->transform()->position());
        copy->transform()->setRotation(engine::Quaternion::identity());
        self->Explosion(copy->GetComponent<engine::Image>());
    }
    co_return true;
}

engine::Task<bool> Level223::GetHelp() { return Help(this); }

engine::Task<bool> Level223::Help(engine::Ref<Level223> self) {
    if (self->over) co_return true;
    self->sword->setEnabled(false);
    for (const auto& ball : self->balls) ball->setEnabled(false);
    if (!self->swordPlaced_) {
        // Raised by hand so that the pick-up sound plays as it does for a real drag.
        self->sword->DragStartedEvent.Invoke();
        engine::DOMove(self->sword->transform(), self->cannonTip->transform()->position(), 1);
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    // Checked again because a shot may have finished during the wait above.
    if (self->shotCount_ >= 3) co_return true;
    const engine::Vector3 at = self->cannon->transform()->position();
    // Squared distances sort the same way as distances and need no root. The member list itself is
    // reordered; elsewhere it is only walked as a whole, so its order means nothing there.
    std::stable_sort(self->balls.begin(), self->balls.end(), [at](const auto& a, const auto& b) {
        return (a->transform()->position() - at).sqrMagnitude() < (b->transform()->position() - at).sqrMagnitude();
    });
    if (self->balls.empty()) co_return true;
    self->balls.front()->DragStartedEvent.Invoke();
    engine::DOMove(self->balls.front()->transform(), at, 1);
    co_return true;
}

}  // namespace game
