/*
 * Carries a figure to a goal with a constant-speed tween while a shadow is kept at a fixed
 * distance from a cloud. Start measures that distance, listens for the shadow being left and plays
 * the opening text, after which the walk begins. The walk's end, the leaving of the shadow and the
 * help each test `over` before settling the level, so the earliest one decides.
 */
#include "game/levels/Level23/Level23.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace game {

void Level23::Describe(engine::TypeBuilder<Level23>& t) {
    t.Base<LevelBase>()
        .Field("crash", &Level23::crash)
        .Field("fall", &Level23::fall)
        .Field("textMain", &Level23::textMain)
        .Field("liora", &Level23::liora)
        .Field("lioraTarget", &Level23::lioraTarget)
        .Field("cloud", &Level23::cloud)
        .Field("shadow", &Level23::shadow)
        .Field("offset", &Level23::offset)
        .Field("lioraSpeed", &Level23::lioraSpeed);
}
ENGINE_REGISTER_COMPONENT(Level23);

engine::RectTransform* Level23::LioraRect() const { return liora->gameObject()->rectTransform(); }

void Level23::Start() {
    // With the cloud at (100, 300) and the shadow at (100, -50) this gives (0, -350); a cloud
    // dragged to (160, 300) then takes the shadow to (160, -50).
    offset = shadow->anchoredPosition() - cloud->anchoredPosition();
    // Live from the start: a shadow dragged away during the intro loses too.
    engine::Ref<Level23> self(this);
    liora->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnLeftShadow(other);
    });
    engine::Forget(Opening(self), "Level23 opening");
}

engine::Task<> Level23::Opening(engine::Ref<Level23> self) {
    co_await self->textMain->Play();
    // The level may be lost while the text plays, and the walk must not start after that.
    if (!self || self->over) co_return;
    self->StartWalk();
}

void Level23::StartWalk() {
    walking_ = true;
    LioraAnim::Walk();
    engine::Ref<Level23> self(this);
    // Speed-based, so lioraSpeed is not a duration: 400 units at 50 take 8 seconds. The id lets
    // Tweens::Kill(liora) find this walk.
    engine::DOAnchorPos(LioraRect(), lioraTarget->anchoredPosition(), lioraSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(liora.get())
        .OnComplete([self] {
            if (!self || self->over) return;
            LioraAnim::Idle();
            self->over = true;
            self->Win(nullptr);
        });
}

void Level23::LateUpdate() {
    if (cloud && shadow) shadow->setAnchoredPosition(cloud->anchoredPosition() + offset);
}

void Level23::OnLeftShadow(engine::Collider2D* other) {
    if (over || !other || other->gameObject()->name() != "shadow") return;
    over = true;
    engine::Tweens::Kill(liora);
    ExtensionMethods::Play(fall, 0.4f);
    LioraAnim::PlayAnim_(LioraAnim::Anim::fall2);
    ExtensionMethods::Play(crash, 1.1f);
    Lose(1, nullptr);
}

engine::Task<bool> Level23::GetHelp() {
    if (over) co_return false;
    // Set before the jump, so that a trigger exit caused by it is turned away in OnLeftShadow.
    over = true;
    engine::Tweens::Kill(liora);
    LioraAnim::Idle();
    engine::Vector2 goal = lioraTarget->anchoredPosition();
    LioraRect()->setAnchoredPosition(goal);
    // LateUpdate adds offset again, which brings the shadow to the goal.
    cloud->setAnchoredPosition(goal - offset);
    Win(nullptr);
    co_return true;
}

}  // namespace game
