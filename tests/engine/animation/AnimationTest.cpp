/*
 * Checks the Animation component by loading a one-object scene from text and letting game time
 * pass. The swipe clip calls a registered component by name, which raises a global counter, so
 * events can be checked as well as positions. The counter outlives the scenes, so it is zeroed
 * before each test.
 */
#include "engine/animation/Animation.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

int swipes = 0;

class SwipeCounter : public Behaviour {
public:
    void Swiped() { ++swipes; }
    static void Describe(TypeBuilder<SwipeCounter>& t) { t.Method("Swiped", &SwipeCounter::Swiped); }
};
ENGINE_REGISTER_COMPONENT(SwipeCounter);

// The default clip, idle, loops every 0.5 s. Swipe runs once: it moves the finger from x 0 to 200
// in 1 s and calls Swiped halfway.
std::string FingerScene(bool playAutomatically) {
    return std::string(R"({ "scene": "Finger", "objects": [ { "name": "finger", "components": [
        { "type": "SwipeCounter" },
        { "type": "Animation", "clip": "idle", "playAutomatically": )") +
           (playAutomatically ? "true" : "false") + R"(, "clips": [
            { "name": "idle", "length": 0.5, "loop": true },
            { "name": "swipe", "length": 1, "events": [ { "time": 0.5, "function": "Swiped" } ],
              "curves": [ { "property": "localPosition", "keys": [ [0, [0, 0]], [1, [200, 0]] ] } ] } ] } ] } ] })";
}

class AnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        swipes = 0;
    }
};

TEST_F(AnimationTest, PlaysClipsByNameAndStopsAtTheEndOfOneThatDoesNotLoop) {
    ASSERT_TRUE(LoadText("Finger", FingerScene(true)));
    auto* anim = Get<Animation>("finger");
    EXPECT_TRUE(anim->IsPlaying("idle")) << "the default clip plays by itself";
    Seconds(2);
    EXPECT_TRUE(anim->IsPlaying("idle"));

    EXPECT_TRUE(anim->Play("swipe"));
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(anim->IsPlaying("idle"));
    Seconds(0.6);
    EXPECT_EQ(swipes, 1);
    EXPECT_TRUE(anim->Play("swipe")) << "already playing: goes on";
    // 0.6 + 0.45 = 1.05 s, just past the end of swipe. Had the second Play restarted the clip, it
    // would stand at 0.45 s and still be playing.
    Seconds(0.45);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(swipes, 1);
    EXPECT_NEAR(Find("finger")->transform()->localPosition().x, 200, 1e-3);

    EXPECT_FALSE(anim->Play("wave"));
    EXPECT_TRUE(logs().Contains("no clip \"wave\""));
    anim->Play();
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, WithoutPlayAutomaticallyNothingPlaysUntilAsked) {
    ASSERT_TRUE(LoadText("Finger", FingerScene(false)));
    auto* anim = Get<Animation>("finger");
    EXPECT_FALSE(anim->isPlaying());
    // The default clip is set even though nothing plays, so Play() without a name has idle to
    // start.
    ASSERT_NE(anim->clip(), nullptr);
    EXPECT_EQ(anim->clip()->name, "idle");
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("idle"));
    ExpectCleanLog();
}

}  // namespace
