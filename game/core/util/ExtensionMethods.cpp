/*
 * Turns delays, predicates and clicks into routines and tasks tied to an engine object, and adds
 * stateless helpers for mapping, vectors, angles, object swaps and tweens. A timed action is
 * wrapped in a small routine that waits and then calls it; StartOn starts that routine on the
 * owner if the owner still exists. The awaitable functions bind a completion source to an object
 * and hand out its task, which a routine or a click listener completes later. Nothing is stored
 * here between calls: pending work lives in the routines, listeners and tweens that were started.
 */
#include "game/core/util/ExtensionMethods.h"

#include <cmath>

#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game::ExtensionMethods {
namespace {

// Owns the routine by value, so when the owner is gone the routine is destroyed unstarted, along
// with the action it holds.
engine::Coroutine StartOn(const Owner& owner, engine::Routine routine) {
    engine::Behaviour* target = owner.tryGet();
    if (!target) return {};
    return target->StartCoroutine(std::move(routine));
}

void CallIfGiven(const std::function<void()>& action) {
    if (action) action();
}

// The action is taken by value because the coroutine resumes after the caller has returned; a
// reference would dangle by then. The routines below follow the same rule.
engine::Routine AfterGameSeconds(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    CallIfGiven(action);
}

engine::Routine AfterRealSeconds(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    CallIfGiven(action);
}

engine::Routine AfterPredicate(std::function<bool()> predicate, std::function<void()> action) {
    // Without this frame the predicate could be asked inside the starting call, and an already
    // true one would run the action before the caller had its handle.
    co_await engine::NextFrame();
    co_await engine::WaitUntil(std::move(predicate));
    CallIfGiven(action);
}

// The routine holds the only copy of the source, so a routine that ends unfinished abandons
// the task.
engine::Routine CompleteAfterGameSeconds(float seconds, engine::TaskCompletionSource<> source) {
    co_await engine::WaitForSeconds(seconds);
    source.TrySetResult();
}

// Angles far outside the range are brought near it with fmod first, so the stepping below
// stays short (a huge float never changes by adding 360); the results are those of stepping.
constexpr float kSteppingLimit = 3600.0f;

}  // namespace

engine::Coroutine WaitAndDo(const Owner& owner, float waitTime, std::function<void()> action) {
    return StartOn(owner, AfterGameSeconds(waitTime, std::move(action)));
}

engine::Coroutine WaitAndDoRT(const Owner& owner, float waitTime, std::function<void()> action) {
    return StartOn(owner, AfterRealSeconds(waitTime, std::move(action)));
}

engine::Coroutine WaitAndDoAfter(const Owner& owner, std::function<bool()> predicate, std::function<void()> action) {
    return StartOn(owner, AfterPredicate(std::move(predicate), std::move(action)));
}

engine::Task<> WaitAsync(const Owner& owner, float seconds) {
    engine::Behaviour* target = owner.tryGet();
    if (!target) return engine::CompletedTask();
    engine::TaskCompletionSource<> source;
    source.BindOwner(target);
    // Taken before the source is moved into the routine on the next line; from then on only the
    // routine can complete the task.
    engine::Task<> task = source.task();
    target->StartCoroutine(CompleteAfterGameSeconds(seconds, std::move(source)));
    return task;
}

engine::Task<> WaitForClick(const engine::Ref<engine::Button>& button) {
    engine::Button* target = button.get();
    engine::TaskCompletionSource<> source;
    source.BindOwner(target);
    engine::Task<> task = source.task();
    // The listener keeps its own copy of the source, since the local one ends with this call.
    AddListenerOnce(target->onClick, [source]() mutable { source.TrySetResult(); });
    return task;
}

// Linear, without clamping: 5 in 0..10 mapped to 100..200 gives 150, and 15 gives 250.
float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return (baseCurrent - baseMin) / (baseMax - baseMin) * (targetMax - targetMin) + targetMin;
}

// Expects targetMin to be no greater than targetMax. With 0..10 mapped to 100..200, 15 first gives
// 250 and is then held at 200.
float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    float v = Map(baseCurrent, baseMin, baseMax, targetMin, targetMax);
    if (v < targetMin) return targetMin;
    if (v > targetMax) return targetMax;
    return v;
}

// Flips the fraction before scaling: 2 in 0..10 mapped to 0..100 gives (1 - 0.2) * 100 = 80.
float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return (1 - (baseCurrent - baseMin) / (baseMax - baseMin)) * (targetMax - targetMin) + targetMin;
}

float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    float v = MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax);
    if (v < targetMin) return targetMin;
    if (v > targetMax) return targetMax;
    return v;
}

// An empty argument keeps the component, while a given 0 counts as a value: (3, 4) with an empty x
// and y = 0 becomes (3, 0).
engine::Vector2 Set(engine::Vector2 c, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(c.x), y.value_or(c.y)};
}

engine::Vector3 Set(engine::Vector3 c, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(c.x), y.value_or(c.y), z.value_or(c.z)};
}

engine::Color Set(engine::Color c, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                  std::optional<float> a) {
    return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

engine::Vector3 SetNoDepth(engine::Vector3 c, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(c.x), y.value_or(c.y), 0};
}

// Standard rotation matrix: (1, 0) turned by 90 degrees gives (0, 1), up to float rounding.
engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

engine::Vector2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

engine::Vector2 DegreeToVector2(float degree) { return RadianToVector2(degree * engine::Mathf::Deg2Rad); }

float ClampAngle0360(float angle) {
    // Returned early because fmod would turn infinity into NaN.
    if (!std::isfinite(angle)) return angle;
    if (std::fabs(angle) > kSteppingLimit) {
        // fmod keeps the sign of the angle: 3700 becomes 100, while -3700 becomes -100 and the
        // first loop lifts it to 260.
        float r = std::fmod(angle, 360.0f);
        // Stepping down from above ends on 360, never on 0.
        angle = (angle > 0 && r == 0) ? 360.0f : r;
    }
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    return angle;
}

float ClampAngle_180(float angle) {
    if (!std::isfinite(angle)) return angle;
    // No special case for a zero remainder is needed here, as 0 lies inside the range. 3800
    // becomes 200, which one step turns into -160.
    if (std::fabs(angle) > kSteppingLimit) angle = std::fmod(angle, 360.0f);
    while (angle < -180) angle += 360;
    while (angle > 180) angle -= 360;
    return angle;
}

engine::Vector2 ScreenToCanvasPoint(const engine::Ref<engine::RectTransform>& canvas, engine::Vector2 screenPoint,
                                    bool isScreenSpace) {
    // For a 1920 x 1080 screen, (1920, 1080) becomes (960, 540). The canvas is not read on this
    // path.
    if (isScreenSpace)
        return {screenPoint.x - engine::Screen::width() / 2.0f, screenPoint.y - engine::Screen::height() / 2.0f};
    engine::Vector2 anchored = canvas->anchoredPosition();
    // The x scale divides both axes, so the canvas must be scaled uniformly and not by 0. With the
    // anchor at (100, 50) and scale 2, the point (300, 250) becomes (100, 100).
    float s = canvas->localScale().x;
    return {(screenPoint.x - anchored.x) / s, (screenPoint.y - anchored.y) / s};
}

void ReplaceWith(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::GameObject>& other) {
    // Both are checked before either changes, so a missing replacement does not leave `go` hidden
    // with nothing in its place.
    if (!go || !other) return;
    go->SetActive(false);
    other->SetActive(true);
}

void SetSpriteNativeSize(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
    image->sprite = sprite;
    // Must follow the assignment, because the size is taken from the sprite the image holds.
    image->SetNativeSize();
}

void PopUpAnim(const engine::Ref<engine::RectTransform>& rectTransform, float ascensionTime, float topScale,
               float decensionTime, float lasScale, std::function<void()> afterPopUpCallback) {
    engine::RectTransform* rt = rectTransform.get();
    // Scaled to zero before activation, so the element does not appear at its former size.
    rt->setLocalScale(engine::Vector3::zero());
    rt->gameObject()->SetActive(true);
    engine::Ref<engine::RectTransform> element(rt);
    engine::DOScale(rt, topScale, ascensionTime)
        .OnComplete([element, decensionTime, lasScale, after = std::move(afterPopUpCallback)] {
            // Runs when the first tween ends, long after this call; the captured Ref is asked
            // again instead of trusting the raw pointer.
            engine::RectTransform* e = element.tryGet();
            if (!e) return;
            engine::DOScale(e, lasScale, decensionTime).OnComplete(after);
        });
}

engine::Tween AnchorPosPath(const engine::Ref<engine::RectTransform>& target, std::vector<engine::Vector3> path,
                            float duration, engine::PathType pathType, engine::PathMode pathMode, int resolution,
                            std::optional<engine::Color>) {
    engine::RectTransform* rt = target.get();
    if (resolution < 1) resolution = 1;
    return engine::DOAnchorPosPath(rt, std::move(path), duration, pathType, pathMode, resolution);
}

}  // namespace game::ExtensionMethods
