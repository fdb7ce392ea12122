/*
 * Waits for two independent actions, the hammer touching the electric box and the bucket coming
 * near its spot, each recorded in its own flag. Update watches both flags and, once they are set,
 * schedules the shock and the win a single time. The box goes through a shake before BoxBroken
 * changes its look and starts the crackle, while the bucket is handled straight from its drag
 * callback. Delayed steps hold a Ref to the level and test it before using it.
 */
#include "game/levels/Level70/Level70.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

using levels::Sfx;

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 25;
constexpr int kShakeVibrato = 25;
constexpr float kShakeRandomness = 90;
constexpr float kTipSeconds = 1;
// Counted from the start of the tipping, which takes 1 second, so the puddle replaces the bucket
// half a second after it has tipped.
constexpr float kPuddleAfter = 1.5f;
// Counted from the frame in which Update finds both flags set. If the bucket comes last, its
// puddle shows at 1.5 seconds and the shock follows about a second later.
constexpr float kShockAfter = 2.5f;

}  // namespace

void Level70::Describe(engine::TypeBuilder<Level70>& t) {
    t.Base<LevelBase>()
        .Field("kovadanSu", &Level70::kovadanSu)
        .Field("yildirim", &Level70::yildirim)
        .Field("electric", &Level70::electric)
        .Field("bucket", &Level70::bucket)
        .Field("hammer", &Level70::hammer)
        .Field("bucketTargetPos", &Level70::bucketTargetPos)
        .Field("waterOnFloor", &Level70::waterOnFloor)
        .Field("electricLoki", &Level70::electricLoki)
        .Field("electricImage", &Level70::electricImage)
        .Field("electricBox", &Level70::electricBox)
        .Field("electricSigns", &Level70::electricSigns)
        .Method("BucketDrag", &Level70::BucketDrag);
}
ENGINE_REGISTER_COMPONENT(Level70);

void Level70::Start() {
    engine::Ref<Level70> self(this);
    electricBox->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBoxContact(other);
    });
}

void Level70::OnBoxContact(const engine::Collider2D* other) {
    if (!other || !hammer || other->gameObject() != hammer->gameObject() || electricON) return;
    // Set at the contact and not after the shake, so further contacts during the shake are
    // ignored. The countdown to the win can therefore begin while the box still shakes.
    electricON = true;
    engine::Ref<Level70> self(this);
    engine::Transform* boxParent = electricImage ? electricImage->transform()->parent() : nullptr;
    engine::RectTransform* box = boxParent ? boxParent->gameObject()->rectTransform() : nullptr;
    // With nothing to shake, the box breaks at once, so the step is still completed.
    if (!box) {
        BoxBroken();
        return;
    }
    engine::DOShakeAnchorPos(box, kShakeSeconds, kShakeStrength, kShakeVibrato,
                             kShakeRandomness, false, true)
        .OnComplete([self] {
            if (self) self->BoxBroken();
        });
}

void Level70::BoxBroken() {
    levels::Hide(electricImage);
    hammer->ResetPosition();
    hammer->setEnabled(false);
    engine::Forget(PlayElectric(this), "Level70 crackle");
    engine::Ref<Level70> self(this);
    // Each sign draws its own random delay, so they light up at scattered moments.
    for (const auto& sign : electricSigns)
        ExtensionMethods::WaitAndDo(self, engine::Random::value(), [sign] { levels::Show(sign, true); });
}

engine::Task<> Level70::PlayElectric(engine::Ref<Level70> self) {
    // Tested again after every wait: this is what ends the crackle when the level goes away.
    while (self) {
        Sfx(self->electric);
        // The gap is 1 to 1.5 times the clip's length, so one crackle ends before the next: a 2
        // second clip repeats after 2000 to 3000 ms.
        const int gapMs = static_cast<int>(self->electric.length() * 1000 * engine::Random::Range(1.0f, 1.5f));
        // A clip of zero length would give a gap of 0; at least 1 ms keeps a real wait in the
        // loop.
        co_await engine::Delay(std::max(gapMs, 1));
    }
}

// Called for each movement of the drag, so it returns at once until the bucket is within
// PourDistance, and again after it has poured.
void Level70::BucketDrag() {
    if (waterDone || !bucket || !levels::Near(bucket, bucketTargetPos, PourDistance)) return;
    waterDone = true;
    levels::StopDragHere(bucket.get());
    engine::DORotate(bucket->transform(), {0, 0, -80}, kTipSeconds);
    levels::ShowChild(bucket->transform(), 0, true);
    Sfx(kovadanSu);
    engine::Ref<Level70> self(this);
    ExtensionMethods::WaitAndDo(self, kPuddleAfter, [self] {
        if (self) ExtensionMethods::ReplaceWith(levels::ObjectOf(self->bucket), self->waterOnFloor);
    });
}

void Level70::Update() {
    if (done || !waterDone || !electricON) return;
    // Update runs every frame during the delay; without this, each of those frames would schedule
    // another win.
    done = true;
    engine::Ref<Level70> self(this);
    ExtensionMethods::WaitAndDo(self, kShockAfter, [self] {
        if (!self) return;
        levels::Show(self->electricLoki, true);
        Sfx(self->yildirim);
        self->Win(3, nullptr);
    });
}

engine::Task<bool> Level70::GetHelp() { return Help(this); }

// The moved hammer meets the box's trigger, which breaks it as the player's would.
engine::Task<bool> Level70::Help(engine::Ref<Level70> self) {
    if (self->hammer && self->electricBox)
        co_await engine::DOMove(self->hammer->transform(), self->electricBox->transform()->position(), 1);
    if (!self) co_return false;
    // Gives the half-second shake time to finish before the bucket moves.
    co_await engine::Delay(1000);
    if (!self) co_return false;
    if (self->bucket && self->bucketTargetPos)
        co_await engine::DOMove(self->bucket->transform(), self->bucketTargetPos->position(), 1);
    if (!self) co_return false;
    // The tween is not a drag, so the pouring is asked for directly, with the bucket now at its
    // spot. If the player has already poured, this does nothing. The win comes later, from Update,
    // after this call has answered true.
    self->BucketDrag();
    co_return true;
}

}  // namespace game
