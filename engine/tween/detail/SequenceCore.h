#pragma once
// A sequence: tweens, callbacks and intervals laid out on one timeline that the sequence
// plays (with its own delay, loops and ease over the whole).
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    enum class Place { Append, Join, Insert, Prepend };

    SequenceCore();

    // False (with an error logged) when `child` cannot be nested here.
    bool Add(const std::shared_ptr<TweenCore>& child, Place place, double at = 0);
    void AddCallback(std::function<void()> fn, Place place, double at = 0);
    void AddInterval(double seconds, bool prepend);
    // Lays the children out; answers the length of one loop.
    double Layout();
    bool locked() const { return ready; }

    bool AnyChildMatches(const std::function<bool(const TweenCore&)>& test) const override;
    void Release() override;

protected:
    void Startup() override;
    void Render(int loop, double posInLoop) override;
    void RenderStart() override;
    void BeginLoop(int loop) override;
    void OnKilled() override;

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        double start = 0;
        bool reached = false;  // the cursor has been at or past its start
        double local = 0;      // where it was last put
    };
    struct Op {
        enum class Kind { Child, Interval, PrependInterval } kind;
        Place place;
        double at;  // insert time, or interval length
        int entry;
    };

    bool CanAdd(const std::shared_ptr<TweenCore>& child) const;
    void RenderTo(double p);
    void Reach(Entry& e, double local, bool forward);
    void FireCallback(const std::function<void()>& fn);

    std::vector<Entry> entries_;
    std::vector<Op> ops_;
    double cursor_ = 0;
};

}  // namespace engine::detail
