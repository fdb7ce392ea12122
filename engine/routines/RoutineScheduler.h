#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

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
    // A routine began to wait for `kind`.
    void NoteWait(RoutineWait::Kind kind);

private:
    bool Due(const RoutineState& s, Point point, const TimeState& t) const;
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Sweep();
    std::vector<std::shared_ptr<RoutineState>> states_;
    bool sweepNeeded_ = false;
    // An owner becomes gone or inactive only through a change of the hierarchy, and a routine
    // can be started on an owner already on its way out: orphans are looked for only after either.
    std::uint64_t orphansCheckedAt_ = 0;
    bool startedSinceCheck_ = true;
    // Whether any routine may wait for the fixed step or the end of the frame; a walk at that
    // point is needed only then. Set by every such wait, cleared by a walk that found none.
    bool mayWaitFixedStep_ = true, mayWaitEndOfFrame_ = true;
};

}  // namespace engine
