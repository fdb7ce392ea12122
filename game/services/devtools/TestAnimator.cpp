/*
 * Plays a two-part flight in which the second tween is started by the first one's completion.
 * Start records the clue's position and Anim returns the clue there, so it can be replayed after
 * the clue has hidden at the end. Anim relies on Start having run.
 */
#include "game/services/devtools/TestAnimator.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace game {

void TestAnimator::Describe(engine::TypeBuilder<TestAnimator>& t) {
    t.Field("clue", &TestAnimator::clue)
        .Field("animationEndPoint", &TestAnimator::animationEndPoint)
        .Field("floatingTime1", &TestAnimator::floatingTime1)
        .Field("floatingTime2", &TestAnimator::floatingTime2)
        .Field("firstJumpDistance", &TestAnimator::firstJumpDistance)
        .Field("controlPointDistance3", &TestAnimator::controlPointDistance3)
        .Field("controlPointDistance4", &TestAnimator::controlPointDistance4)
        .Field("ease1", &TestAnimator::ease1)
        .Field("ease2", &TestAnimator::ease2)
        .Method("Anim", &TestAnimator::Anim);
}
ENGINE_REGISTER_COMPONENT(TestAnimator);

void TestAnimator::Start() {
    if (clue) firstPos = clue->transform()->position();
}

void TestAnimator::Anim() {
    if (!clue || !animationEndPoint) return;
    engine::Transform* moving = clue->transform();
    moving->setPosition(firstPos);
    if (auto* image = clue->GetComponent<engine::Image>()) image->setEnabled(true);
    clue->SetActive(true);
    // The callbacks run later, when this component or its targets may be gone, so they hold a Ref
    // and test it again instead of using a bare this.
    engine::Ref<TestAnimator> self(this);
    engine::DOMoveY(moving, firstPos.y + firstJumpDistance, floatingTime1).SetEase(ease1).OnComplete([self] {
        if (!self || !self->clue || !self->animationEndPoint) return;
        engine::Transform* t = self->clue->transform();
        const engine::Vector3 end = self->animationEndPoint->position();
        const engine::Vector3 from = t->position();
        // Built after the jump, from where the clue then is. With the default distances, a start
        // at y 0 and an end at y 10, the jump reaches 1 and the listed points lie at y -1, 12 and
        // 10.
        std::vector<engine::Vector3> path = {from + engine::Vector3{0, -self->controlPointDistance3, 0},
                                             end + engine::Vector3{0, self->controlPointDistance4, 0}, end};
        engine::DOPath(t, std::move(path), self->floatingTime2, engine::PathType::CubicBezier, engine::PathMode::Full3D, 10)
            .SetEase(self->ease2)
            .OnComplete([self] {
                if (self && self->clue) self->clue->SetActive(false);
            });
    });
}

}  // namespace game
