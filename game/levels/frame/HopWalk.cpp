/*
 * Combines three motions: a chain of leans and an awaited slide on the character itself, and a
 * looping hop on its first child.
 */
#include "game/levels/frame/HopWalk.h"

#include <memory>

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game::levels {
namespace {

// Each lean ends in the next one, to the other side, with a smaller angle.
void Lean(engine::Ref<engine::Transform> character, float angle, float hop) {
    engine::DOLocalRotate(character, {0, 0, angle}, hop).OnComplete([character, angle, hop] {
        if (!character) return;
        const float size = engine::Random::Range(2.0f, 6.0f);
        // Flipping the sign alternates the sides: a lean of 7 degrees is followed by one between
        // -2 and -6, then one between 2 and 6.
        Lean(character, angle >= 0 ? -size : size, hop);
    });
}

}  // namespace

engine::Task<bool> HopWalk(engine::Ref<engine::Transform> character, engine::Vector3 position, float duration,
                           float& direction, HopStyle style) {
    direction = -direction;
    const float hop = engine::Random::Range(style.minHopTime, style.maxHopTime);
    Lean(character, engine::Random::Range(5.0f, 10.0f) * direction, hop);
    if (character->childCount() > 0) {
        engine::Transform* body = character->GetChild(0);
        // Half the hop time goes up and half down, so a hop of 0.5 s takes 0.25 s each way.
        engine::DOLocalMoveY(body, body->localPosition().y + engine::Random::Range(style.minHeight, style.maxHeight), hop / 2).SetLoops(-1, engine::LoopType::Yoyo);
    }
    co_await engine::DOMove(character, position, duration).SetEase(engine::Ease::Linear);
    // The child's hop belongs to another transform, so this ends only the leaning.
    if (character) engine::Tweens::Kill(character);
    co_return true;
}

}  // namespace game::levels
