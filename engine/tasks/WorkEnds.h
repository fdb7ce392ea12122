#pragma once
// Made at the top of a worker's body: when the body leaves, by return or throw, the work that
// MainThreadDispatcher::WorkStarted counted for it ends (after whatever the body posted).
#include "engine/tasks/MainThreadDispatcher.h"

namespace engine {

struct WorkEnds {
    WorkEnds() = default;
    WorkEnds(const WorkEnds&) = delete;
    WorkEnds& operator=(const WorkEnds&) = delete;
    ~WorkEnds() { MainThreadDispatcher::WorkEnded(); }
};

}  // namespace engine
