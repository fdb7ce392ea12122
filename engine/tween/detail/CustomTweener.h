#pragma once
// A tween whose start and whose writing are given as functions: jumps, quaternion and
// added rotations, text typing, delayed calls.
#include <functional>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class CustomTweener final : public TweenCore {
public:
    std::function<void()> startup;
    std::function<void(float eased, int increments)> apply;
    std::function<double()> distance;

    void Release() override {
        TweenCore::Release();
        startup = nullptr;
        apply = nullptr;
        distance = nullptr;
    }

protected:
    void Startup() override {
        if (startup) startup();
    }
    void Apply(float eased, int increments) override {
        if (apply) apply(eased, increments);
    }
    double Distance() const override { return distance ? distance() : 0; }
};

}  // namespace engine::detail
