#pragma once
// Runs every tween once a frame, after the routines and task continuations, in creation
// order, so that the later of two tweens on one property wins.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    // The running engine's tween system; throws when no engine runs.
    static TweenSystem& Get();

    void AfterTasks() override;
    // One frame: game-time tweens advance by `gameDelta`, real-time ones by `realDelta`.
    void Step(double gameDelta, double realDelta);

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Calls `fn` for every live top-level tween (sequences, not what they contain), in order.
    // Tweens added meanwhile are not visited.
    void ForEach(const std::function<void(detail::TweenCore&)>& fn);
    int Count() const;

private:
    void Compact();
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool stepping_ = false;
};

}  // namespace engine
