// Timed actions on both clocks with their owners, one-shot listeners, value mapping, vector
// and angle arithmetic and object swaps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/util/ExtensionMethods.h"
#include "tests/game/core/util/UtilTestOwner.h"

namespace game::testing {
namespace {

namespace em = ExtensionMethods;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

class ExtensionMethodsTest : public UtilTest {};

TEST_F(ExtensionMethodsTest, GameTimeHoldsAtScaleZeroWhileRealTimeGoesOn) {
    bool game = false, real = false;
    // The scale is set to 0 before either wait starts, so the game clock adds nothing from the
    // first frame on. The real-time wait of 1.5 s is still open after 1.4 s and done after 1.6 s.
    Time::setTimeScale(0);
    em::WaitAndDo(owner, 1.5f, [&] { game = true; });
    em::WaitAndDoRT(owner, 1.5f, [&] { real = true; });
    Seconds(1.4);
    EXPECT_FALSE(real);
    Seconds(0.2);
    EXPECT_TRUE(real);
    Seconds(5);
    EXPECT_FALSE(game);
    // The seconds spent at scale 0 count for nothing, so the whole 1.5 s still lies ahead: 1.4 s
    // from here is too early and 1.6 s is enough.
    Time::setTimeScale(1);
    Seconds(1.4);
    EXPECT_FALSE(game);
    Seconds(0.2);
    EXPECT_TRUE(game);
}

TEST_F(ExtensionMethodsTest, TheActionNeverRunsInTheCallAndAWaitOfZeroRunsNextFrame) {
    // A negative wait behaves like a wait of zero.
    for (float wait : {0.0f, -1.0f}) {
        int ranAt = -1;
        int start = Time::frameCount();
        em::WaitAndDo(owner, wait, [&] { ranAt = Time::frameCount(); });
        EXPECT_EQ(ranAt, -1) << wait;
        // Two frames are run although the action is due after one, so an action that came a frame
        // late would show up as 2 and not just as missing.
        Frames(2);
        EXPECT_EQ(ranAt - start, 1) << wait;
    }
    int ranAt = -1;
    int start = Time::frameCount();
    // At 60 frames a second 0.1 s is six frames; ten are run so that a late action would still be
    // recorded with its frame.
    em::WaitAndDo(owner, 0.1f, [&] { ranAt = Time::frameCount(); });
    Frames(10);
    EXPECT_EQ(ranAt - start, 6) << "the first frame with 0.1 s of game time since the call";
}

TEST_F(ExtensionMethodsTest, AGoneOrStoppedOwnerDropsTheActionForGood) {
    using Handles = std::vector<engine::Coroutine>;
    // Each case ends the waits in its own way through act. The flag reactivate is set just where
    // the owner stays alive but inactive, because o must not be used again once its object or
    // scene is gone.
    struct Case {
        const char* what;
        std::function<void(UtilTestOwner*, const Handles&)> act;
        bool reactivate;
    };
    std::vector<Case> cases = {
        {"object deactivated, then active again", [](auto* o, auto&) { o->gameObject()->SetActive(false); }, true},
        {"owner destroyed", [](auto* o, auto&) { engine::Destroy(o); }, false},
        {"scene unloaded", [](auto*, auto&) { engine::SceneManager::LoadScene("Elsewhere"); }, false},
        {"handles stopped", [](auto* o, auto& hs) { for (auto& h : hs) o->StopCoroutine(h); }, false},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(LoadText("UtilScene", kOwnerScene));
        auto* o = Get<UtilTestOwner>("owner");
        int ran = 0;
        // Taken before the waits start and captured by value, so the condition of the third action
        // turns true at about the time the other two are due.
        float until = Time::time() + 0.5f;
        Handles handles = {
            em::WaitAndDo(o, 0.5f, [&] { ++ran; }),
            em::WaitAndDoRT(o, 0.5f, [&] { ++ran; }),
            em::WaitAndDoAfter(o, [until] { return Time::time() > until; }, [&] { ++ran; }),
        };
        // Two frames put all three routines in the middle of their wait, far from the 30 frames
        // that 0.5 s takes.
        Frames(2);
        c.act(o, handles);
        Frames(1);
        // Switching the object on again shows that deactivation drops the actions for good instead
        // of pausing them; the two seconds that follow would be ample for a resumed wait.
        if (c.reactivate) o->gameObject()->SetActive(true);
        Seconds(2);
        EXPECT_EQ(ran, 0) << c.what;
    }
    ASSERT_TRUE(LoadText("UtilScene", kOwnerScene));
    bool ran = false;
    // Without an owner nothing is started, and the caller gets a handle that is not running
    // instead of an exception. With a wait of 0 the action would have been due in the next frame,
    // so two frames are enough to show that it was dropped.
    EXPECT_FALSE(em::WaitAndDo(nullptr, 0, [&] { ran = true; }).IsRunning());
    Frames(2);
    EXPECT_FALSE(ran);
    ExpectCleanLog();
}

TEST_F(ExtensionMethodsTest, WaitAndDoAfterAsksOncePerFrameFromTheNextFrame) {
    int asked = 0, ranAt = -1;
    int start = Time::frameCount();
    // The condition counts its own calls and turns true at the third. It is asked in frames 1, 2
    // and 3 after the call, and the action runs in the same frame as the successful question. The
    // two spare frames show that it is not asked again afterwards.
    em::WaitAndDoAfter(owner, [&] { return ++asked >= 3; }, [&] { ranAt = Time::frameCount(); });
    EXPECT_EQ(asked, 0);
    Frames(5);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(ranAt - start, 3);

    ranAt = -1;
    start = Time::frameCount();
    em::WaitAndDoAfter(owner, [] { return true; }, [&] { ranAt = Time::frameCount(); });
    EXPECT_EQ(ranAt, -1) << "true at the call still waits for the next frame";
    Frames(1);
    EXPECT_EQ(ranAt - start, 1);
}

TEST_F(ExtensionMethodsTest, WaitAsyncCompletesOnGameTimeAndAMissingOwnerAnswersACompletedTask) {
    // A missing owner gives a task that is already complete, so code awaiting it goes straight on
    // instead of hanging. An owner that goes away during the wait is treated differently: that
    // task never completes.
    EXPECT_TRUE(em::WaitAsync(nullptr, 5).IsCompletedSuccessfully());
    int resumedAt = -1;
    auto awaiter = [&]() -> engine::Task<> {
        co_await em::WaitAsync(owner, 0.5f);
        resumedAt = Time::frameCount();
    };
    int start = Time::frameCount();
    Time::setTimeScale(0);
    engine::Task<> t = awaiter();
    Seconds(1);
    EXPECT_FALSE(t.IsCompleted());
    Time::setTimeScale(1);
    Seconds(0.6);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    // One second at scale 0 passes 60 frames without moving the wait; 0.5 s of game time then
    // takes 30 more, so the awaiter resumes 90 frames after the start.
    EXPECT_EQ(resumedAt - start, 60 + 30);
}

TEST_F(ExtensionMethodsTest, AWaitAsyncWhoseOwnerDiesNeverCompletesAndItsAwaiterIsFreed) {
    // Destroying the owner's object and merely deactivating it must have the same effect on the
    // wait.
    for (bool destroy : {true, false}) {
        ASSERT_TRUE(LoadText("UtilScene", kOwnerScene));
        auto* o = Get<UtilTestOwner>("owner");
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        bool resumed = false;
        // The owner and the shared pointer are parameters taken by value, so they live in the
        // coroutine's frame. Once held has been moved in, that frame has the sole strong
        // reference, and watch expires exactly when the frame is destroyed.
        auto awaiter = [&resumed](engine::Ref<engine::Behaviour> who, std::shared_ptr<int> keep) -> engine::Task<> {
            co_await em::WaitAsync(who, 0.5f);
            resumed = true;
            (void)keep;
        };
        engine::Task<> t = awaiter(o, std::move(held));
        Frames(2);
        if (destroy) engine::Destroy(o->gameObject());
        else o->gameObject()->SetActive(false);
        Seconds(1);
        EXPECT_FALSE(resumed) << destroy;
        EXPECT_FALSE(t.IsCompleted()) << destroy;
        // The frame is gone although t is still held. Code after the co_await never runs in this
        // case, so cleanup that must happen belongs in destructors of what the coroutine holds.
        EXPECT_TRUE(watch.expired()) << destroy;
    }
}

TEST_F(ExtensionMethodsTest, AddListenerOnceRunsAtTheNextInvocationOnly) {
    engine::Event<> ev;
    int calls = 0, others = 0;
    // An ordinary listener stands beside the one-shot one, to show that removing the latter leaves
    // its neighbour in place: it is called three times and is the one listener left.
    ev.AddListener([&] { ++others; });
    em::AddListenerOnce(ev, [&] { ++calls; });
    ev.Invoke();
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(others, 3);
    EXPECT_EQ(ev.listenerCount(), 1u) << "nothing is left behind in the event";

    engine::Event<int> withArg;
    std::vector<int> seen;
    // The one-shot listener has to be taken out before its action runs. If it were removed
    // afterwards, the inner Invoke(2) would reach it again, and each call would raise the next
    // without end. The later Invoke(5) finds nothing to call, so seen holds just 1.
    em::AddListenerOnce(withArg, [&](int v) {
        seen.push_back(v);
        withArg.Invoke(v + 1);  // raising again from inside still calls it once
    });
    withArg.Invoke(1);
    withArg.Invoke(5);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(ExtensionMethodsTest, SetListenerReplacesEveryListener) {
    engine::Event<> ev;
    int old = 0, now = 0;
    // Two listeners are added so that replacing a single one would not be enough.
    ev.AddListener([&] { ++old; });
    ev.AddListener([&] { ++old; });
    em::SetListener(ev, [&] { ++now; });
    ev.Invoke();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(now, 1);
}

TEST(ExtensionMethodsMath, MapFamily) {
    // The arguments are the value, the two ends of the source range and the two ends of the target
    // range. Map extrapolates: -5 in 0..10 is -0.5 of the way, and 100 - 0.5 * 100 gives 50. The
    // inverse forms run from the far end: 2 in 0..10 gives 100 - 20 = 80, and 12 gives 100 - 120 =
    // -20 unless clamped to 0.
    struct Case {
        float (*fn)(float, float, float, float, float);
        float args[5];
        float expected;
    };
    std::vector<Case> cases = {
        {em::Map, {5, 0, 10, 0, 1}, 0.5f},
        {em::Map, {15, 0, 10, 0, 1}, 1.5f},
        {em::Map, {-5, 0, 10, 100, 200}, 50},
        {em::MapClamped, {15, 0, 10, 0, 1}, 1},
        {em::MapClamped, {-5, 0, 10, 0, 1}, 0},
        {em::MapClamped, {2.5f, 0, 10, 0, 100}, 25},
        {em::MapInverse, {2, 0, 10, 0, 100}, 80},
        {em::MapInverse, {12, 0, 10, 0, 100}, -20},
        {em::MapClampedInverse, {12, 0, 10, 0, 100}, 0},
        {em::MapClampedInverse, {-3, 0, 10, 0, 100}, 100},
        {em::MapClampedInverse, {2, 0, 10, 0, 100}, 80},
    };
    for (auto& c : cases)
        EXPECT_NEAR(c.fn(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4]), c.expected, 1e-4f)
            << c.args[0] << " in " << c.args[1] << ".." << c.args[2];
}

TEST(ExtensionMethodsMath, ClampAngles) {
    struct Case {
        float (*fn)(float);
        float angle, expected;
    };
    // Both ends of a range are valid results, and a whole number of turns lands on the end it is
    // approached from: 720 comes down to 360 while -360 comes up to 0, and 900 comes down to 180
    // while -540 comes up to -180. A plain remainder would merge the two ends.
    std::vector<Case> cases = {
        {em::ClampAngle0360, -30, 330},  {em::ClampAngle0360, 720, 360},  {em::ClampAngle0360, 360, 360},
        {em::ClampAngle0360, -360, 0},   {em::ClampAngle0360, 0, 0},      {em::ClampAngle0360, 725, 5},
        {em::ClampAngle_180, 190, -170}, {em::ClampAngle_180, -180, -180}, {em::ClampAngle_180, 180, 180},
        {em::ClampAngle_180, -540, -180}, {em::ClampAngle_180, 900, 180},  {em::ClampAngle_180, -190, 170},
        // Far-off angles are reduced at once, with the results stepping would give.
        {em::ClampAngle0360, 7200, 360}, {em::ClampAngle0360, -7200, 0},   {em::ClampAngle0360, 7230, 30},
        {em::ClampAngle_180, 7380, 180}, {em::ClampAngle_180, -7380, -180}, {em::ClampAngle_180, 7560, 0},
    };
    for (auto& c : cases) EXPECT_FLOAT_EQ(c.fn(c.angle), c.expected) << c.angle;

    // Huge angles, which adding 360 never changes, come back in range instead of hanging.
    float far = em::ClampAngle0360(1e20f);
    EXPECT_TRUE(far >= 0 && far <= 360);
    // Near 3.5e12 neighbouring floats are 262144 apart, so a step of 360 is lost in rounding. Just
    // the range is checked, since the exact remainder depends on how the literal was rounded.
    far = em::ClampAngle_180(-3.5e12f);
    EXPECT_TRUE(far >= -180 && far <= 180);
    // NaN and infinity have no matching angle and come back as NaN and infinite, so a caller
    // cannot count on the range for such input.
    EXPECT_TRUE(std::isnan(em::ClampAngle0360(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isinf(em::ClampAngle_180(std::numeric_limits<float>::infinity())));
}

TEST(ExtensionMethodsMath, VectorsAndColours) {
    // Positive degrees turn counterclockwise: (1, 0) by 90 becomes (0, 1), and (1, 2) by -90
    // becomes (2, -1).
    EXPECT_EQ(em::Rotate({1, 0}, 90), Vector2(0, 1));
    EXPECT_EQ(em::Rotate({1, 2}, -90), Vector2(2, -1));
    EXPECT_EQ(em::DegreeToVector2(180), Vector2(-1, 0));
    EXPECT_EQ(em::RadianToVector2(engine::Mathf::PI / 2), Vector2(0, 1));

    // An empty argument or one left out keeps the component, and a given one replaces it, so (3,
    // 4) with {} and 9 becomes (3, 9).
    EXPECT_EQ(em::Set(Vector2(3, 4), {}, 9.0f), Vector2(3, 9));
    EXPECT_EQ(em::Set(Vector2(3, 4), 1.0f), Vector2(1, 4));
    EXPECT_EQ(em::Set(Vector3(1, 2, 3), {}, {}, 7.0f), Vector3(1, 2, 7));
    // The depth becomes 0 whatever it was; x can be replaced in the same call.
    EXPECT_EQ(em::SetNoDepth(Vector3(1, 2, 3)), Vector3(1, 2, 0));
    EXPECT_EQ(em::SetNoDepth(Vector3(1, 2, 3), 5.0f), Vector3(5, 2, 0));
    EXPECT_EQ(em::Set(engine::Color(0.1f, 0.2f, 0.3f, 1), {}, {}, {}, 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST_F(ExtensionMethodsTest, ScreenToCanvasPoint) {
    engine::GameObject* go = engine::GameObject::Create("canvas", true);
    auto* rt = go->rectTransform();
    rt->setAnchoredPosition({540, 960});
    rt->setLocalScale({2, 3, 1});
    // With false the rectangle's position is subtracted and the rest divided by its x scale: (740
    // - 540) / 2 = 100 and (1160 - 960) / 2 = 100. The y scale of 3 would have given about 67.
    EXPECT_EQ(em::ScreenToCanvasPoint(rt, {740, 1160}, false), Vector2(100, 100)) << "x scale for both axes";
    // With true the scale plays no part: y is 0 - 960 = -960, not half of that.
    EXPECT_EQ(em::ScreenToCanvasPoint(rt, {540, 0}, true), Vector2(0, -960));
    engine::Screen::SetResolution(1081, 1921);
    // With true the rectangle is not needed and may be null; half the screen size is subtracted.
    // The odd resolution makes the halves 540.5 and 960.5, so halving as integers would leave 0.5
    // on both axes.
    EXPECT_EQ(em::ScreenToCanvasPoint(nullptr, {540.5f, 960.5f}, true), Vector2(0, 0));
}

TEST_F(ExtensionMethodsTest, ReplaceWithSwapsOnlyWhenBothExist) {
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    b->SetActive(false);
    em::ReplaceWith(a, b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());

    engine::Ref<engine::GameObject> gone(engine::GameObject::Create("gone"));
    engine::DestroyImmediate(gone.tryGet());
    // When either side is missing neither is touched, so an object is not hidden with nothing to
    // take its place.
    em::ReplaceWith(b, gone);
    em::ReplaceWith(nullptr, a);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(a->activeSelf());
}

}  // namespace
}  // namespace game::testing

// --- tweens and images ---

namespace game::testing {
namespace {

class ExtensionMethodsTweenTest : public test::EngineTest {
protected:
    engine::RectTransform* Element() { return engine::GameObject::Create("element", true)->rectTransform(); }
};

TEST_F(ExtensionMethodsTweenTest, PopUpShowsFromZeroRisesToTheTopThenSettles) {
    engine::RectTransform* rt = Element();
    // Hidden first, to show that the animation itself switches the element on.
    rt->gameObject()->SetActive(false);
    int after = 0;
    // The scale rises from 0 to 1.3 in 0.2 s and then settles at 1 in another 0.1 s; the callback
    // belongs to the end of the second step, not to the peak.
    em::PopUpAnim(rt, 0.2f, 1.3f, 0.1f, 1, [&] { ++after; });
    EXPECT_TRUE(rt->gameObject()->activeSelf());
    EXPECT_EQ(rt->localScale(), Vector3(0, 0, 0));
    Seconds(0.2);
    EXPECT_NEAR(rt->localScale().x, 1.3f, 1e-4f);
    EXPECT_EQ(after, 0);
    Seconds(0.12);
    EXPECT_EQ(rt->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(after, 1);
    Seconds(0.5);
    EXPECT_EQ(after, 1);

    engine::RectTransform* gone = Element();
    em::PopUpAnim(gone, 0.2f, 1.3f, 0.1f, 1, [&] { ++after; });
    Frames(2);
    engine::Destroy(gone->gameObject());
    Seconds(1);
    EXPECT_EQ(after, 1) << "both steps die with the element";
    // A null element throws at once, unlike a null owner in WaitAndDo, which is quietly accepted.
    EXPECT_THROW(em::PopUpAnim(nullptr, 1, 1, 1, 1), engine::MissingReferenceError);
}

TEST_F(ExtensionMethodsTweenTest, AnchorPosPathWalksThePathFromTheCurrentPosition) {
    engine::RectTransform* rt = Element();
    rt->setAnchoredPosition({0, 0});
    engine::Tween path =
        em::AnchorPosPath(rt, {{100, 0, 5}, {100, 100, 5}}, 1, engine::PathType::Linear, engine::PathMode::Ignore, 0,
                          engine::Color::red());
    // The path is 200 long, 100 right and then 100 up. With linear ease time and length are
    // proportional, so half the time ends exactly at the corner (100, 0); another ease would move
    // that point.
    path.SetEase(engine::Ease::Linear);
    EXPECT_TRUE(engine::Tweens::IsTweening(rt)) << "targeted at the element";
    Seconds(0.5);
    EXPECT_NEAR(rt->anchoredPosition().x, 100, 0.1f) << "half of the length at half of the time";
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.1f);
    EXPECT_NEAR(rt->anchoredPosition3D().z, 0, 1e-6f) << "z of the points is dropped";
    Seconds(0.55);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 100));
}

TEST_F(ExtensionMethodsTweenTest, SetSpriteNativeSizePutsTheSpriteAndItsSize) {
    ASSERT_TRUE(LoadText("Img", R"({ "scene": "Img", "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "face", "rect": [0, 0, 10, 10], "components": [ { "type": "Image" } ] } ] } ] })"));
    auto* image = Get<engine::Image>("Canvas/face");
    // The name carries the size after the colon. The element starts at 10 by 10, so 64 by 32 can
    // come from the sprite alone.
    em::SetSpriteNativeSize(image, engine::Sprite::Named("smile:64x32"));
    EXPECT_EQ(image->sprite.name, "smile");
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
}

}  // namespace
}  // namespace game::testing

// --- buttons ---

namespace game::testing {
namespace {

// The click is bound to the owner's Count in the scene data, not added by code, so owner->count
// shows whether that binding survives what the helpers do to the event.
const char* kButtonScene = R"({ "scene": "Buttons", "objects": [
    { "name": "owner", "components": [ { "type": "UtilTestOwner" } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "ok", "rect": [0, 0, 200, 100], "components": [ { "type": "Image" },
            { "type": "Button", "onClick": [ { "target": "owner", "method": "Count" } ] } ] } ] } ] })";

class ExtensionMethodsButtonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A failed load ends SetUp with a fatal failure, and the test body is then skipped, so the
        // pointers below are not used while null.
        ASSERT_TRUE(LoadText("Buttons", kButtonScene));
        button = Get<engine::Button>("Canvas/ok");
        owner = Get<UtilTestOwner>("owner");
    }
    engine::Button* button = nullptr;
    UtilTestOwner* owner = nullptr;
};

TEST_F(ExtensionMethodsButtonTest, WaitForClickCompletesAtTheNextClickOnly) {
    engine::Task<> click = em::WaitForClick(button);
    Frames(3);
    EXPECT_FALSE(click.IsCompleted());
    // Counted after WaitForClick has added its own listener, so one fewer after the click means
    // that it removed itself.
    size_t listeners = button->onClick.listenerCount();
    button->Press();
    // No frame passes between the press and this check: the task completes inside the click.
    EXPECT_TRUE(click.IsCompletedSuccessfully());
    EXPECT_EQ(button->onClick.listenerCount(), listeners - 1);
    button->Press();
    EXPECT_EQ(owner->count, 2) << "the scene-bound call stays";
}

TEST_F(ExtensionMethodsButtonTest, AWaitForClickWhoseButtonIsDestroyedNeverCompletesAndFreesItsAwaiter) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    bool resumed = false;
    // As with WaitAsync, keep lives in the coroutine's frame, so watch tells when that frame is
    // freed.
    auto awaiter = [&resumed](engine::Ref<engine::Button> b, std::shared_ptr<int> keep) -> engine::Task<> {
        co_await em::WaitForClick(b);
        resumed = true;
        (void)keep;
    };
    engine::Task<> t = awaiter(button, std::move(held));
    engine::Destroy(button->gameObject());
    Frames(2);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(watch.expired());
    // The exception comes from the call itself, before anything is awaited. WaitAsync answers a
    // missing owner with a completed task instead.
    EXPECT_THROW(em::WaitForClick(nullptr), engine::MissingReferenceError);
}

TEST_F(ExtensionMethodsButtonTest, SetListenerReplacesTheCodeListenersAndKeepsTheSceneBoundCall) {
    int old = 0, now = 0, once = 0;
    button->onClick.AddListener([&] { ++old; });
    em::SetListener(button->onClick, [&] { ++now; });
    // Added after SetListener, which would otherwise have removed it with the other code
    // listeners.
    em::AddListenerOnce(button->onClick, [&] { ++once; });
    button->Press();
    button->Press();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(now, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(owner->count, 2);
}

}  // namespace
}  // namespace game::testing
