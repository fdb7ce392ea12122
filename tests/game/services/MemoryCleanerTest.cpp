// The memory clean-up runs once at a time; the splash labels the version as "v" and the
// version string.
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "game/core/util/RoutineHost.h"
#include "game/services/MemoryCleaner.h"
#include "support/GameTest.h"

namespace {

using game::MemoryCleaner;

class MemoryCleanerTest : public test::GameTest {};

TEST_F(MemoryCleanerTest, TwoCallsInARowRunOnceAndACallAfterTheRunStartsAnother) {
    ASSERT_TRUE(LoadText("Empty", R"({ "scene": "Empty", "objects": [] })"));
    Frames(3);
    int before = MemoryCleaner::Runs();
    MemoryCleaner::CleanUp();
    MemoryCleaner::CleanUp();
    EXPECT_TRUE(MemoryCleaner::IsRunning());
    EXPECT_EQ(MemoryCleaner::Runs(), before + 1);
    ASSERT_TRUE(Until([] { return !MemoryCleaner::IsRunning(); }, 2));
    MemoryCleaner::CleanUp();
    EXPECT_EQ(MemoryCleaner::Runs(), before + 2);
    ASSERT_TRUE(Until([] { return !MemoryCleaner::IsRunning(); }, 2));
}

// The engine's end, like the host's, drops the run without resuming it: no mark is left that
// would refuse every later call.
TEST_F(MemoryCleanerTest, ARunDroppedWithItsHostLeavesNothingRunning) {
    ASSERT_TRUE(LoadText("Empty", R"({ "scene": "Empty", "objects": [] })"));
    MemoryCleaner::CleanUp();
    ASSERT_TRUE(MemoryCleaner::IsRunning());
    engine::Destroy(game::RoutineHost::Instance()->gameObject());
    Frames(1);
    EXPECT_FALSE(MemoryCleaner::IsRunning());
    const int before = MemoryCleaner::Runs();
    MemoryCleaner::CleanUp();
    EXPECT_EQ(MemoryCleaner::Runs(), before + 1);
    ASSERT_TRUE(Until([] { return !MemoryCleaner::IsRunning(); }, 2));
}

TEST_F(MemoryCleanerTest, TheSplashLabelsTheVersionWithoutASpace) {
    engine::Application::setVersion("2.7.1");
    ASSERT_TRUE(LoadText("Splash", R"({ "scene": "Splash", "objects": [
        { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "CanvasScaler"} ],
          "children": [ { "name": "Version", "rect": [0, -880, 600, 60],
                          "components": [ {"type": "Text"}, {"type": "SplashSceneVersionText", "versionText": "Canvas/Version"} ] } ] } ] })"));
    EXPECT_EQ(Get<engine::Text>("Canvas/Version")->text(), "v2.7.1");
}

}  // namespace
