/*
 * Builds the small animations of the mini-games' buttons and the random order for showing them.
 * The helpers keep no state: Bounce hands its running sequence back to the caller, while PopIn
 * starts a tween and returns at once.
 */
#include "game/meta/minigames/MiniGameButtons.h"

#include <numeric>

#include "engine/io/Application.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Sequence MiniGameButtons::Bounce(engine::Transform* t) {
    float parentScaleY = t->parent() ? t->parent()->lossyScale().y : 1;
    if (parentScaleY == 0) parentScaleY = 1;
    // Dividing by the parent's scale keeps the jump's height on screen: a height of 1920 gives
    // 1920 * 0.05 * 0.25 = 24, or 12 local units under a parent scaled by 2.
    float jump = static_cast<float>(engine::Screen::height()) * 0.05f * 0.25f / parentScaleY;
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::DOScale(t, engine::Vector3(1, 0.75f, 1), 0.25f))
        .Append(engine::DOScale(t, engine::Vector3(1, 1.25f, 1), 0.25f))
        .Join(engine::DOLocalJump(t, t->localPosition(), jump, 1, 0.25f))
        .Append(engine::DOScale(t, engine::Vector3(1, 0.75f, 1), 0.25f))
        .Append(engine::DOScale(t, engine::Vector3(1, 1, 1), 0.25f))
        .AppendInterval(3)
        .SetLoops(-1)
        .SetTarget(t);
    return seq;
}

void MiniGameButtons::PopIn(engine::Button* button, float size) {
    if (!button) return;
    button->interactable = true;
    // Shrunk before it is activated, so the button does not flash at full size during the delay.
    button->transform()->setLocalScale(engine::Vector3(0, 0, 0));
    button->gameObject()->SetActive(true);
    engine::DOScale(button->transform(), size, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(0.25f);
}

std::vector<int> MiniGameButtons::ShuffledOrder(size_t count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    engine::Random::Shuffle(order);
    return order;
}

}  // namespace game
