#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// The playing position in one clip, and the events it crosses as it moves. The time is
// unwrapped: it runs past the end of a clip (and below zero when played backwards); the
// normalized time is that time over the length, so its whole part counts the loops.
class ClipPlayhead {
public:
    // Asked for each event crossed, in the order crossed; answering false stops the walk
    // (the animated object went away, or the player changed clip).
    using Fire = std::function<bool(const AnimationEvent&)>;

    // Starts at `time`; events at exactly that time fire on the next Advance.
    void Start(const AnimationClip* clip, double time);
    // Keeps the time but reads another copy of the clip (the owner's list of clips changed).
    void Reseat(const AnimationClip* clip) { clip_ = clip; }
    // Moves by `delta` seconds of clip time and fires each event whose time it crosses, once
    // for each loop crossed. Answers false when `fire` stopped the walk.
    bool Advance(double delta, const Fire& fire);

    const AnimationClip* clip() const { return clip_; }
    double time() const { return time_; }
    // A clip of no length reads as finished.
    double normalizedTime() const;
    // A clip that does not loop has played forward to its end.
    bool finished() const;

    // Loops' worth of events fired at most in one step; a longer step skips the earliest.
    static constexpr int kMaxLoopsPerStep = 256;

private:
    void Collect(double from, double to, bool closed, std::vector<std::pair<double, AnimationEvent>>& out) const;

    const AnimationClip* clip_ = nullptr;
    double time_ = 0;
    bool startPending_ = false;  // the start time's events are still owed
};

}  // namespace engine
