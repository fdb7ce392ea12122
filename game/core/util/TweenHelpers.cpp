/*
 * Builds tween sequences for UI elements and turns a tween's end into a task. The two builders
 * resolve their target once, up front, and return a sequence that the caller may extend or await.
 * WaitAsync accepts any tween, these sequences included.
 */
#include "game/core/util/TweenHelpers.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

engine::Sequence TweenHelpers::JumpAnchorPos2(const engine::Ref<engine::RectTransform>& target,
                                              engine::Vector2 endValue, float jumpHeight, float duration) {
    engine::RectTransform* rt = target.get();
    float half = duration / 2;
    engine::Sequence jump = engine::Tweens::Sequence();
    jump.SetTarget(rt);
    jump.Append(engine::DOAnchorPosX(rt, endValue.x, duration).SetEase(engine::Ease::Linear));
    jump.Join(engine::DOAnchorPosY(rt, jumpHeight, half).SetEase(engine::Ease::OutQuad).SetRelative());
    // The fall starts where the rise ends: with duration 0.5, y rises from 0 to 0.25 and falls
    // from 0.25 to 0.5. Unlike the rise it is absolute, so the landing height does not depend on
    // jumpHeight.
    jump.Insert(half, engine::DOAnchorPosY(rt, endValue.y, half).SetEase(engine::Ease::InQuad));
    return jump;
}

engine::Sequence TweenHelpers::TextFadeIn(const engine::Ref<engine::Text>& target, engine::Color endValue, float speed) {
    engine::Text* text = target.get();
    engine::Ref<engine::Text> label(text);
    auto release = [label, endValue] {
        if (engine::Text* t = label.tryGet()) {
            t->ClearCharacterColors();
            t->setColor(endValue);
        }
    };
    engine::Sequence fade = engine::Tweens::Sequence();
    fade.SetTarget(text);
    const int count = text->characterCount();
    // Every character gets its own colour before any tween runs, so those still waiting their turn
    // keep the label's colour.
    for (int i = 0; i < count; ++i) text->SetCharacterColor(i, text->color());
    for (int i = 0; i < count; ++i) {
        auto get = [label, i] { return label.get()->characterColor(i); };
        auto set = [label, i](engine::Color c) { label.get()->SetCharacterColor(i, c); };
        engine::Tween character = engine::Tweens::To(get, set, endValue, speed).SetTarget(text);
        if (i == count - 1) character.OnComplete(release);
        // Appending plays the characters one after another: 12 characters at 0.05 seconds take 0.6
        // seconds.
        fade.Append(character);
    }
    fade.OnComplete(release);
    return fade;
}

engine::Task<> TweenHelpers::WaitAsync(engine::Tween target) {
    co_await target;  // ends on completion and on kill alike
    if (target.IsComplete()) co_return;
    // Killed: this task must never complete; awaiting an abandoned source frees this frame.
    engine::TaskCompletionSource<> never;
    // Abandoned before it is awaited, so the await below cannot resume.
    never.Abandon();
    co_await never.task();
}

}  // namespace game
