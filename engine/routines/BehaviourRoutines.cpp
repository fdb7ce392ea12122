// A behaviour's routine operations: its routines are kept by the engine's routine scheduler.
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

Coroutine Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Get().Start(this, std::move(routine)); }
void Behaviour::StopCoroutine(const Coroutine& handle) { RoutineScheduler::Get().Stop(handle); }
void Behaviour::StopAllCoroutines() { RoutineScheduler::Get().StopAll(this); }

}  // namespace engine
