#pragma once
// The small vocabulary every component of the game shares: timed actions on game or real
// time, awaitable waits and clicks, one-shot listeners, value mapping, vector and angle
// arithmetic, object and picture swaps, a pop-up scale animation and a path tween of a UI
// element.
//
// ExtensionMethods is a namespace rather than a class so that it stays open: the members that
// reach other parts of the game core (audio, toolkit, inventory, character) live in
// ExtensionMethodsToolkit.h under the same name, and callers write ExtensionMethods::X alike.
//
// Timed actions run as routines on the owner passed in and share its lifetime: stopping the
// returned handle, deactivating or destroying the owner, or unloading its scene drops the
// action silently. The action never runs inside the call. A gone owner (null or destroyed)
// starts nothing and answers an empty handle; an inactive one cannot start a routine (the
// engine logs that) and the action never runs.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace game::ExtensionMethods {

using Owner = engine::Ref<engine::Behaviour>;

// --- timed actions ---

// Calls `action` in the first frame in which `waitTime` seconds of game time have passed since
// the call (the next frame for 0 or less); game time holds while the time scale is 0.
engine::Coroutine WaitAndDo(const Owner& owner, float waitTime, std::function<void()> action);
// As WaitAndDo on real time: the wait goes on while the game is paused.
engine::Coroutine WaitAndDoRT(const Owner& owner, float waitTime, std::function<void()> action);
// Asks `predicate` once a frame, from the next frame, and calls `action` in the first frame in
// which it answers true.
engine::Coroutine WaitAndDoAfter(const Owner& owner, std::function<bool()> predicate, std::function<void()> action);
// Completes after `seconds` of game time, as WaitAndDo. A gone owner answers a completed task;
// when the owner dies during the wait the task never completes and what awaits it is freed.
engine::Task<> WaitAsync(const Owner& owner, float seconds);

// --- listeners (any event with AddListener and RemoveListener: engine::Event, the UI's
// SceneEvent) ---

// Runs `action` at the next invocation of `ev` only (it unsubscribes itself first, so it runs
// once even when the action raises the event again). Answers the listener's id.
template <class Ev>
    requires requires(Ev& e, typename Ev::Id id) { e.RemoveListener(id); }
typename Ev::Id AddListenerOnce(Ev& ev, typename Ev::Listener action) {
    auto id = std::make_shared<typename Ev::Id>(0);
    *id = ev.AddListener([&ev, id, action = std::move(action)](auto&&... args) {
        ev.RemoveListener(*id);
        if (action) action(args...);
    });
    return *id;
}

// Removes the listeners code added to `ev` (a UI event keeps its scene-bound calls), then adds
// `action`.
template <class Ev>
    requires requires(Ev& e) { e.RemoveAllListeners(); }
void SetListener(Ev& ev, typename Ev::Listener action) {
    ev.RemoveAllListeners();
    ev.AddListener(std::move(action));
}

// Completes at the button's next click. When the button is destroyed first the task never
// completes and what awaits it is freed. A missing button throws MissingReferenceError.
engine::Task<> WaitForClick(const engine::Ref<engine::Button>& button);

// --- value mapping (no guard against an empty base range) ---

// (baseCurrent - baseMin) / (baseMax - baseMin) * (targetMax - targetMin) + targetMin.
float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
// Map, then held within targetMin..targetMax.
float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
// The base range mapped onto the target range reversed.
float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);

// --- vectors, colours and angles ---

// A copy of `c` with each component whose argument holds a value replaced.
engine::Vector2 Set(engine::Vector2 c, std::optional<float> x = {}, std::optional<float> y = {});
engine::Vector3 Set(engine::Vector3 c, std::optional<float> x = {}, std::optional<float> y = {},
                    std::optional<float> z = {});
engine::Color Set(engine::Color c, std::optional<float> r = {}, std::optional<float> g = {},
                  std::optional<float> b = {}, std::optional<float> a = {});
// (x or c.x, y or c.y, 0).
engine::Vector3 SetNoDepth(engine::Vector3 c, std::optional<float> x = {}, std::optional<float> y = {});

// `v` turned counter-clockwise by `degrees`.
engine::Vector2 Rotate(engine::Vector2 v, float degrees);
engine::Vector2 RadianToVector2(float radian);
engine::Vector2 DegreeToVector2(float degree);
// Into 0..360, both ends included, as by adding 360 while below 0 and then subtracting 360
// while above 360 (360 stays 360, 720 becomes 360). Infinity and NaN come back unchanged.
float ClampAngle0360(float angle);
// Into -180..180, both ends included, stepping the same way.
float ClampAngle_180(float angle);

// A screen point in the canvas's space: relative to the screen centre for a screen-space
// canvas, else relative to the canvas's anchored position over its local x scale.
engine::Vector2 ScreenToCanvasPoint(const engine::Ref<engine::RectTransform>& canvas, engine::Vector2 screenPoint,
                                    bool isScreenSpace);

// --- objects ---

// Hides `go`, then shows `other`; nothing changes when either is gone.
void ReplaceWith(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::GameObject>& other);

// Puts `sprite` on `image` and gives the image the sprite's native size.
void SetSpriteNativeSize(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite);

// --- tweens (a missing element throws MissingReferenceError) ---

// Shows the element at scale 0, scales it to `topScale` in `ascensionTime` (default ease),
// then to `lasScale` in `decensionTime`, then calls `afterPopUpCallback` when given. Both
// steps die with the element.
void PopUpAnim(const engine::Ref<engine::RectTransform>& rectTransform, float ascensionTime, float topScale,
               float decensionTime, float lasScale, std::function<void()> afterPopUpCallback = {});

// Moves the element's anchored position from where it is along `path` (points read as x, y)
// in `duration`; targeted at the element. `resolution` below 1 counts as 1. `gizmoColor` only
// colours an editor's drawing of the path and is not used here. The caller adds loops, ease
// and relative mode.
engine::Tween AnchorPosPath(const engine::Ref<engine::RectTransform>& target, std::vector<engine::Vector3> path,
                            float duration, engine::PathType pathType = engine::PathType::Linear,
                            engine::PathMode pathMode = engine::PathMode::Full3D, int resolution = 10,
                            std::optional<engine::Color> gizmoColor = {});

}  // namespace game::ExtensionMethods
