/*
 * Runs the circle puzzle from its per-frame redraw to the win. Start caches the corners' rects,
 * takes the rim's radius and wires the drag, drop and tap listeners. From then on LateUpdate does
 * the work: it pulls the corners to the rim, draws the sides, marks the dots by ray and starts
 * OpenDeor once every dot is marked. Dropping the extra corner only activates the fourth corner
 * and side, which LateUpdate then takes into the figure. Help moves the same objects, so it wins
 * by the same path as the player.
 */
#include "game/levels/Level217/Level217.h"

#include <cmath>

#include "engine/io/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/frame/HopWalk.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

// Only bit 4 is set (value 16), so the rays report colliders on layer 4 and pass over the rest.
constexpr int kDotLayerMask = 1 << 4;
constexpr float kRadToDeg = 57.2957795f;

// The direction goes on by reference, so the three walks started by Walk share the level's
// direction_.
engine::Task<> Walk217(engine::Ref<engine::Transform> who, engine::Vector3 to, float& direction) {
    auto walk = levels::HopWalk(who, to, 4, direction, {0.5f, 0.7f, 20, 30});
    co_await walk;
}

}  // namespace

void Level217::Describe(engine::TypeBuilder<Level217>& t) {
    t.Base<LevelBase>()
        .Field("vesna", &Level217::vesna)
        .Field("kenzo", &Level217::kenzo)
        .Field("liora", &Level217::liora)
        .Field("charsWalkPoint", &Level217::charsWalkPoint)
        .Field("deur", &Level217::deur)
        .Field("puzzelCirkel", &Level217::puzzelCirkel)
        .Field("punts", &Level217::punts)
        .Field("sleurenPunten", &Level217::sleurenPunten)
        .Field("lijnen", &Level217::lijnen)
        .Field("renderers", &Level217::renderers)
        .Field("doelwitPunten", &Level217::doelwitPunten)
        .Field("extraPunt", &Level217::extraPunt)
        .Field("handvat", &Level217::handvat)
        .Field("shift", &Level217::shift)
        .Field("pickUp", &Level217::pickUp)
        .Field("release", &Level217::release)
        .Field("slidingDoor", &Level217::slidingDoor)
        .Field("lioraWuhuhu", &Level217::lioraWuhuhu);
}
ENGINE_REGISTER_COMPONENT(Level217);

void Level217::Start() {
    engine::Ref<Level217> self(this);
    for (const auto& corner : sleurenPunten) {
        // Kept in the order of sleurenPunten: LateUpdate uses one index for both lists.
        dotRects_.emplace_back(corner->gameObject()->rectTransform());
        corner->DragStartedEvent.AddListener([self] {
            if (self) Sfx(self->pickUp);
        });
        corner->DragEndedEvent.AddListener([self] {
            if (self) Sfx(self->release);
        });
    }
    // The first corner's starting distance from the circle's origin becomes the radius for all
    // corners. It has to be read before KlemPositie runs, since a radius of 0 would pull them all
    // into the centre.
    maxPuntAfstand_ = sleurenPunten.at(0)->transform()->localPosition().magnitude();
    extraPunt->DragStartedEvent.AddListener([self] {
        if (self) Sfx(self->pickUp);
    });
    puzzelCirkel->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->ExtraCornerIn(other);
    });
    handvat->onPress.AddListener([self] {
        if (self) self->FlipHandle();
    });
}

// Keeps drawing and colouring after the door has opened.
void Level217::LateUpdate() {
    for (const auto& corner : sleurenPunten) KlemPositie(corner->transform());
    // The marks are rebuilt from nothing each frame, so a dot goes dark again as soon as no side
    // crosses it.
    for (const auto& punt : punts) punt->geactiveerd = false;
    const size_t count = sleurenPunten.size();
    for (size_t i = 0; i < count; ++i) {
        // Each corner joins to the next active one, and 0 closes the figure. With corner 3
        // inactive the sides are 0-1, 1-2 and 2-0, and i = 3 is skipped; once it is active they
        // are 0-1, 1-2, 2-3 and 3-0.
        size_t far = 0;
        if (i + 1 < count) {
            if (sleurenPunten[i + 1]->gameObject()->activeSelf()) far = i + 1;
        } else if (!sleurenPunten[i]->gameObject()->activeSelf()) {
            continue;
        }
        TekenLijn(dotRects_[i].get(), dotRects_[far].get(), i);
        CheckPuntRaycast(sleurenPunten[i]->transform(), sleurenPunten[far]->transform());
    }
    // Runs after all rays are cast, because a dot may be marked by any side. The loop has no early
    // exit, so every dot gets its colour even when one is missing.
    bool all = true;
    for (const auto& punt : punts) {
        punt->EanbleDisablePunt(punt->geactiveerd);
        all = all && punt->geactiveerd;
    }
    // Setting over first keeps the following frames from starting the door again while OpenDeor is
    // still waiting.
    if (all && !over) {
        over = true;
        engine::Forget(OpenDeor(this), "Level217 door");
    }
}

// A corner slides along the rim: it keeps its angle and takes the circle's radius.
void Level217::KlemPositie(engine::Transform* punt) const {
    const engine::Vector3 p = punt->localPosition();
    const float length = p.magnitude();
    // A corner at the very centre has no angle to keep and would divide by zero, so it stays put.
    // With radius 300, (30, 40) has length 50 and is scaled by 6 to (180, 240).
    if (length > 0.00001f) punt->setLocalPosition(p * (maxPuntAfstand_ / length));
}

// The side lies along the two corners with its local up pointing back from the far one.
void Level217::TekenLijn(engine::RectTransform* eerst, engine::RectTransform* seconde, size_t lijnIndex) {
    const engine::Vector2 d = seconde->anchoredPosition() - eerst->anchoredPosition();
    engine::RectTransform* lijn = lijnen.at(lijnIndex).get();
    // A far corner straight below gives d = (0, -100) and angle 0; one straight to the right gives
    // (100, 0) and 90 degrees, which turns local up to the left.
    lijn->setLocalRotation(engine::Quaternion::Euler(0, 0, std::atan2(d.x, -d.y) * kRadToDeg));
    engine::RectTransform* strip = renderers.at(lijnIndex).get();
    strip->setSizeDelta({d.magnitude(), strip->sizeDelta().y});
    lijn->setAnchoredPosition(eerst->anchoredPosition() + d * 0.5f);
}

// The ray runs on past the far corner; two corners in one place cast nothing.
void Level217::CheckPuntRaycast(engine::Transform* eerst, engine::Transform* seconde) {
    const engine::Vector3 from = eerst->position();
    const engine::Vector3 to = seconde->position();
    const engine::Vector2 direction{to.x - from.x, to.y - from.y};
    if (direction.magnitude() < 0.00001f) return;
    const float reach = static_cast<float>(engine::Screen::width());
    for (const auto& hit : engine::Physics2D::RaycastAll({from.x, from.y}, direction, reach, kDotLayerMask)) {
        if (!hit.collider) continue;
        if (auto* punt = hit.collider->gameObject()->GetComponent<Level217Punt>()) punt->geactiveerd = true;
    }
}

// Colliders of other objects are ignored. Index 3 is the fourth corner and its side, so both lists
// need at least four entries. The flag set at the end lets Help skip this step.
void Level217::ExtraCornerIn(engine::Collider2D* other) {
    if (!other || !extraPunt || other->gameObject() != extraPunt->gameObject()) return;
    sleurenPunten.at(3)->gameObject()->SetActive(true);
    lijnen.at(3)->gameObject()->SetActive(true);
    Sfx(release);
    extraPunt->gameObject()->SetActive(false);
    extraPuntOpgepikt_ = true;
}

void Level217::FlipHandle() {
    Sfx(shift);
    engine::Transform* handle = handvat->transform();
    // Flipped before the tweens so both read the new state: the first tap goes to 90 degrees and y
    // -20, the next back to 0 and 15.
    handvatGetikt_ = !handvatGetikt_;
    engine::DORotate(handle, {0, 0, handvatGetikt_ ? 90.0f : 0.0f}, 1);
    engine::DOLocalMoveY(handle, handvatGetikt_ ? -20.0f : 15.0f, 1);
}

// Takes a Ref instead of using this, and tests it after each wait, because the level may be gone
// by the time the coroutine resumes.
engine::Task<> Level217::OpenDeor(engine::Ref<Level217> self) {
    for (const auto& corner : self->sleurenPunten) corner->Disable();
    co_await engine::Delay(500);
    if (!self) co_return;
    Sfx(self->slidingDoor);
    co_await engine::DOLocalMove(self->deur, {0, 600, 0}, 2);
    if (!self) co_return;
    // The walks are started without being awaited, so Win follows at once while the friends are
    // still hopping.
    self->Walk();
    self->Win(nullptr);
}

void Level217::Walk() {
    Sfx(lioraWuhuhu);
    const engine::Vector3 to = charsWalkPoint->transform()->position();
    for (const auto& who : {liora, vesna, kenzo}) engine::Forget(Walk217(who->transform(), to, direction_), "Level217 walk");
}

engine::Task<bool> Level217::GetHelp() { return Help(this); }

engine::Task<bool> Level217::Help(engine::Ref<Level217> self) {
    if (!self->extraPuntOpgepikt_) {
        // Invoked by hand to play the same pick-up sound as a real drag. The move itself changes
        // no state: the circle's trigger calls ExtraCornerIn when the corner arrives.
        self->extraPunt->DragStartedEvent.Invoke();
        co_await engine::DOMove(self->extraPunt->transform(), self->puzzelCirkel->transform()->position(), 2);
        if (!self) co_return false;
    }
    // Corner i goes to target i, so doelwitPunten needs an entry for each corner. LateUpdate still
    // clamps them to the rim during the move, and it is LateUpdate that opens the door.
    for (size_t i = 0; i < self->sleurenPunten.size(); ++i) {
        self->sleurenPunten[i]->DragStartedEvent.Invoke();
        co_await engine::DOMove(self->sleurenPunten[i]->transform(), self->doelwitPunten.at(i)->transform()->position(), 1);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
