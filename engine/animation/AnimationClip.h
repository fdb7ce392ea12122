#pragma once
// Clips as data: a name, a length, a loop flag, events, and optional keyframed curves that
// drive properties of the animated object or of a child found by path.
//
//   { "name": "swipe", "length": 1.5, "loop": true,
//     "events": [ { "time": 0.5, "function": "Opened", "arg": 3 } ],
//     "curves": [ { "path": "finger", "property": "localPosition",
//                   "keys": [ [0, [0, 0]], [1.5, [200, 0]] ] } ] }
//
// "arg" is a number, a string, a boolean or absent. "path" is "" (or absent) for the object
// itself, else "child/grandchild". Properties: see AnimatedProperty.
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct ClipCurve {
    std::string path;
    const AnimatedProperty* property = nullptr;
    AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;  // by time
    std::vector<ClipCurve> curves;

    // The clip's own time for an unwrapped playing time: wrapped when looping, else held
    // within [0, length].
    double LocalTime(double time) const;
};

namespace detail {
// Reads one key of a clip object ("name", "length", "loop", "events", "curves"); answers
// false for any other key. Controller states share these keys.
bool ReadClipKey(AnimationClip& clip, const std::string& key, const SceneValue& value, LoadContext& ctx);
// Checks the events against the length and orders them by time.
void FinishClip(AnimationClip& clip, LoadContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<AnimationClip> {
    static void Read(AnimationClip& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(AnimationClip&, const CloneMap&) {}
};

}  // namespace engine
