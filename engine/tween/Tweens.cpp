/*
 * Implements the global operations as filters over the tween system's list, and the general tweens
 * as cores handed to the factory. Kill, Pause and their kin build a test from an object or an id
 * and pass it with an action to ForMatching; IsTweening passes its test to Tweening. The creating
 * functions differ mainly in the getter and setter they supply. Those built here without a target
 * are found by object only once the caller sets a target or an object id.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/CustomTweener.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenFactory.h"

namespace engine {

namespace detail {

// The null is the target: the tween knows only its two functions, so whatever they capture must
// outlive it.
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return MakeValue<T>(nullptr, std::move(getter), std::move(setter), end, duration);
}

// The template's body is visible only in this file, so Tweens::To links just for the types listed
// here. Another value type needs its own line.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace detail

namespace {

using Test = std::function<bool(const detail::TweenCore&)>;

// Applies `action` to every top-level tween that matches, itself or through a child.
int ForMatching(const Test& test, const std::function<void(detail::TweenCore&)>& action) {
    // Tests run on the top-level tween and on what it contains, but the action goes to the
    // top-level tween alone. A sequence with three matching children is therefore acted on once
    // and adds 1 to the count.
    int n = 0;
    TweenSystem::Get().ForEach([&](detail::TweenCore& t) {
        if (!test(t) && !t.AnyChildMatches(test)) return;
        ++n;
        action(t);
    });
    return n;
}

// Keeps the bare pointer, which is enough because the test is used up before the calling operation
// returns.
Test ByObject(const Object* o) {
    return [o](const detail::TweenCore& t) { return t.MatchesObject(o); };
}

// The test holds a view, not a copy of the id, so it must not be kept beyond the call that
// received the text.
Test ByText(std::string_view id) {
    return [id](const detail::TweenCore& t) { return t.MatchesText(id); };
}

// Completion and playing are read from the top-level tween, so a match inside a sequence goes by
// the state of the sequence.
bool Tweening(const Test& test, bool alsoPlaying) {
    bool found = false;
    TweenSystem::Get().ForEach([&](detail::TweenCore& t) {
        // ForEach cannot be stopped early; once a match is found, the remaining visits return at
        // once.
        if (found || t.complete || (alsoPlaying && !t.playing)) return;
        found = test(t) || t.AnyChildMatches(test);
    });
    return found;
}

}  // namespace

int Tweens::Kill(const Object* o, bool complete) {
    // A Ref without an object arrives here as null through the header's overload and answers 0.
    if (!o) return 0;
    return ForMatching(ByObject(o), [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int Tweens::Kill(std::string_view id, bool complete) {
    // An empty id selects nothing; acting on everything is left to KillAll.
    if (id.empty()) return 0;
    return ForMatching(ByText(id), [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    // The test accepts every tween, so each live top-level one is killed and counted.
    return ForMatching([](const detail::TweenCore&) { return true; },
                       [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int Tweens::Complete(const Object* o) {
    if (!o) return 0;
    return ForMatching(ByObject(o), [](detail::TweenCore& t) { t.CompleteNow(); });
}

int Tweens::Complete(std::string_view id) {
    if (id.empty()) return 0;
    return ForMatching(ByText(id), [](detail::TweenCore& t) { t.CompleteNow(); });
}

int Tweens::Pause(const Object* o) {
    if (!o) return 0;
    return ForMatching(ByObject(o), [](detail::TweenCore& t) { t.Pause(); });
}

int Tweens::Pause(std::string_view id) {
    if (id.empty()) return 0;
    return ForMatching(ByText(id), [](detail::TweenCore& t) { t.Pause(); });
}

int Tweens::Play(const Object* o) {
    if (!o) return 0;
    return ForMatching(ByObject(o), [](detail::TweenCore& t) { t.Play(); });
}

int Tweens::Play(std::string_view id) {
    if (id.empty()) return 0;
    return ForMatching(ByText(id), [](detail::TweenCore& t) { t.Play(); });
}

int Tweens::Restart(const Object* o) {
    if (!o) return 0;
    return ForMatching(ByObject(o), [](detail::TweenCore& t) { t.Restart(); });
}

int Tweens::Restart(std::string_view id) {
    if (id.empty()) return 0;
    return ForMatching(ByText(id), [](detail::TweenCore& t) { t.Restart(); });
}

bool Tweens::IsTweening(const Object* o, bool alsoCheckIfPlaying) {
    return o && Tweening(ByObject(o), alsoCheckIfPlaying);
}

bool Tweens::IsTweening(std::string_view id, bool alsoCheckIfPlaying) {
    return !id.empty() && Tweening(ByText(id), alsoCheckIfPlaying);
}

int Tweens::Count() { return TweenSystem::Get().Count(); }

::engine::Sequence Tweens::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Register gets a copy of the pointer, as the handle returned below needs the core too.
    detail::Register(core);
    return ::engine::Sequence(std::move(core));
}

// Built from a tween that has no apply function and so writes nothing: the delay does the waiting
// and the completion callback does the work. A negative delay counts as 0.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool realTime) {
    auto core = std::make_shared<detail::CustomTweener>();
    core->ease = Ease::Linear;
    core->delay = std::max(0.0f, delay);
    core->realTime = realTime;
    Tween t = detail::Register(std::move(core));
    t.OnComplete(std::move(fn));
    return t;
}

// The getter answers the captured `from`, so the start value is fixed by the caller and not read
// from any property. The three overloads below work the same way.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return detail::MakeValue<float>(nullptr, [from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue) {
    return detail::MakeValue<Vector2>(nullptr, [from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue) {
    return detail::MakeValue<Vector3>(nullptr, [from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Value(Color from, Color to, float duration, std::function<void(Color)> onValue) {
    return detail::MakeValue<Color>(nullptr, [from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::ToText(std::function<std::string()> getter, std::function<void(std::string)> setter, std::string text,
                     float duration, bool richText) {
    struct State {
        std::string text;
        int from = 0, length = 0, shown = -1;
    };
    // The startup, apply and distance functions share this one state through the pointer; separate
    // copies would not see the `from` that startup finds.
    auto st = std::make_shared<State>();
    st->text = std::move(text);
    st->length = TextTyping::VisibleLength(st->text, richText);
    auto core = std::make_shared<detail::CustomTweener>();
    core->duration = duration;
    core->startup = [st, getter = std::move(getter), richText] {
        // Read at startup and not at creation, so text written in between still counts as already
        // shown.
        st->from = getter ? TextTyping::CommonVisiblePrefix(getter(), st->text, richText) : 0;
    };
    core->apply = [st, setter = std::move(setter), richText](float eased, int) {
        // An overshooting ease must not ask for more characters than the text has, nor for fewer
        // than `from`.
        float k = std::clamp(eased, 0.0f, 1.0f);
        // With 3 of 5 characters already shown, half way gives 3 + round(0.5 * 2) = 4.
        int n = st->from + static_cast<int>(std::lround(k * static_cast<float>(st->length - st->from)));
        // Most frames reveal no new character and skip the setter. As `shown` begins at -1, the
        // first step writes even when n is 0.
        if (n == st->shown) return;
        st->shown = n;
        setter(TextTyping::Prefix(st->text, n, richText));
    };
    // Counts only the characters still to type, so a speed-based tween does not spend time on the
    // part already there.
    core->distance = [st] { return static_cast<double>(st->length - st->from); };
    return detail::Register(std::move(core));
}

Tween Tweens::ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode, int resolution) {
    return detail::MakePath(nullptr, std::move(getter), std::move(setter), nullptr, std::move(waypoints), duration, type,
                            mode, resolution);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    // The offsets are worked out here, when the tween is created. The duration is needed twice: to
    // lay them out and to run the tween.
    return detail::MakeShape(nullptr, std::move(getter), std::move(setter),
                             detail::ShapeTweener::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                             duration, snapping);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                    float duration, int vibrato, float elasticity, bool snapping) {
    // Differs from Shake only in how the offsets are made; playing them back is the same.
    return detail::MakeShape(nullptr, std::move(getter), std::move(setter),
                             detail::ShapeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration,
                             snapping);
}

}  // namespace engine
