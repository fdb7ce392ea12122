#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct Keyframe {
    float time = 0;
    Vector3 value;
};

// Keys of up to three values, linear between keys and held before the first and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // `keys` must be sorted by time.
    AnimationCurve(std::vector<Keyframe> keys, int components) : keys_(std::move(keys)), components_(components) {}

    // `stepped`: the value of the last key at or before `time`, for on/off properties.
    Vector3 Evaluate(float time, bool stepped = false) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int components() const { return components_; }

private:
    std::vector<Keyframe> keys_;
    int components_ = 1;
};

}  // namespace engine
