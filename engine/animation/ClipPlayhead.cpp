#include "engine/animation/ClipPlayhead.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {
// Times within this of a boundary count as on it, so that a step ending exactly on an event
// fires it once, in that step and not the next.
constexpr double kBoundaryEps = 1e-6;
}  // namespace

void ClipPlayhead::Start(const AnimationClip* clip, double time) {
    clip_ = clip;
    time_ = time;
    startPending_ = true;
}

double ClipPlayhead::normalizedTime() const {
    if (!clip_ || clip_->length <= 0) return 1.0;
    return time_ / clip_->length;
}

bool ClipPlayhead::finished() const {
    if (!clip_) return true;
    return !clip_->loop && time_ >= clip_->length - kBoundaryEps;
}

void ClipPlayhead::Collect(double from, double to, bool closed,
                           std::vector<std::pair<double, AnimationEvent>>& out) const {
    const bool forward = to >= from;
    auto crossed = [&](double p) {
        if (forward) return (closed ? p >= from - kBoundaryEps : p > from + kBoundaryEps) && p <= to + kBoundaryEps;
        return (closed ? p <= from + kBoundaryEps : p < from - kBoundaryEps) && p >= to - kBoundaryEps;
    };
    const double length = clip_->length;
    if (!clip_->loop || length <= 0) {
        for (const auto& e : clip_->events)
            if (crossed(e.time)) out.emplace_back(e.time, e);
        return;
    }
    double lo = std::min(from, to), hi = std::max(from, to);
    long long kFirst = static_cast<long long>(std::floor(lo / length)) - 1;
    long long kLast = static_cast<long long>(std::floor(hi / length)) + 1;
    if (kLast - kFirst > kMaxLoopsPerStep) {
        if (forward) kFirst = kLast - kMaxLoopsPerStep;
        else kLast = kFirst + kMaxLoopsPerStep;
    }
    for (long long k = kFirst; k <= kLast; ++k) {
        for (const auto& e : clip_->events) {
            double p = e.time + static_cast<double>(k) * length;
            // An event at the very end of a loop belongs to that loop, not to the time before
            // the first one.
            if (k < 0 && p > -kBoundaryEps) continue;
            if (crossed(p)) out.emplace_back(p, e);
        }
    }
}

bool ClipPlayhead::Advance(double delta, const Fire& fire) {
    if (!clip_) return true;
    const double from = time_;
    const double to = time_ + delta;
    const bool closed = startPending_;
    startPending_ = false;
    time_ = to;
    if (clip_->events.empty()) return true;
    // Copies: a receiver may change the clip list that the events live in.
    std::vector<std::pair<double, AnimationEvent>> crossed;
    Collect(from, to, closed, crossed);
    if (to >= from)
        std::stable_sort(crossed.begin(), crossed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    else
        std::stable_sort(crossed.begin(), crossed.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (const auto& [at, e] : crossed)
        if (!fire(e)) return false;
    return true;
}

}  // namespace engine
