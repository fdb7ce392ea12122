#pragma once
// Gives memory nothing uses back to the system, at most one run at a time: a second call
// while a run goes on does nothing; a call after it has finished starts a new one. The run
// lives on the persistent routine host, so a scene change does not cut it short.
#include <mutex>

#include "engine/routines/Routine.h"

namespace game {

class MemoryCleaner {
public:
    static void CleanUp();
    static bool IsRunning();
    // Runs started since the program began (for tests).
    static int Runs();

private:
    static engine::Routine Run();
    static void MarkEnded();
    static inline std::mutex lockObject;
    static inline bool running_ = false;
    static inline int runs_ = 0;
};

}  // namespace game
