// Every walkthrough played from a fresh scene: a winning one wins within its time, and cut
// before its last step of input it does not (a level won with half its solution fails here);
// a losing one loses; a wrong move (.nowin) plays through and wins nothing, nor loses unless
// it says `expect lost`. Every file's expectations hold where they stand.
#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "app/LevelEndWatch.h"
#include "app/Walkthrough.h"
#include "engine/audio/AudioLog.h"
#include "game/core/SceneRouteState.h"
#include "game/meta/LevelStart.h"
#include "support/LevelPlay.h"
#include "support/SourceDir.h"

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
    // As the program opens a level scene directly: with the level-kind flags of its name (a
    // wizard-series loss restarts the level, an action level counts as the action run, a logic
    // puzzle ends a logic turn).
    InputScript Open(const WalkthroughEntry& walk) {
        seeds_.emplace();  // the scene's chances as on the road
        StartAudio();
        ForgetTheLevelKind();
        game::SceneTransitionManager::setCurrentLevelName(walk.scene);
        game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(walk.scene));
        game::LevelStart::TakeDirectlyOpened(walk.scene);
        loads_ = engine::SceneManager::sceneLoaded().AddListener(
            [this](engine::Scene s, engine::LoadSceneMode) { loaded_.push_back(s.name()); });
        soundsBeforeLoad_ = engine::AudioLog::LastNumber();  // the level's opening sounds are heard
        EXPECT_TRUE(Load(walk.scene));
        return InputScript::Load(walk.file);
    }
    // Its listeners are on the engine's scene events: gone before the engine is.
    void TearDown() override {
        seeds_.reset();
        if (loads_) engine::SceneManager::sceneLoaded().RemoveListener(*loads_);
        ForgetTheLevelKind();
        LevelPlayTest::TearDown();
    }
    static void ForgetTheLevelKind() {
        game::LevelStart::ClearLevelKindFlags();
        game::SceneRouteState::currentLogicLevelOrder = 0;
        game::DataManager::playingActionLevels = false;
    }
    // How often `scene` was loaded since the level's own load (that one not counted).
    int LoadsOf(const std::string& scene) const {
        return static_cast<int>(std::count(loaded_.begin(), loaded_.end(), scene)) - (loaded_.empty() ? 0 : loaded_[0] == scene);
    }
    std::optional<app::WalkthroughSeeds> seeds_;
    std::optional<int> loads_;
    std::vector<std::string> loaded_;
    // Plays `script`; the error of a command that could not run, or empty.
    std::string Play(const InputScript& script) const {
        try {
            script.Run([] { return false; }, soundsBeforeLoad_);
        } catch (const app::InputScriptError& e) {
            return e.what();
        }
        return {};
    }
    uint64_t soundsBeforeLoad_ = 0;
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

// A loss ends as the game ends it: a wizard-series or action level starts again, any other
// level shows the lose screen; the script's last line waits for that ending.
TEST_P(LosingWalkthroughTest, Loses) {
    const std::string& scene = GetParam().scene;
    InputScript walk = Open(GetParam());
    ASSERT_FALSE(walk.commands().empty());
    const bool restarts = game::SceneRouteState::isBorrickLevel || game::DataManager::playingActionLevels;
    const InputCommand& last = walk.commands().back();
    if (restarts) {
        EXPECT_EQ(last.kind, InputCommand::Kind::Restart) << scene << " ends by waiting for the level to start again";
    } else {
        EXPECT_TRUE(last.kind == InputCommand::Kind::Until && last.scene == "NextLevelLose")
            << scene << " ends by waiting for its lose screen";
    }
    EXPECT_EQ(Play(walk), "") << scene;
    EXPECT_EQ(LoadsOf("NextLevelWin"), 0) << scene;
    if (restarts) {
        EXPECT_EQ(LoadsOf(scene), 1) << scene << " starts again once";
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(LoadsOf("NextLevelLose"), 0) << scene << ": this loss shows no lose screen";
    } else {
        EXPECT_TRUE(LoseScreenWithin(5)) << scene;
    }
}

// The whole script plays, then the game runs on; the win screen never opens meanwhile, not
// even for a moment, and no loss comes unless the file expects one.
TEST_P(NoWinWalkthroughTest, DoesNotWin) {
    const std::string& scene = GetParam().scene;
    InputScript walk = Open(GetParam());
    app::LevelEndWatch ends;
    EXPECT_EQ(Play(walk), "") << scene;
    Seconds(kNoWinRunOnSeconds);
    EXPECT_EQ(LoadsOf("NextLevelWin"), 0) << scene << " is won by a wrong move";
    if (!walk.ExpectsLoss()) {
        EXPECT_FALSE(ends.lost()) << GetParam().file.filename().string() << " loses, and does not say `expect lost`";
    }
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

nlohmann::json Resource(const std::string& name) {
    std::ifstream in(test::SourceDir() / "assets/Resources" / (name + ".json"));
    return nlohmann::json::parse(in);
}

// The levels of the order, the intro's place left out.
std::vector<std::string> LevelOrder() {
    std::vector<std::string> levels = Resource("level_order").get<std::vector<std::string>>();
    if (!levels.empty()) levels.erase(levels.begin());
    return levels;
}

// What a player reaches: the levels of the order and, from Home, the action levels and the
// logic puzzles; a logic place opens its puzzle and the one after it.
std::set<std::string> ReachedScenes() {
    std::vector<std::string> order = LevelOrder();
    std::set<std::string> reached(order.begin(), order.end());
    const nlohmann::json actions = Resource("action_order"), logic = Resource("logic_places");
    for (const auto& [scene, number] : actions.items()) reached.insert(scene);
    for (const auto& [puzzle, place] : logic.items()) {
        reached.insert(puzzle);
        reached.insert("LogicPuzzle" + std::to_string(std::stoi(puzzle.substr(std::string("LogicPuzzle").size())) + 1));
    }
    return reached;
}

// A walkthrough moved aside would leave a table a row shorter and the autoplay buying the skip.
TEST(WalkthroughFiles, EveryLevelOfTheOrderIsWonByOne) {
    for (const std::string& level : LevelOrder())
        EXPECT_TRUE(app::WalkthroughFile(level).has_value()) << level << " has no " << level << ".walk";
}

TEST(WalkthroughFiles, EveryActionLevelAndLogicPuzzleAPlayerReachesIsWonByOne) {
    const std::vector<std::string> order = LevelOrder();
    for (const std::string& scene : ReachedScenes())
        if (std::find(order.begin(), order.end(), scene) == order.end()) {
            EXPECT_TRUE(app::WalkthroughFile(scene).has_value()) << scene << " has no " << scene << ".walk";
        }
}

TEST(WalkthroughFiles, PlayOnlyScenesAPlayerReaches) {
    const std::set<std::string> reached = ReachedScenes();
    for (const std::string& name : app::WalkthroughFileNames())
        if (std::optional<WalkthroughEntry> entry = app::WalkthroughNamed(name)) {
            EXPECT_TRUE(reached.contains(entry->scene)) << name << " plays " << entry->scene << ", which no player reaches";
        }
}

// A file the tables would pass over unplayed: a misspelt kind or label. And every walkthrough
// stands beside its scene's winning one, which gives the scene its own seed to play on.
TEST(WalkthroughFiles, AreNamedSceneLabelKind) {
    for (const std::string& name : app::WalkthroughFileNames()) {
        std::optional<WalkthroughEntry> entry = app::WalkthroughNamed(name);
        EXPECT_TRUE(entry.has_value())
            << name << " is not <Scene>.walk|lose|nowin nor <Scene>.<label>.walk|lose|nowin (label: a-z, 0-9, '-')";
        if (entry) {
            EXPECT_TRUE(app::WalkthroughFile(entry->scene).has_value()) << name << " has no " << entry->scene << ".walk";
        }
    }
}

}  // namespace
