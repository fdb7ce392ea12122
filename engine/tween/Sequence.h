#pragma once
// Sequences of tweens: see Tween.h for what every tween handle offers.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, callbacks and intervals, played as one tween. Its ease applies to the
// whole timeline and is linear unless set. Children cannot be controlled on their own; killing
// one (or its target's tweens) kills the sequence. Build it before its first step.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}

    Sequence& Append(const Tween& tween);              // after everything so far
    Sequence& Join(const Tween& tween);                // with the last one added
    Sequence& Insert(float at, const Tween& tween);    // at `at` seconds
    Sequence& Prepend(const Tween& tween);             // before everything, pushing it on
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& JoinCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
};

extern template class TweenControl<Sequence>;

}  // namespace engine
