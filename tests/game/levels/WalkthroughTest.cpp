// Every walkthrough played from a fresh scene: a winning one wins within its time, and cut
// before its last step of input it does not (a level won with half its solution fails here);
// a losing one loses.
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Walkthrough.h"
#include "support/LevelPlay.h"

namespace {

using app::InputCommand;
using app::InputScript;
using app::WalkthroughKind;

// Simulated seconds the commands spend waiting, at most (an until counts its whole limit).
double WaitingSeconds(const std::vector<InputCommand>& commands, size_t from) {
    double s = 0;
    for (size_t i = from; i < commands.size(); ++i) {
        const InputCommand& c = commands[i];
        if (c.kind == InputCommand::Kind::Wait || c.kind == InputCommand::Kind::Until) s += c.seconds;
        if (c.kind == InputCommand::Kind::Frames) s += c.frames / 60.0;
    }
    return s;
}

class WalkthroughTest : public test::LevelPlayTest {
protected:
    InputScript Open(const std::string& scene, WalkthroughKind kind) {
        seeds_.emplace();  // the scene's chances as on the road
        StartAudio();
        game::SceneTransitionManager::setCurrentLevelName(scene);
        game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(scene));
        EXPECT_TRUE(Load(scene));
        return InputScript::Load(*app::WalkthroughFile(scene, kind));
    }
    // Its listener is on the engine's scene events: gone before the engine is.
    void TearDown() override {
        seeds_.reset();
        LevelPlayTest::TearDown();
    }
    std::optional<app::WalkthroughSeeds> seeds_;
    // Plays `script`; the error of a command that could not run, or empty.
    static std::string Play(const InputScript& script) {
        try {
            script.Run();
        } catch (const app::InputScriptError& e) {
            return e.what();
        }
        return {};
    }
};

class WinningWalkthroughTest : public WalkthroughTest, public ::testing::WithParamInterface<std::string> {};
class LosingWalkthroughTest : public WalkthroughTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(WinningWalkthroughTest, WinsWithinItsTime) {
    const std::string& scene = GetParam();
    InputScript walk = Open(scene, WalkthroughKind::Win);
    ASSERT_FALSE(walk.commands().empty());
    EXPECT_EQ(walk.commands().back().kind, InputCommand::Kind::Until) << scene << " ends by waiting for its win screen";
    EXPECT_EQ(Play(walk), "") << scene;
    EXPECT_EQ(ActiveScene(), "NextLevelWin") << scene;
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_P(WinningWalkthroughTest, CutBeforeItsLastStepDoesNotWin) {
    const std::string& scene = GetParam();
    InputScript walk = Open(scene, WalkthroughKind::Win);
    InputScript cut = walk.BeforeLastStep();
    ASSERT_LT(cut.commands().size(), walk.commands().size()) << scene << " has no step of input";
    EXPECT_EQ(Play(cut), "") << scene;
    // As long as the whole walkthrough could wait after that step, and more.
    const double after = WaitingSeconds(walk.commands(), cut.commands().size()) + 5;
    EXPECT_FALSE(WinScreenWithin(after)) << scene << " is won before its last step";
}

TEST_P(LosingWalkthroughTest, Loses) {
    const std::string& scene = GetParam();
    InputScript walk = Open(scene, WalkthroughKind::Lose);
    Play(walk);
    EXPECT_TRUE(LoseScreenWithin(5)) << scene;
    EXPECT_NE(ActiveScene(), "NextLevelWin") << scene;
}

std::string Named(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Scenes, WinningWalkthroughTest, ::testing::ValuesIn(app::ScenesWithWalkthroughs(WalkthroughKind::Win)), Named);
INSTANTIATE_TEST_SUITE_P(Scenes, LosingWalkthroughTest, ::testing::ValuesIn(app::ScenesWithWalkthroughs(WalkthroughKind::Lose)), Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WinningWalkthroughTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LosingWalkthroughTest);

}  // namespace
