// The one-hop jump of a UI element, the character-by-character fade and awaiting the end of a tween.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/util/TweenHelpers.h"
#include "support/EngineTest.h"

namespace game::testing {
namespace {

using engine::Time;
using engine::Vector2;

class TweenHelpersTest : public test::EngineTest {
protected:
    engine::RectTransform* Element() { return engine::GameObject::Create("element", true)->rectTransform(); }
};

TEST_F(TweenHelpersTest, AJumpPeaksHalfWayAndLandsOnItsEnd) {
    engine::RectTransform* rt = Element();
    engine::Sequence jump = TweenHelpers::JumpAnchorPos2(rt, {200, 0}, 100, 1);
    float started = Time::time(), peakAt = -1, peak = -1;
    // Runs past the jump's one second, so the landing is played as well as the peak.
    while (Time::time() - started < 1.2f) {
        Frames(1);
        if (rt->anchoredPosition().y > peak) {
            peak = rt->anchoredPosition().y;
            peakAt = Time::time() - started;
        }
        // Holds just for the frame that falls on half time, where x should be half of 200.
        if (std::fabs(Time::time() - started - 0.5f) < 1e-3f) {
            EXPECT_NEAR(rt->anchoredPosition().x, 100, 1) << "x is linear";
        }
    }
    EXPECT_NEAR(peak, 100, 0.5f);
    // The peak is read once a frame, so it may be seen a frame beside the exact middle; the
    // tolerance is one and a half frames.
    EXPECT_NEAR(peakAt, 0.5f, 1.5f / 60);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 0));
    EXPECT_FALSE(jump.IsActive());
    // Kill answers how many tweens it ended, so 0 means none was left on the element.
    EXPECT_EQ(engine::Tweens::Kill(rt), 0) << "the sequence was targeted at the element and is gone";
}

TEST_F(TweenHelpersTest, AJumpLandsOnTheGivenHeightAndKeepsItsTarget) {
    engine::RectTransform* rt = Element();
    rt->setAnchoredPosition({0, 50});
    // The rise counts from the starting height: 50 + 40 = 90 at half time. Added to the straight
    // line from 50 to -30, it would reach just 10 + 40 = 50 there.
    TweenHelpers::JumpAnchorPos2(rt, {-100, -30}, 40, 0.5f);
    EXPECT_TRUE(engine::Tweens::IsTweening(rt));
    Seconds(0.25);
    EXPECT_NEAR(rt->anchoredPosition().y, 90, 1) << "rises by the height from where it was";
    Seconds(0.3);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-100, -30));
}

TEST_F(TweenHelpersTest, ATextFadesInOneCharacterAfterAnotherAndEndsInItsOwnColour) {
    auto* label = engine::GameObject::Create("label", true)->AddComponent<engine::Text>();
    label->rectTransform()->setSizeDelta({400, 100});
    // The tags are not counted as characters, so the indices 0 to 2 are a, b and c.
    label->setText("ab<color=#00ff00>c</color>");
    const engine::Color red = engine::Color::red();
    // Each character takes 0.2 s and starts when the one before is done: a from 0 to 0.2, b to
    // 0.4, c to 0.6. At 0.3 s a is finished, b is half way and c untouched; at 0.7 s the whole
    // fade is over.
    engine::Sequence fade = TweenHelpers::TextFadeIn(label, red, 0.2f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(label->characterColor(i), engine::Color::white()) << "all start in the label's colour";

    Seconds(0.3);
    EXPECT_EQ(label->characterColor(0), red);
    EXPECT_NE(label->characterColor(1), red);
    EXPECT_NE(label->characterColor(1), engine::Color::white()) << "the second is under way";
    EXPECT_EQ(label->textInfo().characterInfo[1].color, label->characterColor(1)) << "the drawn colour follows";
    EXPECT_EQ(label->characterColor(2), engine::Color::white()) << "the third waits its turn";

    Seconds(0.4);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(label->color(), red) << "released into the label's own colour";
    for (int i = 0; i < 2; ++i) EXPECT_EQ(label->characterColor(i), red);
    // A new text shows where the red comes from: it now has to be the label's own colour and not
    // one left on the character.
    label->setText("new text");
    EXPECT_EQ(label->characterColor(0), red) << "no per-character colour outlives the fade";
}

TEST_F(TweenHelpersTest, WaitAsyncCompletesOnlyWhenTheTweenCompletes) {
    engine::RectTransform* rt = Element();
    bool ownCallback = false;
    // The tween has its own callback before WaitAsync is called, and both must fire: waiting may
    // not replace what the caller has set.
    engine::Tween move = engine::DOAnchorPosX(rt, 100, 0.5f).OnComplete([&] { ownCallback = true; });
    engine::Task<> done = TweenHelpers::WaitAsync(move);
    Seconds(0.4);
    EXPECT_FALSE(done.IsCompleted());
    Seconds(0.2);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(ownCallback);

    engine::Tween jumpedToEnd = engine::DOAnchorPosX(rt, 0, 1);
    engine::Task<> early = TweenHelpers::WaitAsync(jumpedToEnd);
    // Kill with true takes the tween to its end before removing it, so the task completes inside
    // this call, with no frame run.
    jumpedToEnd.Kill(true);
    EXPECT_TRUE(early.IsCompletedSuccessfully()) << "a kill that completes first completes it";
}

TEST_F(TweenHelpersTest, WaitAsyncOfAKilledTweenNeverCompletesAndFreesItsAwaiter) {
    struct Case {
        const char* what;
        std::function<void(engine::Tween&, engine::RectTransform*)> end;
    };
    // Neither way brings the tween to its end: Kill without an argument does not complete it, and
    // a destroyed target takes its tween along.
    std::vector<Case> cases = {
        {"killed", [](engine::Tween& t, engine::RectTransform*) { t.Kill(); }},
        {"target destroyed", [](engine::Tween&, engine::RectTransform* rt) { engine::Destroy(rt->gameObject()); }},
    };
    for (auto& c : cases) {
        // A new element for each pass, as a case may destroy the one it was given.
        engine::RectTransform* rt = Element();
        engine::Tween move = engine::DOAnchorPosX(rt, 100, 1);
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        bool resumed = false;
        // The share travels as a parameter so that the coroutine's frame owns it; `watch` can then
        // tell when the frame is freed, although `t` still exists.
        auto awaiter = [&resumed](engine::Tween t, std::shared_ptr<int> keep) -> engine::Task<> {
            co_await TweenHelpers::WaitAsync(t);
            resumed = true;
            (void)keep;
        };
        engine::Task<> t = awaiter(move, std::move(held));
        Frames(3);
        c.end(move, rt);
        // With the three frames before, this is longer than the one second of the move, so a tween
        // still alive would have completed and resumed the awaiter.
        Seconds(1.5);
        EXPECT_FALSE(resumed) << c.what;
        EXPECT_FALSE(t.IsCompleted()) << c.what;
        EXPECT_TRUE(watch.expired()) << c.what;
    }
    // Losing the target in the middle of a move must not log anything either.
    ExpectCleanLog();
}

}  // namespace
}  // namespace game::testing
