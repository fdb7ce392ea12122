// Every walkthrough played from a fresh scene: a winning one wins within its time, and cut
// before its last step of input it does not (a level won with half its solution fails here);
// a losing one loses; a wrong move (.nowin) plays through and wins nothing.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Walkthrough.h"
#include "support/LevelPlay.h"

namespace app {
// A failing row names its file rather than printing the entry's bytes.
void PrintTo(const WalkthroughEntry& e, std::ostream* os) { *os << e.file.filename().string(); }
}  // namespace app

namespace {

using app::InputCommand;
using app::InputScript;
using app::WalkthroughEntry;
using app::WalkthroughKind;

// How long a wrong move's game runs on after its script: a win it lets through comes in that.
constexpr double kNoWinRunOnSeconds = 10;

// Simulated seconds the commands spend waiting, at most (an until counts its whole limit).
double WaitingSeconds(const std::vector<InputCommand>& commands, size_t from) {
    double s = 0;
    for (size_t i = from; i < commands.size(); ++i) {
        const InputCommand& c = commands[i];
        if (c.kind == InputCommand::Kind::Wait || c.kind == InputCommand::Kind::Until ||
            c.kind == InputCommand::Kind::Restart)
            s += c.seconds;
        if (c.kind == InputCommand::Kind::Frames) s += c.frames / 60.0;
    }
    return s;
}

class WalkthroughTest : public test::LevelPlayTest {
protected:
    InputScript Open(const WalkthroughEntry& walk) {
        seeds_.emplace();  // the scene's chances as on the road
        StartAudio();
        game::SceneTransitionManager::setCurrentLevelName(walk.scene);
        game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(walk.scene));
        EXPECT_TRUE(Load(walk.scene));
        return InputScript::Load(walk.file);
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

class WalkthroughTable : public WalkthroughTest, public ::testing::WithParamInterface<WalkthroughEntry> {};
// Every winning route; the plain one of each scene is the one cut before its last step.
class WinningWalkthroughTest : public WalkthroughTable {};
class WinningWalkthroughCutTest : public WalkthroughTable {};
class LosingWalkthroughTest : public WalkthroughTable {};
class NoWinWalkthroughTest : public WalkthroughTable {};

TEST_P(WinningWalkthroughTest, WinsWithinItsTime) {
    const std::string& scene = GetParam().scene;
    InputScript walk = Open(GetParam());
    ASSERT_FALSE(walk.commands().empty());
    EXPECT_EQ(walk.commands().back().kind, InputCommand::Kind::Until) << scene << " ends by waiting for its win screen";
    EXPECT_EQ(Play(walk), "") << scene;
    EXPECT_EQ(ActiveScene(), "NextLevelWin") << scene;
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_P(WinningWalkthroughCutTest, CutBeforeItsLastStepDoesNotWin) {
    const std::string& scene = GetParam().scene;
    InputScript walk = Open(GetParam());
    InputScript cut = walk.BeforeLastStep();
    ASSERT_LT(cut.commands().size(), walk.commands().size()) << scene << " has no step of input";
    EXPECT_EQ(Play(cut), "") << scene;
    // As long as the whole walkthrough could wait after that step, and more.
    const double after = WaitingSeconds(walk.commands(), cut.commands().size()) + 5;
    EXPECT_FALSE(WinScreenWithin(after)) << scene << " is won before its last step";
}

TEST_P(LosingWalkthroughTest, Loses) {
    const std::string& scene = GetParam().scene;
    InputScript walk = Open(GetParam());
    EXPECT_EQ(Play(walk), "") << scene;
    EXPECT_TRUE(LoseScreenWithin(5)) << scene;
    EXPECT_NE(ActiveScene(), "NextLevelWin") << scene;
}

// The whole script plays, then the game runs on; the win screen never opens meanwhile, not
// even for a moment.
TEST_P(NoWinWalkthroughTest, DoesNotWin) {
    const std::string& scene = GetParam().scene;
    InputScript walk = Open(GetParam());
    bool won = false;
    int listener = engine::SceneManager::sceneLoaded().AddListener(
        [&won](engine::Scene s, engine::LoadSceneMode) { won = won || s.name() == "NextLevelWin"; });
    EXPECT_EQ(Play(walk), "") << scene;
    Seconds(kNoWinRunOnSeconds);
    engine::SceneManager::sceneLoaded().RemoveListener(listener);
    EXPECT_FALSE(won) << scene << " is won by a wrong move";
    EXPECT_FALSE(SkipForcedTheWin());
}

// The scene, and its label where it has one ('-' cannot stand in a test's name).
std::string Named(const ::testing::TestParamInfo<WalkthroughEntry>& info) {
    std::string name = info.param.scene;
    if (!info.param.label.empty()) name += "_" + info.param.label;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::vector<WalkthroughEntry> Plain(std::vector<WalkthroughEntry> entries) {
    std::erase_if(entries, [](const WalkthroughEntry& e) { return !e.label.empty(); });
    return entries;
}

INSTANTIATE_TEST_SUITE_P(Scenes, WinningWalkthroughTest, ::testing::ValuesIn(app::Walkthroughs(WalkthroughKind::Win)), Named);
INSTANTIATE_TEST_SUITE_P(Scenes, WinningWalkthroughCutTest, ::testing::ValuesIn(Plain(app::Walkthroughs(WalkthroughKind::Win))), Named);
INSTANTIATE_TEST_SUITE_P(Scenes, LosingWalkthroughTest, ::testing::ValuesIn(app::Walkthroughs(WalkthroughKind::Lose)), Named);
INSTANTIATE_TEST_SUITE_P(Scenes, NoWinWalkthroughTest, ::testing::ValuesIn(app::Walkthroughs(WalkthroughKind::NoWin)), Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WinningWalkthroughTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WinningWalkthroughCutTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LosingWalkthroughTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(NoWinWalkthroughTest);

// A file the tables would pass over unplayed: a misspelt kind or label.
TEST(WalkthroughFiles, AreNamedSceneLabelKind) {
    for (const std::string& name : app::WalkthroughFileNames())
        EXPECT_TRUE(app::WalkthroughNamed(name).has_value())
            << name << " is not <Scene>.walk|lose|nowin nor <Scene>.<label>.walk|lose|nowin (label: a-z, 0-9, '-')";
}

}  // namespace
