#pragma once
// The icon burst of a counter. This is the least the pets screen needs: a pulse of the
// counter's object and the callback when it ends; the burst of icons comes with the counters.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class CoinAnimator : public engine::Behaviour {
public:
    static constexpr float Seconds = 0.6f;

    // `onDone` (may be empty) runs when the pulse ends.
    void AnimateCoin(std::function<void()> onDone);
    int timesAnimated() const { return times_; }

    static void Describe(engine::TypeBuilder<CoinAnimator>& t) {}

private:
    int times_ = 0;
};

}  // namespace game
