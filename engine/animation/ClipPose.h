#pragma once
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

// The values of clips' curves at one moment, blended during a transition and then written to
// the animated object and its children.
class ClipPose {
public:
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    // Adds the values of `clip`'s curves at the unwrapped playing time `time`.
    void Sample(const AnimationClip& clip, double time);
    // Moves toward `other` by `weight` (0..1): a property both hold is interpolated, one only
    // `other` holds is taken as it is, and on/off properties switch at half way.
    void BlendToward(const ClipPose& other, float weight);
    // Writes every value; a path that names no child is skipped, as are properties of
    // objects destroyed meanwhile.
    void Apply(GameObject& root) const;

private:
    struct Entry {
        const ClipCurve* curve;
        Vector3 value;
    };
    Entry* FindSame(const ClipCurve& c);
    std::vector<Entry> entries_;
};

}  // namespace engine
