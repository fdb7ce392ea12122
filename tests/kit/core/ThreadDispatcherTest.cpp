/*
 * Checks the queue that carries actions from other threads to the main thread. AddAction posts
 * from wherever it is called, and once Init has made the dispatcher, each frame drains what is
 * waiting. The tests cover order, dropped actions, exceptions and a second Init, then the helpers
 * built around it: tasks completed from callbacks, and singletons that outlive a scene.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/SceneManager.h"
#include "kit/KitTest.h"
#include "kit/core/SingletonBehaviour.h"
#include "kit/core/ZelvoUtil.h"

namespace {

using kit::ThreadDispatcher;

class ThreadDispatcherTest : public test::KitTest {};

TEST_F(ThreadDispatcherTest, EightProducersRunOnTheMainThreadEachInItsOrder) {
    constexpr int kThreads = 8, kEach = 10'000;
    ThreadDispatcher::Init();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched by the main thread only
    std::atomic<int> offMain{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                ThreadDispatcher::AddAction([&, t, i] {
                    // Atomic because an action on a wrong thread would be counted from that
                    // thread.
                    if (std::this_thread::get_id() != main) ++offMain;
                    seen[t].push_back(i);
                });
        });
    // Frames run while the producers post.
    int frames = 0;
    auto total = [&] {
        size_t n = 0;
        for (auto& v : seen) n += v.size();
        return n;
    };
    // The limit on frames turns a lost action into a failed size check below instead of an endless
    // loop.
    while (total() < size_t(kThreads) * kEach && frames < 100'000) {
        Frames(1);
        ++frames;
        if (frames % 64 == 0) std::this_thread::yield();
    }
    // Joined before the first ASSERT, which returns early on failure: destroying a thread that is
    // still joinable ends the program. The frame after it drains what was posted last.
    for (auto& p : producers) p.join();
    Frames(1);
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach)) << t;
        // Order is promised per producer only; how the eight mix is left open.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "producer " << t;
    }
}

// Posting threads carve nodes from blocks of their own: actions of threads that ended before the
// drain still run, and what a dropped queue held is freed (the leak check at exit sees the rest).
TEST_F(ThreadDispatcherTest, ActionsOfEndedThreadsRunAndDroppedOnesAreFreed) {
    ThreadDispatcher::Init();
    int ran = 0;
    for (int round = 0; round < 3; ++round) {
        std::thread([&] {
            for (int i = 0; i < 100; ++i) ThreadDispatcher::AddAction([&ran] { ++ran; });
        }).join();
    }
    // Three rounds of 100, counted after their threads have ended and before a frame has run.
    EXPECT_EQ(ThreadDispatcher::Pending(), 300u);
    Frames(1);
    EXPECT_EQ(ran, 300);
    std::thread([] {
        for (int i = 0; i < 5; ++i) ThreadDispatcher::AddAction([] { FAIL() << "dropped action ran"; });
    }).join();
    // Cleared before the next frame, which would otherwise run the five actions and fail the test.
    ThreadDispatcher::Clear();
    Frames(1);
    EXPECT_EQ(ThreadDispatcher::Pending(), 0u);
}

TEST_F(ThreadDispatcherTest, AnActionThatPostsItselfAgainRunsOncePerFrame) {
    ThreadDispatcher::Init();
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Posts during the drain. The new action has to wait for the next frame, or the drain
        // would never end.
        ThreadDispatcher::AddAction(again);
    };
    ThreadDispatcher::AddAction(again);
    ThreadDispatcher::AddAction(nullptr);  // ignored
    // The null action is not counted.
    EXPECT_EQ(ThreadDispatcher::Pending(), 1u);
    Frames(3);
    EXPECT_EQ(runs, 3);
    // The action still waiting refers to this test's local variables, so it must be gone before
    // they are.
    ThreadDispatcher::Clear();
}

TEST_F(ThreadDispatcherTest, ActionsPostedEarlyWaitForTheDispatcherAndAThrowEndsOnlyThatDrain) {
    std::vector<int> order;
    // Posted before Init: the actions stay in the queue and run in the dispatcher's first drain.
    ThreadDispatcher::AddAction([&] { order.push_back(1); });
    ThreadDispatcher::AddAction([&] { throw std::runtime_error("action broke"); });
    ThreadDispatcher::AddAction([&] { order.push_back(3); });
    Frames(2);
    EXPECT_TRUE(order.empty()) << "no dispatcher yet";
    ThreadDispatcher::Init();
    Frames(1);
    // The throw ends this drain after the first action. The third stays queued for the next frame,
    // and the one that threw is not run again.
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(logs().Contains("action broke"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(ThreadDispatcherTest, ASecondDispatcherRemovesItsObjectAndTheFirstKeepsDraining) {
    ThreadDispatcher::Init();
    ThreadDispatcher* first = ThreadDispatcher::Instance();
    // The instance is compared after a frame, which gives the duplicate's object time to be
    // removed.
    ThreadDispatcher::Init();
    Frames(1);
    EXPECT_EQ(ThreadDispatcher::Instance(), first);
    int runs = 0;
    ThreadDispatcher::AddAction([&] { ++runs; });
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ThreadDispatcherTest, MainThreadTaskCompletedFromAWorkerFinishesOnTheMainThreadNextFrame) {
    ThreadDispatcher::Init();
    std::function<void(int)> callback;
    // The starter only stores the callback, so the test decides when and on which thread the task
    // gets its value.
    engine::Task<int> task = kit::ZelvoUtil::ConvertToTaskOnMainThread<int>([&](std::function<void(int)> cb) { callback = cb; });
    std::thread worker([&] {
        callback(7);
        callback(8);  // the first value wins
    });
    worker.join();
    // The worker has already delivered the value, but the task completes only when the main thread
    // drains the queue.
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);

    // The plain variant has no such detour: a callback called inside the starter completes the
    // task before the call returns.
    engine::Task<std::string> direct =
        kit::ZelvoUtil::ConvertToTask<std::string>([](std::function<void(std::string)> cb) { cb("now"); });
    EXPECT_EQ(direct.Result(), "now");
}

TEST(ZelvoUtilTest, ShortensTheGameName) {
    // Spaces go first, then the name is cut to ten characters: BrainTestPuzzles becomes
    // BrainTestP.
    EXPECT_EQ(kit::ZelvoUtil::ShortenedAndCleaned("Brain Test Puzzles"), "BrainTestP");
    EXPECT_EQ(kit::ZelvoUtil::ShortenedAndCleaned("Puzz lers"), "Puzzlers");
}

class Keeper : public kit::SingletonBehaviour<Keeper> {};

TEST_F(ThreadDispatcherTest, KitSingletonKeepsTheFirstAcrossScenesAndADuplicateRemovesItsObject) {
    auto* a = engine::GameObject::Create("A")->AddComponent<Keeper>();
    auto* second = engine::GameObject::Create("B");
    second->AddComponent<Keeper>();
    // The raw pointer dangles once the object is destroyed; the reference can still be asked and
    // then reads as empty.
    engine::Ref<engine::GameObject> b(second);
    Frames(1);
    EXPECT_EQ(Keeper::instance(), a);
    EXPECT_FALSE(b) << "the duplicate's object is gone";
    ASSERT_TRUE(LoadText("Other", R"({"scene": "Other", "objects": []})"));
    EXPECT_EQ(Keeper::instance(), a) << "kept across the scene load";
}

}  // namespace
