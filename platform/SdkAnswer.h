#pragma once
// How a stand-in SDK answers a call: at once inside the call, later on the main thread after
// a wait on the engine's real-time clock, or from a worker thread of its own after that wait
// (as real SDKs call back on their threads; the kit must post such answers to the main thread).
#include <functional>
#include <string>

namespace platform {

enum class AnswerMode { AtOnce, MainThreadLater, WorkerThread };

struct AnswerScript {
    AnswerMode mode = AnswerMode::AtOnce;
    double delaySeconds = 0;
};

class SdkAnswer {
public:
    // Runs `answer` as the script says. State of the stand-in is changed before, on the caller's
    // thread; `answer` should only call back.
    static void Deliver(const AnswerScript& script, std::function<void()> answer);
    // Waits for every worker thread started so far to finish.
    static void JoinWorkers();
};

}  // namespace platform
