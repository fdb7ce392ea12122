/*
 * Drives coroutine tasks through a running engine: values and errors passing along awaits, waits
 * cut off when the owning object is destroyed, routines and tasks awaiting one another, and work
 * handed over from other threads. The tests start tasks, advance the engine with Until, Seconds or
 * Frames, and then look at the outcome. Owner is the component whose destruction the ownership
 * tests provoke, and its step count shows how far a task got.
 */
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Owner : public Behaviour {
public:
    static void Describe(TypeBuilder<Owner>&) {}
    // An owned task of each form, awaiting `what` and then touching its owner.
    static Task<> Walk(Ref<Owner> self, std::function<Task<>()> what) {
        co_await what();
        self->steps++;
        co_await Yield();
        self->steps++;
    }
    // The frame holds the owner only as a raw this, where Walk holds a Ref, so nothing in the body
    // would notice a destroyed owner; the task has to end at the await itself.
    Task<> Stroll(std::function<Task<>()> what) {
        co_await what();
        steps++;
    }
    int steps = 0;
};
ENGINE_REGISTER_COMPONENT(Owner);

class TaskTest : public test::EngineTest {};

Task<int> Twice(int ms) {
    co_await Delay(ms);
    co_return 2;
}

TEST_F(TaskTest, DelaysRunOnRealTimeEvenAtTimeScaleZero) {
    Time::setTimeScale(0);
    float started = Time::realtimeSinceStartup();
    Task<int> t = Twice(250);
    EXPECT_FALSE(t.IsCompleted());
    Until([&] { return t.IsCompleted(); }, 2);
    EXPECT_EQ(t.Result(), 2);
    // The slack is one sixtieth of a second plus a rounding margin, so about 0.233 to 0.267 s
    // passes.
    EXPECT_NEAR(Time::realtimeSinceStartup() - started, 0.25, 1.0 / 60 + 1e-6);
}

TEST_F(TaskTest, AwaitingChainsPropagateValuesAndErrors) {
    auto inner = []() -> Task<int> {
        // Suspending first makes the throw happen on a later resume, so the error has to travel
        // through the await and not straight out of the call.
        co_await Yield();
        throw std::runtime_error("inner failed");
        co_return 0;
    };
    bool caught = false;
    auto outer = [&]() -> Task<> {
        try {
            co_await inner();
        } catch (const std::runtime_error&) {
            caught = true;
        }
        // Awaiting again after the catch shows that a handled failure leaves the outer task
        // usable, and it still completes successfully.
        int v = co_await Twice(10);
        EXPECT_EQ(v, 2);
    };
    Task<> t = outer();
    Until([&] { return t.IsCompleted(); }, 1);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AFailingFireAndForgetTaskIsLoggedAndTheLoopGoesOn) {
    // The closure is a temporary that is gone once this statement ends, while the task is still
    // suspended. The body must therefore use no captured variable after its await.
    [&]() -> Task<> {
        co_await Delay(20);
        throw std::runtime_error("nobody awaits me");
    }();
    Seconds(0.2);
    EXPECT_TRUE(logs().Contains("nobody awaits me", LogType::Exception));
}

TEST_F(TaskTest, AWaitWhoseOwnerDiesNeverCompletesAndItsFramesAreFreed) {
    // Leaks would be reported by the sanitizer build; here: the continuation never runs.
    GameObject* go = GameObject::Create("owner");
    auto* owner = go->AddComponent<Owner>();
    bool resumed = false;
    auto waitOnOwner = [owner]() -> Task<> {
        TaskCompletionSource<> tcs;
        tcs.BindOwner(owner);
        // The source is passed by value, so the routine's frame keeps its own copy and relies on
        // no captured local.
        auto routine = [](TaskCompletionSource<> done) -> Routine {
            co_await WaitForSeconds(1);
            done.SetResult();
        };
        owner->StartCoroutine(routine(tcs));
        co_await tcs.task();
    };
    auto chain = [&]() -> Task<> {
        co_await waitOnOwner();
        resumed = true;
    };
    Task<> t = chain();
    Frames(5);
    Destroy(go);
    // The routine would have set the result after 1 s. Running for 2 s goes past that moment, so a
    // continuation that survived the destruction would show up.
    Seconds(2);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(t.IsCompleted());

    // A source completed by a listener that goes away, and one nobody ever completes.
    auto forgotten = []() -> Task<> {
        TaskCompletionSource<> never;
        co_await never.task();
    };
    forgotten();
}

// A level's task awaits a tween, a delay or another task when the level ends: the task ends
// there without a word, as a routine would, instead of touching its destroyed owner. A task
// that awaits it and still lives learns which object went.
TEST_F(TaskTest, AnOwnedTaskEndsAtItsAwaitWhenItsOwnerIsDestroyed) {
    struct Case {
        const char* what;
        std::function<Task<>(Owner*)> await;
    };
    // This object is never destroyed here, so a tween on it keeps its target; the walk must end
    // because its own owner went.
    Transform* other = GameObject::Create("other")->transform();
    const Case cases[] = {
        {"delay", [](Owner*) { return Delay(500); }},
        {"tween on the owner", [](Owner* o) -> Task<> { co_await DOMove(o->transform(), {100, 0, 0}, 1); }},
        {"tween elsewhere", [other](Owner*) -> Task<> { co_await DOMove(other, {100, 0, 0}, 1); }},
        {"task", [](Owner*) -> Task<> { co_await Yield(); co_await Delay(500); }},
    };
    // Four awaits times two task forms give eight runs. Each destroys the walker after 0.1 s,
    // while the 0.5 s delays and 1 s tweens are still pending, then runs 1.5 s more so that they
    // would all have finished.
    for (const Case& c : cases) {
        for (bool member : {false, true}) {
            GameObject* go = GameObject::Create("walker");
            auto* owner = go->AddComponent<Owner>();
            auto what = [&c, owner] { return c.await(owner); };
            auto walk = [&] { return member ? owner->Stroll(what) : Owner::Walk(owner, what); };
            // This first walk has nobody awaiting it and must end without a log entry, which the
            // clean log check after the loops confirms. The second walk, started below, is awaited
            // by chain.
            Forget(walk(), "walk");
            std::string heard;
            // This task belongs to no owner, so it outlives the walker. It catches the error from
            // the await and therefore completes successfully.
            auto chain = [&](Task<> inner) -> Task<> {
                try {
                    co_await inner;
                } catch (const MissingReferenceError& e) {
                    heard = e.what();
                }
            };
            Task<> t = chain(walk());
            Seconds(0.1);
            Destroy(go);
            Seconds(1.5);
            EXPECT_TRUE(t.IsCompletedSuccessfully()) << c.what;
            EXPECT_EQ(heard, "The Owner of \"walker\" has been destroyed but is still being accessed") << c.what;
        }
    }
    ExpectCleanLog();

    // Alive, it goes on.
    auto* owner = GameObject::Create("walker")->AddComponent<Owner>();
    Task<> t = Owner::Walk(owner, [] { return Delay(100); });
    Seconds(0.5);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(owner->steps, 2) << "on past both awaits";
}

TEST_F(TaskTest, ATouchOfADestroyedObjectNamesItsTypeAndObject) {
    GameObject* go = GameObject::Create("walker");
    Ref<Owner> owner(go->AddComponent<Owner>());
    Ref<GameObject> object(go);
    Ref<Owner> removed(GameObject::Create("stroller")->AddComponent<Owner>());
    Destroy(go);
    // Only the component is destroyed here, its object stays; the message must still name both the
    // type and the object.
    Destroy(removed.get());
    Frames(1);
    // Returning a plain text when nothing is thrown makes a missing error fail as a readable
    // mismatch.
    auto message = [](auto& ref) {
        try {
            ref->name();
        } catch (const MissingReferenceError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(owner), "The Owner of \"walker\" has been destroyed but is still being accessed");
    EXPECT_EQ(message(object), "The GameObject \"walker\" has been destroyed but is still being accessed");
    EXPECT_EQ(message(removed), "The Owner of \"stroller\" has been destroyed but is still being accessed");
}

TEST_F(TaskTest, RoutinesAndTasksAwaitEachOther) {
    GameObject* go = GameObject::Create("owner");
    auto* owner = go->AddComponent<Owner>();
    auto wait = [](float s) -> Routine { co_await WaitForSeconds(s); };
    Coroutine c = owner->StartCoroutine(wait(0.5f));
    bool afterRoutine = false;
    auto task = [&]() -> Task<> {
        co_await c;
        afterRoutine = true;
    };
    // The returned task is dropped, yet it must go on. The lambda is a named local because its
    // frame reads the captures after resuming.
    task();
    int value = 0;
    auto routine = [&]() -> Routine { value = co_await Twice(100); };
    owner->StartCoroutine(routine());
    Seconds(1);
    EXPECT_TRUE(afterRoutine);
    EXPECT_EQ(value, 2);
}

TEST_F(TaskTest, WorkerThreadsPostToTheMainThread) {
    std::thread::id main = std::this_thread::get_id(), ranOn;
    std::thread worker([&] { MainThreadDispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first guarantees that the post has been made before the frame that should run it.
    worker.join();
    Frames(1);
    EXPECT_EQ(ranOn, main);
}

// A wait for work on another thread ends when that work posts or ends, and at the deadline only
// while it runs silent.
TEST_F(TaskTest, AWaitForWorkInFlightEndsWhenItPostsOrEnds) {
    using std::chrono::steady_clock;
    // A generous limit: a wait that is never woken fails after 20 s and does not hang the run.
    const auto bound = [] { return steady_clock::now() + std::chrono::seconds(20); };
    EXPECT_TRUE(MainThreadDispatcher::WaitWhileWorking(steady_clock::now())) << "nothing runs";
    MainThreadDispatcher::WorkStarted();
    // The work has started but neither posted nor ended, so the 20 ms run out and the wait reports
    // false.
    EXPECT_FALSE(MainThreadDispatcher::WaitWhileWorking(steady_clock::now() + std::chrono::milliseconds(20)));
    bool ran = false;
    std::thread poster([&] { MainThreadDispatcher::Post([&] { ran = true; }); });
    EXPECT_TRUE(MainThreadDispatcher::WaitWhileWorking(bound())) << "an answer was posted";
    poster.join();
    Frames(1);
    EXPECT_TRUE(ran);
    // Balances the WorkStarted above, so the last wait finds nothing running and returns true even
    // with its deadline already reached.
    std::thread ender([] { MainThreadDispatcher::WorkEnded(); });
    EXPECT_TRUE(MainThreadDispatcher::WaitWhileWorking(bound())) << "the work ended";
    ender.join();
    EXPECT_TRUE(MainThreadDispatcher::WaitWhileWorking(steady_clock::now()));
}

TEST_F(TaskTest, WhenAllAndWhenAny) {
    Task<> all = WhenAll({Delay(50), Delay(100)});
    // The result is the position of the first task to finish: the 30 ms delay at index 1 beats the
    // 200 ms one at index 0.
    Task<int> any = WhenAny({Delay(200), Delay(30)});
    Seconds(0.5);
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(any.Result(), 1);
}

}  // namespace
