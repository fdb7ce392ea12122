#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

// Owns every started routine and resumes them at the frame points their waits name. One comes
// with every engine, as its system: first in each of its phases, and destroyed last.
class RoutineScheduler final : public EngineSystem {
public:
    enum class Point { FixedStep, Frame, EndOfFrame };

    RoutineScheduler();
    ~RoutineScheduler() override;
    // The scheduler of the running engine; Get throws when no engine runs.
    static RoutineScheduler* Current() { return current_; }
    static RoutineScheduler& Get();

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

    void AfterFixedStep() override { Tick(Point::FixedStep); }
    void AfterUpdate() override { Tick(Point::Frame); }
    void AfterDrawNotice() override { Tick(Point::EndOfFrame); }
    void OnBehaviourStopped(const Behaviour* behaviour) override { StopAll(behaviour); }
    void OnEngineEnding() override { Clear(); }

private:
    static inline RoutineScheduler* current_ = nullptr;
    RoutineScheduler* previous_ = nullptr;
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
