#pragma once
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;

// Owns every started routine and resumes them at the frame points their waits name.
class RoutineScheduler {
public:
    enum class Point { FixedStep, Frame, EndOfFrame };

    ~RoutineScheduler();
    Coroutine Start(Behaviour* owner, Routine routine);
    void Stop(const Coroutine& handle);
    void StopAll(const Behaviour* owner);
    // Ends the routines whose owner is gone or whose object is no longer active.
    void EndOrphans();
    void Tick(Point point);
    void Clear();
    size_t count() const { return states_.size(); }

private:
    bool Due(const RoutineState& s, Point point) const;
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Sweep();
    std::vector<std::shared_ptr<RoutineState>> states_;
    bool sweepNeeded_ = false;
};

}  // namespace engine
