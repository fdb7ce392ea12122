#pragma once
// Shortcut tweens of transforms and UI rectangles. Each targets the transform it moves, so it
// dies with it and Tweens::Kill(transform) (or its GameObject) finds it. A single-axis tween
// writes only its axis, reading the others fresh each step.
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

using TransformArg = TweenTarget<Transform>;
using RectArg = TweenTarget<RectTransform>;

// --- moves ---
Tween DOMove(TransformArg t, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(TransformArg t, float end, float duration, bool snapping = false);
Tween DOMoveY(TransformArg t, float end, float duration, bool snapping = false);
Tween DOMoveZ(TransformArg t, float end, float duration, bool snapping = false);
Tween DOLocalMove(TransformArg t, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(TransformArg t, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(TransformArg t, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(TransformArg t, float end, float duration, bool snapping = false);

// --- UI rectangles ---
Tween DOAnchorPos(RectArg t, Vector2 end, float duration, bool snapping = false);
Tween DOAnchorPosX(RectArg t, float end, float duration, bool snapping = false);
Tween DOAnchorPosY(RectArg t, float end, float duration, bool snapping = false);
Tween DOSizeDelta(RectArg t, Vector2 end, float duration, bool snapping = false);
Tween DOSizeDeltaX(RectArg t, float width, float duration, bool snapping = false);
Tween DOSizeDeltaY(RectArg t, float height, float duration, bool snapping = false);

// --- scale (local) ---
Tween DOScale(TransformArg t, float uniform, float duration);
Tween DOScale(TransformArg t, Vector3 end, float duration);
Tween DOScaleX(TransformArg t, float end, float duration);
Tween DOScaleY(TransformArg t, float end, float duration);
Tween DOScaleZ(TransformArg t, float end, float duration);

// --- rotation (Euler degrees; see RotateMode) ---
Tween DORotate(TransformArg t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(TransformArg t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
// The shortest way between two orientations.
Tween DORotateQuaternion(TransformArg t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(TransformArg t, Quaternion end, float duration);

// --- jumps: `numJumps` hops of height `jumpPower` on the way to `end`, as a sequence ---
Sequence DOJump(TransformArg t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping = false);
Sequence DOLocalJump(TransformArg t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping = false);
Sequence DOJumpAnchorPos(RectArg t, Vector2 end, float jumpPower, int numJumps, float duration, bool snapping = false);

// --- shakes: a number strength shakes in the xy plane (rotation: about z); back at the start
// at the end ---
Tween DOShakePosition(TransformArg t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(TransformArg t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeAnchorPos(RectArg t, float duration, float strength = 100, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
Tween DOShakeAnchorPos(RectArg t, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(TransformArg t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(TransformArg t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(TransformArg t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(TransformArg t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// --- punches: out to `punch` and springing back (elasticity 0..1) to the start ---
Tween DOPunchPosition(TransformArg t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchAnchorPos(RectArg t, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1,
                       bool snapping = false);
Tween DOPunchScale(TransformArg t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(TransformArg t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// --- paths through `waypoints`, from the current position (offsets with SetRelative) ---
Tween DOPath(TransformArg t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             PathMode mode = PathMode::Full3D, int resolution = 10);
Tween DOLocalPath(TransformArg t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                  PathMode mode = PathMode::Full3D, int resolution = 10);
// Anchored position: points are read as (x, y); z is dropped.
Tween DOAnchorPosPath(RectArg t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                      PathMode mode = PathMode::Full3D, int resolution = 10);

}  // namespace engine
