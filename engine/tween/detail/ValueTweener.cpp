/*
 * Tweens a single value by keeping a start and a change and writing the start plus a share of the
 * change. Startup or MakeFromValue, whichever runs first, fixes both ends through SetEnds, and
 * Apply then does the writing. The overloads at the top give each supported type its arithmetic.
 */
#include "engine/tween/detail/ValueTweener.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {
namespace {

// Arithmetic of the tweened types.
float Add(float a, float b) { return a + b; }
float Sub(float a, float b) { return a - b; }
float Mul(float a, float k) { return a * k; }
float Length(float a) { return std::fabs(a); }
float Snap(float a) { return std::round(a); }

int Add(int a, int b) { return a + b; }
int Sub(int a, int b) { return a - b; }
float Length(int a) { return static_cast<float>(std::abs(a)); }
int Snap(int a) { return a; }

Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
Vector2 Mul(Vector2 a, float k) { return a * k; }
float Length(Vector2 a) { return a.magnitude(); }
Vector2 Snap(Vector2 a) { return {std::round(a.x), std::round(a.y)}; }

Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
Vector3 Mul(Vector3 a, float k) { return a * k; }
float Length(Vector3 a) { return a.magnitude(); }
Vector3 Snap(Vector3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }

Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Mul(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
float Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
// Colours pass through unchanged, so snapping has no effect on them.
Color Snap(Color a) { return a; }

template <class T>
T Value(const T& start, const T& change, float k) {
    // The product is rounded, not cut off: a change of 3 at 0.5 gives 1.5 and adds 2.
    if constexpr (std::is_same_v<T, int>) return start + static_cast<int>(std::lround(change * static_cast<double>(k)));
    else return Add(start, Mul(change, k));
}

// The end returned may lie outside one turn: if the difference from 350 to 10 is 20, the end is
// 370, and plain interpolation goes the short way.
template <class T>
T TurnShortest(T from, T to) {
    if constexpr (std::is_same_v<T, Vector3>)
        return {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
                from.z + Mathf::DeltaAngle(from.z, to.z)};
    else if constexpr (std::is_same_v<T, float>) return from + Mathf::DeltaAngle(from, to);
    else return to;
}

}  // namespace

template <class T>
void ValueTweener<T>::SetEnds(T from, T to) {
    start = from;
    end = angles == AngleMode::Shortest ? TurnShortest(from, to) : to;
    change = Sub(end, start);
}

template <class T>
void ValueTweener<T>::Startup() {
    T current = getter();
    SetEnds(current, relative ? Add(current, endValue) : endValue);
}

// Without `from` the tween runs from endValue to the current value: current 5 and endValue 2 give
// 2 to 5, or 7 to 5 with isRelative. With a `from` of 1 and nothing relative it runs from 1 to 2.
template <class T>
void ValueTweener<T>::MakeFromValue(const T* from, bool isRelative) {
    if (ready) return;
    // Keeps EnsureReady from calling Startup later, which would replace these ends.
    ready = true;
    T current = getter();
    T to = from ? (relative ? Add(current, endValue) : endValue) : current;
    T origin = from ? (isRelative ? Add(current, *from) : *from) : (isRelative ? Add(current, endValue) : endValue);
    SetEnds(origin, to);
    // Has to follow SetEnds, because Distance reads `change`.
    ApplySpeed();
    Apply(0, 0);
}

template <class T>
void ValueTweener<T>::Apply(float eased, int increments) {
    // Incremental loops add whole changes: start 0, change 10 and loop 2 at 0.5 give 25.
    T v = Value(start, change, eased + static_cast<float>(increments));
    setter(snapping ? Snap(v) : v);
}

template <class T>
double ValueTweener<T>::Distance() const {
    return Length(change);
}

template <class T>
void ValueTweener<T>::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

// The template's members are defined in this source, so a further type needs its own line here and
// its overloads above.
template class ValueTweener<float>;
template class ValueTweener<int>;
template class ValueTweener<Vector2>;
template class ValueTweener<Vector3>;
template class ValueTweener<Color>;

}  // namespace engine::detail
