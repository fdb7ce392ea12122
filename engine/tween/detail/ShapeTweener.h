#pragma once
// Shakes and punches: a vector property wanders through offsets from where it started and
// comes back there at the end.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class ShapeTweener final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> offsets;  // first and last zero

    // Random offsets (engine::Random, so a seed replays them): about `vibrato` a second, each
    // turned from the opposite of the last by up to `randomness` degrees; shrinking to the end
    // with fadeOut. A z strength shakes z at random as well.
    static std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
    // Swings to `punch`, then back and forth past the start, `elasticity` (0..1) of the way,
    // fading to rest.
    static std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity);

    void Release() override;

protected:
    void Startup() override { origin_ = getter(); }
    void Apply(float eased, int increments) override;

private:
    Vector3 origin_;
};

}  // namespace engine::detail
