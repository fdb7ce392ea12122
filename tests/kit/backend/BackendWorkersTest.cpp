// Blocking back-end work off the main thread: a worker lets go of its thread when its work ends,
// so a session that starts one for every progress report does not keep a stack for each.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "kit/backend/BackendWorkers.h"

namespace {

// A line of /proc/self/status, in its unit (kB for the sizes).
long Status(const std::string& name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
    return -1;
}

TEST(BackendWorkersTest, FinishedWorkKeepsNoThread) {
    const long threadsBefore = Status("Threads"), virtualBefore = Status("VmSize");
    std::atomic<int> ran{0};
    // One after another, as a session's reports come, each waited for by its own end, not JoinAll.
    for (int i = 1; i <= 64; ++i) {
        kit::BackendWorkers::Start([&] { ++ran; });
        for (int wait = 0; wait < 500 && ran.load() < i; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(ran.load(), 64);
    // A worker that let go of its thread may still be leaving it.
    for (int i = 0; i < 500 && Status("Threads") > threadsBefore; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LE(Status("Threads"), threadsBefore);
    // 64 kept threads would hold 64 stacks (8 MB of address space each): 512 MB.
    EXPECT_LT(Status("VmSize") - virtualBefore, 128 * 1024) << "kB of address space kept after 64 finished workers";
    kit::BackendWorkers::JoinAll();
}

TEST(BackendWorkersTest, JoinAllWaitsForWorkUnderWay) {
    std::atomic<bool> release{false}, done{false};
    kit::BackendWorkers::Start([&] {
        while (!release.load()) std::this_thread::yield();
        done = true;
    });
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    kit::BackendWorkers::JoinAll();
    EXPECT_TRUE(done.load()) << "JoinAll returned while a worker was under way";
    opener.join();
}

}  // namespace
