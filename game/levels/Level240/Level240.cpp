/*
 * Lets a plane sink for five seconds while clouds pulled onto it correct its flight, then decides
 * between win and loss by the number that counted. Start runs the descent on the plane's parent,
 * whereas OnHit turns the plane itself, so the two motions do not disturb each other. EndOfFlight
 * closes the counting by setting over and reports the result after the sea has slowed down. The
 * help moves clouds into the plane and leaves the counting to OnHit.
 */
#include "game/levels/Level240/Level240.h"

#include <algorithm>
#include <limits>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level240::Describe(engine::TypeBuilder<Level240>& t) {
    t.Base<LevelBase>()
        .Field("plane", &Level240::plane)
        .Field("crashAltitude", &Level240::crashAltitude)
        .Field("crashedPlane", &Level240::crashedPlane)
        .Field("planeTarget", &Level240::planeTarget)
        .Field("clouds", &Level240::clouds)
        .Field("seaAnimator", &Level240::seaAnimator)
        .Field("speedLines1", &Level240::speedLines1)
        .Field("speedLines2", &Level240::speedLines2)
        .Field("speedLinesBorder", &Level240::speedLinesBorder);
}
ENGINE_REGISTER_COMPONENT(Level240);

void Level240::Start() {
    engine::Ref<Level240> self(this);
    engine::Transform* group = plane->transform()->parent();
    const engine::Transform* space = group->parent();
    const engine::Vector3 floor = crashAltitude->transform()->position();
    // The tween works in the coordinates of the group's parent, so the world height is converted
    // first. With an unscaled, unrotated parent at height 200, a floor at world height 50 becomes
    // -150. Without a parent, local and world are the same.
    const float y = space ? space->InverseTransformPoint(floor).y : floor.y;
    engine::DOLocalMoveY(group, y, 5).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->EndOfFlight();
    });
    plane->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnHit(other);
    });
    AnimSpeed(speedLines1, speedLines1->transform()->localPosition());
    AnimSpeed(speedLines2, speedLines2->transform()->localPosition());
}

// Fade and move share one random duration, so the line is fully transparent as it reaches the
// border. The callback then puts it back, opaque, and calls this method again with a new duration.
// Passing firstPos along keeps each round starting from the same spot. The loop ends once the
// level or the line is gone.
void Level240::AnimSpeed(engine::Ref<engine::Image> line, engine::Vector3 firstPos) {
    if (!line) return;
    engine::Ref<Level240> self(this);
    const float d = engine::Random::Range(0.5f, 1.0f);
    engine::DOFade(line, 0, d);
    engine::DOLocalMoveX(line->transform(), speedLinesBorder->transform()->localPosition().x, d)
        .OnComplete([self, line, firstPos] {
            if (!self || !line) return;
            line->transform()->setLocalPosition(firstPos);
            line->setColor(engine::Color(1, 1, 1, 1));
            self->AnimSpeed(line, firstPos);
        });
}

// Only a cloud in the player's hand (or the one the solution carries) counts, up to three.
void Level240::OnHit(const engine::Collider2D* other) {
    auto* cloud = other ? other->gameObject()->GetComponent<DraggableItem>() : nullptr;
    if (!cloud || over || correctionCount > kClouds - 1) return;
    if (!cloud->dragging && autoMovingCloud.get() != cloud) return;
    // Switching off both dragging and the collider keeps a cloud from counting twice. Its old
    // tweens are killed before the fade is started.
    cloud->Disable();
    if (auto* box = cloud->gameObject()->GetComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    engine::Tweens::Kill(cloud->gameObject());
    if (auto* picture = cloud->gameObject()->GetComponent<engine::Image>()) engine::DOFade(picture, 0.2f, 0.5f);
    ++correctionCount;
    // The angle is absolute: 15, 30, then 45 degrees. A hit during an earlier turn therefore drops
    // that turn and still ends at the right tilt.
    engine::Tweens::Kill(plane->transform());
    engine::DOLocalRotate(plane->transform(), {0, 0, 15.0f * static_cast<float>(correctionCount)}, 0.5f);
}

void Level240::EndOfFlight() {
    // Later hits are refused from here on, so the count tested now and the one tested after the
    // slowdown agree.
    over = true;
    if (correctionCount < kClouds) {
        levels::Hide(plane);
        levels::Show(crashedPlane, true);
    }
    engine::Ref<Level240> self(this);
    engine::Tweens::Value(1, 0, 1, [self](float t) {
        if (self && self->seaAnimator) self->seaAnimator->setSpeed(t);
    }).OnComplete([self] {
        if (!self) return;
        levels::Hide(self->speedLines1);
        levels::Hide(self->speedLines2);
        if (self->correctionCount < kClouds) self->Lose(nullptr);
        else self->Win(nullptr);
    });
}

engine::Task<bool> Level240::GetHelp() { return Help(this); }

// Carries the nearest cloud left into the plane until three count; stops when the flight has
// ended or no cloud is left.
engine::Task<bool> Level240::Help(engine::Ref<Level240> self) {
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    for (const auto& cloud : self->clouds) levels::TakeTaps(cloud, false);
    while (self->correctionCount < kClouds && !self->over && !self->clouds.empty()) {
        const engine::Vector3 p = self->plane->transform()->position();
        size_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < self->clouds.size(); ++i) {
            const engine::Vector3 c = self->clouds[i]->transform()->position();
            // Squared distances are enough for comparing. With the plane at (0, 0), a cloud at (3,
            // 4) gives 25 and one at (6, 0) gives 36, so the first is taken; on a tie the earlier
            // one stays.
            const float d = (c.x - p.x) * (c.x - p.x) + (c.y - p.y) * (c.y - p.y);
            if (d < best) best = d, nearest = i;
        }
        engine::Ref<DraggableItem> cloud = self->clouds[nearest];
        // Without this mark OnHit would ignore the cloud, since no hand is dragging it.
        self->autoMovingCloud = cloud;
        // Removed whether or not it will count, so the loop cannot pick it again and must come to
        // an end.
        self->clouds.erase(self->clouds.begin() + static_cast<std::ptrdiff_t>(nearest));
        co_await engine::DOMove(cloud->transform(), self->planeTarget->transform()->position(), 0.5f);
        if (!self) co_return false;
        co_await engine::Delay(250);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
