#pragma once
// The test harness: a fresh engine on the simulated clock for each test, with helpers to load
// scenes, advance frames or seconds, find objects and read the log.
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/MainThreadDispatcher.h"

namespace test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    engine::LogCapture& logs() { return *logs_; }

    void Frames(int n = 1) { engine_->RunFrames(n); }
    void Seconds(double s) { engine_->RunSeconds(s); }
    // Frames until `done` holds, at most `maxSeconds` of simulated real time.
    bool Until(const std::function<bool()>& done, double maxSeconds = 30) { return engine_->RunUntil(done, maxSeconds); }
    // Frames until `done` holds, for work on real threads: while such work runs, the next frame
    // waits for its answer, so that the simulated clock does not outrun it. `done` is looked at
    // again while the frame waits, since work held on purpose (a request a server keeps) may
    // make it hold without answering. `wallSeconds` only bounds a wait that never ends.
    bool WaitFor(const std::function<bool()>& done, int wallSeconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(wallSeconds);
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now > until) return false;
            if (engine::MainThreadDispatcher::WaitWhileWorking(std::min(until, now + std::chrono::milliseconds(2))))
                Frames(1);
        }
        return true;
    }

    // Loads a scene from assets/scenes (or registered text) at once, and runs its first frame.
    bool Load(const std::string& scene);
    // Loads a scene from JSON text given here.
    bool LoadText(const std::string& name, const std::string& json);
    std::string ActiveScene() const;

    // An active object by name or path ("Canvas/rock"); fails the test when absent.
    engine::GameObject* Find(const std::string& path);
    template <class T> T* Get(const std::string& path) {
        engine::GameObject* go = Find(path);
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path << " has no such component";
        return c;
    }
    // No errors or exceptions in the log so far.
    void ExpectCleanLog();

private:
    std::unique_ptr<engine::LogCapture> logs_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
