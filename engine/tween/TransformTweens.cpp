/*
 * Builds tweens for a Transform or RectTransform by pairing a getter and a setter with an end
 * value, a list of offsets or a path. Plain moves, sizes and scales go through MakeValue, shakes
 * and punches through MakeShape, and paths through MakePath. Added rotations, quaternion turns and
 * jumps need their own math, so they fill in a CustomTweener whose startup stores the starting
 * value that apply later reads. The lambdas capture raw pointers, so the object must still exist
 * whenever one of them runs.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/tween/detail/CustomTweener.h"
#include "engine/tween/detail/TweenFactory.h"

namespace engine {

using detail::AngleMode;
using detail::MakeValue;

namespace {

// Fixes the value type to float for the one-coordinate tweens. The setter is expected to merge
// that float into the full vector, so the other coordinates stay as they are.
template <class Get, class Set>
Tween Axis(Transform* t, Get get, Set set, float end, float duration, bool snapping) {
    return MakeValue<float>(t, std::move(get), std::move(set), end, duration, snapping);
}

// Adds `change` degrees about the parent's (world) or the object's own (local) axes.
Tween AddRotation(Transform* t, bool local, bool ownAxes, Vector3 change, float duration) {
    auto core = std::make_shared<detail::CustomTweener>();
    // Shared, because startup writes the value and apply reads it: a plain captured Quaternion
    // would give each lambda its own copy.
    auto start = std::make_shared<Quaternion>();
    core->duration = duration;
    // The start is read when startup runs, not when the tween is made, so a rotation changed in
    // between is respected.
    core->startup = [t, local, start] { *start = local ? t->localRotation() : t->rotation(); };
    core->apply = [t, local, ownAxes, start, change](float eased, int increments) {
        // Scales the angles before building the quaternion, so a change beyond 360 degrees still
        // turns the whole way. Finished increments add whole changes: 90 degrees about z with
        // eased 0.5 and one increment gives 135.
        Quaternion add = Quaternion::Euler(change * (eased + static_cast<float>(increments)));
        // The order of the product picks the axes: the change on the right turns about the
        // object's own axes, on the left about those of the space that start was read in. Swapping
        // the factors swaps the two add modes.
        Quaternion q = ownAxes ? *start * add : add * *start;
        if (local) t->setLocalRotation(q);
        else t->setRotation(q);
    };
    // The length of the change in degrees: (0, 0, 90) gives 90, and (30, 40, 0) gives 50.
    core->distance = [change] { return change.magnitude(); };
    return detail::Register(std::move(core), t);
}

// For the two axis-add modes `end` is a change to add, not a target, so they branch off before an
// end value is set up. The other modes tween the Euler angles themselves, and `local` selects
// which pair of accessors is used.
Tween Euler(Transform* t, bool local, Vector3 end, float duration, RotateMode mode) {
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd)
        return AddRotation(t, local, mode == RotateMode::LocalAxisAdd, end, duration);
    // Fast takes the short way round; the remaining mode keeps the full angles, so a target past
    // 360 can mean more than one turn.
    AngleMode angles = mode == RotateMode::Fast ? AngleMode::Shortest : AngleMode::Beyond360;
    if (local)
        return MakeValue<Vector3>(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->setLocalEulerAngles(v); },
                                  end, duration, false, angles);
    return MakeValue<Vector3>(t, [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->setEulerAngles(v); }, end,
                              duration, false, angles);
}

// Blends between two orientations instead of three angles. The increment count is ignored, so
// apply depends on the eased progress alone and does not add further turns.
Tween Slerp(Transform* t, bool local, Quaternion end, float duration) {
    auto core = std::make_shared<detail::CustomTweener>();
    auto start = std::make_shared<Quaternion>();
    core->duration = duration;
    core->startup = [t, local, start] { *start = local ? t->localRotation() : t->rotation(); };
    core->apply = [t, local, start, end](float eased, int) {
        Quaternion q = Quaternion::Slerp(*start, end, eased);
        if (local) t->setLocalRotation(q);
        else t->setRotation(q);
    };
    // Start holds a default Quaternion until startup has run, so this angle describes the real
    // turn only after that.
    core->distance = [start, end] { return Quaternion::Angle(*start, end); };
    return detail::Register(std::move(core), t);
}

// One hop of height 1 per jump: a parabola up and down (ease out-quad up, in-quad down).
float Hop(float k, int jumps) {
    // Progress at or beyond either end is on the ground, whatever the number of jumps.
    if (k <= 0 || k >= 1) return 0;
    float u = k * static_cast<float>(jumps);
    // The fraction is the progress within the current jump. With 2 jumps, k = 0.25 gives f = 0.5
    // and height 1, the top of the first; k = 0.5 gives f = 0, the landing between them.
    float f = u - std::floor(u);
    return 4 * f * (1 - f);
}

// Moves in a straight line to `end` and adds the hops to y on top. The motion is a single custom
// tween wrapped in a sequence, so the caller gets a Sequence that can be extended.
Sequence Jump(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float power,
              int jumps, float duration, bool snapping) {
    // Zero or negative jumps become one; with zero, Hop would stay at height 0 all the way.
    jumps = std::max(1, jumps);
    auto start = std::make_shared<Vector3>();
    auto core = std::make_shared<detail::CustomTweener>();
    // Linear here keeps the hops equally long. An ease set on the returned sequence still applies
    // to the whole jump.
    core->ease = Ease::Linear;
    core->duration = duration;
    core->startup = [start, get = std::move(get)] { *start = get(); };
    core->apply = [start, set = std::move(set), end, power, jumps, snapping](float eased, int) {
        // Holds the jump between start and end even when an ease overshoots. Increments are
        // ignored as well.
        float k = std::clamp(eased, 0.0f, 1.0f);
        Vector3 p = Vector3::LerpUnclamped(*start, end, k);
        // From (0, 0, 0) to (4, 0, 0) with power 2 and 2 jumps, k = 0.25 gives (1, 2, 0).
        p.y += power * Hop(k, jumps);
        // Rounding comes last so that the hop height is rounded along with the path; rounding
        // earlier would leave y fractional.
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        set(p);
    };
    // Registered without a target, since the sequence carries the target for both. The hop has to
    // be registered first, because Append takes a Tween handle.
    Tween hop = detail::Register(std::move(core));
    Sequence s = Tweens::Sequence();
    s.SetTarget(target);
    s.Append(hop);
    return s;
}

// Leaves z at 0, so a single shake strength acts on x and y only.
Vector3 Planar(float strength) { return {strength, strength, 0}; }

}  // namespace

// --- moves ---

Tween DOMove(TransformArg a, Vector3 end, float duration, bool snapping) {
    Transform* t = a.get();
    return MakeValue<Vector3>(t, [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); }, end, duration,
                              snapping);
}

// The setter reads the position again on each call and replaces x alone. A DOMoveY running on the
// same object therefore keeps its progress, which a position captured at the start would
// overwrite.
Tween DOMoveX(TransformArg a, float end, float duration, bool snapping) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->position().x; }, [t](float x) {
        Vector3 p = t->position();
        p.x = x;
        t->setPosition(p);
    }, end, duration, snapping);
}

Tween DOMoveY(TransformArg a, float end, float duration, bool snapping) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->position().y; }, [t](float y) {
        Vector3 p = t->position();
        p.y = y;
        t->setPosition(p);
    }, end, duration, snapping);
}

Tween DOMoveZ(TransformArg a, float end, float duration, bool snapping) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->position().z; }, [t](float z) {
        Vector3 p = t->position();
        p.z = z;
        t->setPosition(p);
    }, end, duration, snapping);
}

// Works on the position relative to the parent, so the object still follows a parent that moves
// during the tween.
Tween DOLocalMove(TransformArg a, Vector3 end, float duration, bool snapping) {
    Transform* t = a.get();
    return MakeValue<Vector3>(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); }, end,
                              duration, snapping);
}

Tween DOLocalMoveX(TransformArg a, float end, float duration, bool snapping) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->localPosition().x; }, [t](float x) {
        Vector3 p = t->localPosition();
        p.x = x;
        t->setLocalPosition(p);
    }, end, duration, snapping);
}

Tween DOLocalMoveY(TransformArg a, float end, float duration, bool snapping) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->localPosition().y; }, [t](float y) {
        Vector3 p = t->localPosition();
        p.y = y;
        t->setLocalPosition(p);
    }, end, duration, snapping);
}

Tween DOLocalMoveZ(TransformArg a, float end, float duration, bool snapping) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->localPosition().z; }, [t](float z) {
        Vector3 p = t->localPosition();
        p.z = z;
        t->setLocalPosition(p);
    }, end, duration, snapping);
}

// --- UI rectangles ---

Tween DOAnchorPos(RectArg a, Vector2 end, float duration, bool snapping) {
    RectTransform* t = a.get();
    return MakeValue<Vector2>(t, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->setAnchoredPosition(v); },
                              end, duration, snapping);
}

// The same merge as for single axes of a position: y is read afresh at each write, so x and y can
// be tweened separately at the same time.
Tween DOAnchorPosX(RectArg a, float end, float duration, bool snapping) {
    RectTransform* t = a.get();
    return Axis(t, [t] { return t->anchoredPosition().x; }, [t](float x) {
        t->setAnchoredPosition({x, t->anchoredPosition().y});
    }, end, duration, snapping);
}

Tween DOAnchorPosY(RectArg a, float end, float duration, bool snapping) {
    RectTransform* t = a.get();
    return Axis(t, [t] { return t->anchoredPosition().y; }, [t](float y) {
        t->setAnchoredPosition({t->anchoredPosition().x, y});
    }, end, duration, snapping);
}

Tween DOSizeDelta(RectArg a, Vector2 end, float duration, bool snapping) {
    RectTransform* t = a.get();
    return MakeValue<Vector2>(t, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->setSizeDelta(v); }, end, duration,
                              snapping);
}

// Only the width part of the size delta changes; the height is taken from the rectangle at each
// write.
Tween DOSizeDeltaX(RectArg a, float width, float duration, bool snapping) {
    RectTransform* t = a.get();
    return Axis(t, [t] { return t->sizeDelta().x; }, [t](float x) { t->setSizeDelta({x, t->sizeDelta().y}); }, width,
                duration, snapping);
}

Tween DOSizeDeltaY(RectArg a, float height, float duration, bool snapping) {
    RectTransform* t = a.get();
    return Axis(t, [t] { return t->sizeDelta().y; }, [t](float y) { t->setSizeDelta({t->sizeDelta().x, y}); }, height,
                duration, snapping);
}

// --- scale ---

Tween DOScale(TransformArg a, float uniform, float duration) { return DOScale(a, Vector3{uniform, uniform, uniform}, duration); }

// The uniform overload ends here too, with the same value on all three axes. The end is an
// absolute scale, not a factor on the current one.
Tween DOScale(TransformArg a, Vector3 end, float duration) {
    Transform* t = a.get();
    return MakeValue<Vector3>(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, end, duration);
}

// Scale tweens take no snapping argument, so the single-axis ones pass false to Axis.
Tween DOScaleX(TransformArg a, float end, float duration) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->localScale().x; }, [t](float x) {
        Vector3 s = t->localScale();
        s.x = x;
        t->setLocalScale(s);
    }, end, duration, false);
}

Tween DOScaleY(TransformArg a, float end, float duration) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->localScale().y; }, [t](float y) {
        Vector3 s = t->localScale();
        s.y = y;
        t->setLocalScale(s);
    }, end, duration, false);
}

Tween DOScaleZ(TransformArg a, float end, float duration) {
    Transform* t = a.get();
    return Axis(t, [t] { return t->localScale().z; }, [t](float z) {
        Vector3 s = t->localScale();
        s.z = z;
        t->setLocalScale(s);
    }, end, duration, false);
}

// --- rotation ---

Tween DORotate(TransformArg a, Vector3 end, float duration, RotateMode mode) { return Euler(a.get(), false, end, duration, mode); }

Tween DOLocalRotate(TransformArg a, Vector3 end, float duration, RotateMode mode) {
    return Euler(a.get(), true, end, duration, mode);
}

// Takes no RotateMode: a quaternion end names an orientation, not a number of turns, so a full
// extra turn cannot be asked for here. DORotate with a mode covers that.
Tween DORotateQuaternion(TransformArg a, Quaternion end, float duration) { return Slerp(a.get(), false, end, duration); }

Tween DOLocalRotateQuaternion(TransformArg a, Quaternion end, float duration) { return Slerp(a.get(), true, end, duration); }

// --- jumps ---

Sequence DOJump(TransformArg a, Vector3 end, float power, int jumps, float duration, bool snapping) {
    // The hops rise along the world's y axis, because start, end and height are all in world
    // space.
    Transform* t = a.get();
    return Jump(t, [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); }, end, power, jumps, duration,
                snapping);
}

Sequence DOLocalJump(TransformArg a, Vector3 end, float power, int jumps, float duration, bool snapping) {
    // Here the height is added to the local y, so under a rotated parent the hops lean with it.
    Transform* t = a.get();
    return Jump(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); }, end, power, jumps,
                duration, snapping);
}

Sequence DOJumpAnchorPos(RectArg a, Vector2 end, float power, int jumps, float duration, bool snapping) {
    // Jump works in three dimensions, so the anchored position is widened to a Vector3 when read,
    // and the hops go along the anchored y.
    RectTransform* t = a.get();
    return Jump(t, [t] { return Vector3(t->anchoredPosition()); }, [t](Vector3 v) { t->setAnchoredPosition(v); }, end,
                power, jumps, duration, snapping);
}

// --- shakes ---

Tween DOShakePosition(TransformArg a, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return DOShakePosition(a, duration, Planar(strength), vibrato, randomness, snapping, fadeOut);
}

Tween DOShakePosition(TransformArg a, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    // The shake acts on the local position, unlike DOMove, which uses the world one. The offsets
    // are worked out once, as the tween is made, so later changes to the arguments have no effect
    // on it.
    Transform* t = a.get();
    return detail::MakeShape(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); },
                             detail::ShapeTweener::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                             duration, snapping);
}

Tween DOShakeAnchorPos(RectArg a, float duration, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    return DOShakeAnchorPos(a, duration, Vector2{strength, strength}, vibrato, randomness, snapping, fadeOut);
}

Tween DOShakeAnchorPos(RectArg a, float duration, Vector2 strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    // Same offsets as a position shake, but read from and written to the anchored position. The
    // Vector2 strength is widened to fit ShakeOffsets.
    RectTransform* t = a.get();
    return detail::MakeShape(t, [t] { return Vector3(t->anchoredPosition()); },
                             [t](Vector3 v) { t->setAnchoredPosition(v); },
                             detail::ShapeTweener::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                             duration, snapping);
}

Tween DOShakeRotation(TransformArg a, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // A single strength means a turn about z, the in-plane rotation, and so takes the special
    // branch of the overload below.
    return DOShakeRotation(a, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

Tween DOShakeRotation(TransformArg a, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Transform* t = a.get();
    // A shake about z alone is drawn in the plane of its x and y, so put z where x was.
    bool aboutZ = strength.x == 0 && strength.y == 0;
    // A strength of (0, 0, 90) is passed on as (90, 0, 0). An all-zero strength takes the same
    // branch and stays zero.
    Vector3 shakeStrength = aboutZ ? Vector3{strength.z, 0, 0} : strength;
    auto offsets = detail::ShapeTweener::ShakeOffsets(duration, shakeStrength, vibrato, randomness, fadeOut);
    // Moves each result back: the x offset becomes the z angle, and x and y are cleared so that
    // the object does not tilt out of its plane.
    if (aboutZ)
        for (auto& o : offsets) o = {0, 0, o.x};
    return detail::MakeShape(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->setLocalEulerAngles(v); },
                             std::move(offsets), duration, false);
}

Tween DOShakeScale(TransformArg a, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // With a planar strength the z scale is not shaken; pass a Vector3 to include it.
    return DOShakeScale(a, duration, Planar(strength), vibrato, randomness, fadeOut);
}

Tween DOShakeScale(TransformArg a, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Transform* t = a.get();
    return detail::MakeShape(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); },
                             detail::ShapeTweener::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                             duration, false);
}

// --- punches ---

Tween DOPunchPosition(TransformArg a, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    // A punch gives its direction and size in one vector, so there is no separate strength. It
    // acts on the local position and, like the shakes, gets its offsets when the tween is made.
    Transform* t = a.get();
    return detail::MakeShape(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); },
                             detail::ShapeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration, snapping);
}

Tween DOPunchAnchorPos(RectArg a, Vector2 punch, float duration, int vibrato, float elasticity, bool snapping) {
    // The two-dimensional punch is widened for PunchOffsets, and the result is applied to the
    // anchored position.
    RectTransform* t = a.get();
    return detail::MakeShape(t, [t] { return Vector3(t->anchoredPosition()); },
                             [t](Vector3 v) { t->setAnchoredPosition(v); },
                             detail::ShapeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration, snapping);
}

Tween DOPunchScale(TransformArg a, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = a.get();
    return detail::MakeShape(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); },
                             detail::ShapeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration, false);
}

Tween DOPunchRotation(TransformArg a, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is in degrees per local Euler angle, so (0, 0, 30) swings about z alone.
    Transform* t = a.get();
    return detail::MakeShape(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->setLocalEulerAngles(v); },
                             detail::ShapeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration, false);
}

// --- paths ---

Tween DOPath(TransformArg a, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode, int resolution) {
    // Besides the position accessors, a path takes a third function that turns the object by an
    // angle about z. It writes the whole rotation, so any x and y rotation is replaced with 0 when
    // it is called.
    Transform* t = a.get();
    return detail::MakePath(t, [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); },
                            [t](float z) { t->setRotation(Quaternion::Euler(0, 0, z)); }, std::move(waypoints), duration,
                            type, mode, resolution);
}

Tween DOLocalPath(TransformArg a, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                  int resolution) {
    // Position and turn both use the parent's space here, so waypoints are local coordinates and
    // the angle is relative to the parent.
    Transform* t = a.get();
    return detail::MakePath(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); },
                            [t](float z) { t->setLocalRotation(Quaternion::Euler(0, 0, z)); }, std::move(waypoints),
                            duration, type, mode, resolution);
}

Tween DOAnchorPosPath(RectArg a, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                      int resolution) {
    // Waypoints are anchored positions, given as Vector3 like those of the other paths. The turn
    // goes to the local rotation, so a rotated parent adds its own.
    RectTransform* t = a.get();
    return detail::MakePath(t, [t] { return Vector3(t->anchoredPosition()); },
                            [t](Vector3 v) { t->setAnchoredPosition(v); },
                            [t](float z) { t->setLocalRotation(Quaternion::Euler(0, 0, z)); }, std::move(waypoints),
                            duration, type, mode, resolution);
}

}  // namespace engine
