/*
 * Each frame turns the foot, reads its angle and counts a splash when a lifted foot comes down,
 * then ends the level once the count reaches kSplashes. The solution just swings the foot with
 * tweens; Update does the counting for it as it does for the player. The foot is steered by the
 * handle until autoMove is set, and from then on by the tweens.
 */
#include "game/levels/Level242/Level242.h"

#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level242::Describe(engine::TypeBuilder<Level242>& t) {
    t.Base<LevelBase>()
        .Field("footDragger", &Level242::footDragger)
        .Field("foot", &Level242::foot)
        .Field("dorvinSad", &Level242::dorvinSad)
        .Field("dorvinHappy", &Level242::dorvinHappy)
        .Field("lioraFainted", &Level242::lioraFainted)
        .Field("lioraHappy", &Level242::lioraHappy)
        .Field("splash", &Level242::splash);
}
ENGINE_REGISTER_COMPONENT(Level242);

// The foot faces the screen with its up axis along the line from the handle to the foot.
void Level242::PointAwayFromTheHandle() {
    const engine::Vector3 d = foot->transform()->position() - footDragger->transform()->position();
    if (d.x == 0 && d.y == 0) return;
    // A turn by a degrees carries the up axis to (-sin a, cos a), hence the swapped and negated
    // arguments: d = (-1, 1) gives 45, d = (0, 1) gives 0.
    const float degrees = std::atan2(-d.x, d.y) * 180 / std::numbers::pi_v<float>;
    foot->transform()->setRotation(engine::Quaternion::Euler(0, 0, degrees));
}

// Down is 5 degrees or less, and also any angle past down (the far side of 0 reads above 180).
void Level242::Update() {
    if (over) return;
    if (!autoMove) PointAwayFromTheHandle();
    footAngles = foot->transform()->localEulerAngles();
    // Angles between 5 and 20 leave footState as it is, so jitter near one limit does not count
    // twice: from rest, 25, 12, 4 gives one splash, while 12, 4, 12, 4 gives none.
    const float z = footAngles.z;
    if (z <= 5 || z > 180) {
        if (footState == 2) Splash();
        footState = 0;
    } else if (z >= 20) {
        splash->setFillAmount(0);
        footState = 2;
    }
    if (counter > kSplashes - 1) {
        over = true;
        levels::Show(dorvinSad, false);
        levels::Show(dorvinHappy, true);
        levels::Show(lioraFainted, false);
        levels::Show(lioraHappy, true);
        Win(1, nullptr);
    }
}

void Level242::Splash() {
    ++counter;
    splash->setFillAmount(0);
    engine::Ref<engine::Image> water = splash;
    engine::DOFillAmount(splash, 1, 0.5f).OnComplete([water] {
        if (water) water->setFillAmount(0);
    });
}

engine::Task<bool> Level242::GetHelp() { return Help(this); }

engine::Task<bool> Level242::Help(engine::Ref<Level242> self) {
    if (self->autoMove) co_return true;
    while (self->counter <= kSplashes - 1) {
        self->autoMove = true;
        engine::Ref<engine::Transform> t(self->foot->transform());
        co_await engine::DOLocalRotate(t, {0, 0, 30}, 0.5f);
        if (!self) co_return false;
        co_await engine::DOLocalRotate(t, {0, 0, 0}, 0.5f);
        if (!self) co_return false;
        // The pause lets Update see the lowered foot and count it before the loop reads counter
        // again; with one splash already made, two swings follow.
        co_await engine::Delay(500);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
