/*
 * Runs a ship duel from firing loops, trigger callbacks and tweens. Start plays the text, then
 * launches one loop for the player and one for the first enemy, and wires swipes and collisions.
 * Tweens carry the bullets, and the collision handlers tell them apart by object name. Sinking an
 * enemy sets its lost flag, which ends its loop, and starts the loop of the next ship. The over
 * flag stops the player's loop and closes the player's hit handler.
 */
#include "game/levels/Level44/Level44.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"

namespace game {
namespace {

constexpr float kSinkSeconds = 1, kNextShipSeconds = 0.5f;

}  // namespace

// Each string is the registry's name for a field, written apart from the C++ member, so renaming
// the member does not rename the entry.
void Level44::Describe(engine::TypeBuilder<Level44>& t) {
    t.Base<LevelBase>()
        .Field("disappear2", &Level44::disappear2)
        .Field("shipPos", &Level44::shipPos)
        .Field("text1", &Level44::text1)
        .Field("bulletSpeed", &Level44::bulletSpeed)
        .Field("bulletSpeedMe", &Level44::bulletSpeedMe)
        .Field("shipL", &Level44::shipL)
        .Field("bulletPosMe", &Level44::bulletPosMe)
        .Field("shootRateMe", &Level44::shootRateMe)
        .Field("shootRate", &Level44::shootRate)
        .Field("shipR1", &Level44::shipR1)
        .Field("bulletPos1", &Level44::bulletPos1)
        .Field("shipR2", &Level44::shipR2)
        .Field("bulletPos2", &Level44::bulletPos2)
        .Field("shipR3", &Level44::shipR3)
        .Field("bulletPos3", &Level44::bulletPos3)
        .Field("bulletPrefab", &Level44::bulletPrefab)
        .Field("expPrefab", &Level44::expPrefab)
        .Field("bg", &Level44::bg)
        .Field("shipR1Lost", &Level44::shipR1Lost)
        .Field("shipR2Lost", &Level44::shipR2Lost)
        .Field("shipR3Lost", &Level44::shipR3Lost)
        .Field("seaLeftPart", &Level44::seaLeftPart)
        .Field("seaRightPart", &Level44::seaRightPart)
        .Field("seaParent", &Level44::seaParent)
        .Field("seaAnimationSpeed", &Level44::seaAnimationSpeed);
}
ENGINE_REGISTER_COMPONENT(Level44);

// Lets the numbered fields of an enemy be reached by index 0 to 2. The entries point into this
// level, so writing through lost changes the real flag.
std::array<Level44::Enemy, 3> Level44::Enemies() {
    return {{{&shipR1, &bulletPos1, &shipR1Lost}, {&shipR2, &bulletPos2, &shipR2Lost}, {&shipR3, &bulletPos3, &shipR3Lost}}};
}

void Level44::Start() { engine::Forget(Opening(this), "Level44 opening"); }

engine::Task<> Level44::Opening(engine::Ref<Level44> self) {
    co_await self->text1->Play();
    engine::Forget(PlayerFires(self), "Level44 fire");
    // Only enemy 0 starts here; EnemyHit starts the loops of 1 and 2 as their ships come on.
    engine::Forget(EnemyFires(self, 0), "Level44 enemy");
    self->Subscribe();
}

void Level44::Subscribe() {
    engine::Ref<Level44> self(this);
    // Option 0 moves up and 1 down, so both must exist before either is wired.
    if (auto* swipe = shipL->GetComponent<SwipeableItem>(); swipe && swipe->swipeOptions.size() >= 2) {
        swipe->swipeOptions[0].onSwiped.AddListener([self] {
            if (self) self->Move(+1);
        });
        swipe->swipeOptions[1].onSwiped.AddListener([self] {
            if (self) self->Move(-1);
        });
    }
    shipL->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->PlayerHit(other);
    });
    // All three ships are wired up front; k is captured by value, so each callback keeps its own
    // index.
    for (int k = 0; k < 3; ++k)
        (*Enemies()[k].ship)->OnTriggerEnter2d.AddListener([self, k](engine::Collider2D* other) {
            if (self) self->EnemyHit(k, other);
        });
}

// The sea keeps scrolling after the end.
void Level44::Update() {
    auto p = seaParent->position();
    seaParent->setPosition({p.x + seaAnimationSpeed * engine::Time::deltaTime(), p.y, p.z});
    // The distance from the parent to its right part is the length of one cycle. Once shifted that
    // far either way, the parent snaps back to local zero, so a negative speed repeats too.
    const float d = seaRightPart->position().x - seaParent->position().x;
    const float x = seaParent->localPosition().x;
    if (x <= -d || x >= d) seaParent->setLocalPosition({0, 0, 0});
}

void Level44::Move(int step) {
    // From lane 1 a step of +1 gives 2 and is dropped, so the ship stays put and does not wrap.
    if (shipPos + step > 1 || shipPos + step < -1) return;
    shipPos += step;
    shipL->gameObject()->rectTransform()->setAnchoredPosition({kLaneX, kLaneGap * static_cast<float>(shipPos)});
}

// The name decides whom the bullet can hurt, so it must match the strings tested in PlayerHit and
// EnemyHit.
engine::GameObject* Level44::Shoot(const char* name, engine::Transform* muzzle, float endX, float speed) {
    engine::GameObject* bullet = engine::Instantiate(bulletPrefab->gameObject(), bg.get());
    bullet->setName(name);
    bullet->SetActive(true);
    bullet->transform()->setPosition(muzzle->position());
    engine::Ref<engine::GameObject> ref(bullet);
    // Speed-based, so the last argument is units per second, not a duration: 600 units at 150 take
    // 4 s. The bullet is its own tween id, which lets Pop stop just this flight.
    engine::DOAnchorPosX(bullet->rectTransform(), endX, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(bullet)
        .OnComplete([ref] { engine::Destroy(ref); });
    Flash(muzzle->position());
    return bullet;
}

void Level44::Flash(engine::Vector3 at) {
    engine::GameObject* flash = engine::Instantiate(expPrefab->gameObject(), transform());
    flash->SetActive(true);
    flash->transform()->setPosition(at);
    flash->transform()->setRotation(engine::Quaternion::identity());
}

engine::Task<> Level44::PlayerFires(engine::Ref<Level44> self) {
    for (;;) {
        // The wait comes first, so the first shot is a full interval after the opening, and over
        // is read just before each shot.
        co_await ExtensionMethods::WaitAsync(self, self->shootRateMe);
        if (self->over) co_return;
        self->Shoot("bulletMe", self->bulletPosMe.get(), kMyBulletEndX, self->bulletSpeedMe);
    }
}

// An enemy's loop ends with its ship; it does not look at `over`.
engine::Task<> Level44::EnemyFires(engine::Ref<Level44> self, int k) {
    for (;;) {
        co_await ExtensionMethods::WaitAsync(self, self->shootRate);
        const Enemy e = self->Enemies()[k];
        if (*e.lost) co_return;
        self->Shoot("bulletEnemy", e.muzzle->get(), kEnemyBulletEndX, self->bulletSpeed);
    }
}

void Level44::Pop(engine::Collider2D* bullet) {
    engine::GameObject* go = bullet->gameObject();
    // Stopped without completing, so OnComplete does not run for a bullet destroyed here.
    engine::Tweens::Kill(go, false);
    const engine::Vector3 at = go->transform()->position();
    engine::Destroy(go);
    Flash(at);
}

// Both tweens share the same second, so the ship shrinks away over one full turn. The object
// itself is not destroyed.
void Level44::Sink(engine::Transform* ship) {
    engine::DOScale(ship, 0, kSinkSeconds);
    engine::DORotate(ship, {0, 0, -360}, kSinkSeconds, engine::RotateMode::WorldAxisAdd);
}

void Level44::PlayerHit(engine::Collider2D* other) {
    if (over || !levels::Named(other, "bulletEnemy")) return;
    over = true;
    Pop(other);
    Sink(shipL->transform());
    levels::Sfx(disappear2);
    Lose(nullptr);
}

// A second bullet reaching a ship already sunk (it still shrinks for a second) is ignored, so
// the next ship is not brought on twice.
void Level44::EnemyHit(int k, engine::Collider2D* other) {
    const Enemy e = Enemies()[k];
    if (!levels::Named(other, "bulletMe") || *e.lost) return;
    Pop(other);
    *e.lost = true;
    Sink((*e.ship)->transform());
    // Index 2 is the last ship; returning in this branch keeps k + 1 inside the array below.
    if (k == 2) {
        levels::Sfx(disappear2);
        Win(nullptr);
        // Ends the player's loop at its next wake and makes PlayerHit ignore enemy bullets still
        // in flight.
        over = true;
        return;
    }
    engine::Ref<TriggerEmitter> next = *Enemies()[k + 1].ship;
    next->gameObject()->SetActive(true);
    levels::Sfx(disappear2);
    engine::DOAnchorPosX(next->gameObject()->rectTransform(), kEnemyX, kNextShipSeconds);
    // The loop starts with the slide: at a 2 s rate the first shot comes about 1.5 s after the 0.5
    // s slide ends.
    engine::Forget(EnemyFires(this, k + 1), "Level44 enemy");
}

engine::Task<bool> Level44::GetHelp() { return levels::OpenWinSceneOnceAsync(*this); }

}  // namespace game
