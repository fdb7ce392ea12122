// The stand-in screens: each continue button does what the router expects of its screen.
#include <string>

#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "game/meta/LevelStart.h"
#include "game/meta/PlaceholderScreen.h"
#include "game/core/screens/ScreensTestSupport.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;
using STM = game::SceneTransitionManager;

class PlaceholderScreenTest : public test::ScreensTest {
protected:
    void Continue() { test::Tap(Find("Canvas/ContinueButton")); }
};

class FollowingScreenTest : public PlaceholderScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FollowingScreenTest, ContinueOpensWhatFollowsTheFinishedLevel) {
    // Makes level 1 the current one, since the continue button works from the current level and
    // not from the screen's name. The frame lets that opening proceed before the screen is loaded
    // over it; continuing then moves from 1 to 2.
    game::LevelStart::OpenLevelAt(1);
    Frames(1);
    ASSERT_TRUE(Load(GetParam()));
    Continue();
    EXPECT_EQ(SettledScene(), "Level2");
    EXPECT_EQ(DataManager::currentLevel(), 2);
}

// The generator puts the screen's name into the test name, so an added screen needs a unique name
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, FollowingScreenTest,
                         ::testing::Values("Rate"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
