/*
 * Runs the persistent level transition through closing and opening in simulated time, checking the
 * circle's scale, the head, the scene change and the win event. The fixture loads a scene holding
 * just the transition prefab and keeps its instance in a raw pointer, which stays usable because
 * the object outlives the scene change.
 */
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/LevelTransitionAnimation.h"
#include "support/GameTest.h"

using namespace game;

namespace {

// A level scene with the persistent transition in it, as the start-up scene would leave it.
class LevelTransitionAnimationTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The win scene is registered empty, so the change of scene can complete without the real
        // win screen's behaviour.
        RegisterEmptyScenes({"NextLevelWin"});
        ASSERT_TRUE(LoadText("Level5", R"({ "objects": [ { "name": "LevelTransition", "prefab": "LevelTransition" } ] })"));
        iris = LevelTransitionAnimation::instance();
        ASSERT_NE(iris, nullptr);
        SceneTransitionManager::OnLevelWin.AddListener([this](int) { ++wins; });
    }
    float CircleScale() { return iris->circleImage->localScale().x; }
    bool HeadShown() { return iris->lioraHead->gameObject()->activeSelf(); }

    LevelTransitionAnimation* iris = nullptr;
    int wins = 0;
};

TEST_F(LevelTransitionAnimationTest, ClosingHoldsTheWinScreenUntilTheIrisIsShutThenOpeningLetsItGo) {
    iris->OpenScene();  // the win screen asks on every visit: nothing is closed yet
    Seconds(1.1);
    EXPECT_FLOAT_EQ(CircleScale(), 100);

    iris->CloseScene();
    iris->CloseScene();  // a second close changes nothing
    EXPECT_TRUE(HeadShown());
    Seconds(0.9);
    EXPECT_EQ(ActiveScene(), "Level5");
    // At 0.9 s the iris is still closing; at 0.9 + 0.3 = 1.2 s it is shut, and the win screen
    // follows within two frames.
    EXPECT_FALSE(iris->closed);
    Seconds(0.3);
    EXPECT_TRUE(iris->closed);
    EXPECT_NEAR(CircleScale(), 1, 1e-4);
    Frames(2);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
    EXPECT_EQ(LevelTransitionAnimation::instance(), iris);  // kept across the change
    // Two close calls still raise a single win.
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(SceneTransitionManager::lastSceneName, "Level5");

    iris->OpenScene();
    iris->OpenScene();
    Seconds(1.1);
    EXPECT_FALSE(iris->closed);
    EXPECT_FALSE(HeadShown());
    EXPECT_NEAR(CircleScale(), 100, 1e-3);
    EXPECT_NEAR(iris->lioraHead->localEulerAngles().z, 0, 1e-3);
    // Opening an iris that is already open must not bring the head back.
    iris->OpenScene();
    Frames(2);
    EXPECT_FALSE(HeadShown());
}

TEST_F(LevelTransitionAnimationTest, TheTransitionWaitsWhileGameTimeStands) {
    iris->CloseScene();
    engine::Time::setTimeScale(0);
    Seconds(2);
    EXPECT_FALSE(iris->closed);
    EXPECT_EQ(ActiveScene(), "Level5");
    engine::Time::setTimeScale(1);
    Seconds(1.2);
    EXPECT_TRUE(iris->closed);
}

}  // namespace
