#pragma once
// A level's own shake detector: the device's acceleration through a low-pass filter, and a jolt
// whenever a reading lies far enough from the filtered value. A device held still, or turned
// slowly, keeps the filter close behind its readings and never jolts.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace game::levels {

class JoltDetector {
public:
    // `factor` is the sampling interval over the filter's window width (clamped to 0..1);
    // `squaredThreshold` the squared distance from the filtered value that counts as a jolt.
    void Begin(float factor, float squaredThreshold, engine::Vector3 reading) {
        factor_ = engine::Mathf::Clamp01(factor);
        squaredThreshold_ = squaredThreshold;
        value_ = reading;
    }

    // Moves the filter toward the reading, then answers whether the reading jolted from it.
    bool Sample(engine::Vector3 reading) {
        value_ = engine::Vector3::LerpUnclamped(value_, reading, factor_);
        return (reading - value_).sqrMagnitude() >= squaredThreshold_;
    }

    engine::Vector3 value() const { return value_; }

private:
    float factor_ = 0;
    float squaredThreshold_ = 0;
    engine::Vector3 value_;
};

}  // namespace game::levels
