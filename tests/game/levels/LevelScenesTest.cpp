// Every level scene the game opens (the level order, the logic puzzles, the action order), opened
// as the game opens it: the scene loads (every reference resolves to an object of the type the
// field names), the level starts and runs without an error (a level that reaches a component
// through a reference reports the object that lacks it), and the back key and the home button
// leave it.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/localization/LocalizeMe.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/SceneComponents.h"
#include "game/meta/LevelStart.h"
#include "game/services/PopupRewarded.h"
#include "support/GameTest.h"
#include "support/InputScript.h"
#include "support/SourceDir.h"

namespace {

using STM = game::SceneTransitionManager;
namespace fs = std::filesystem;

enum class Road { Order, Logic, Action };

struct LevelScene {
    std::string scene;
    Road road = Road::Order;
    int number = 0;  // the logic puzzle's or the action level's number
    friend void PrintTo(const LevelScene& s, std::ostream* os) { *os << s.scene; }
};

nlohmann::json ReadResource(const std::string& name) {
    std::ifstream in(test::SourceDir() / "assets" / "Resources" / (name + ".json"));
    return nlohmann::json::parse(in);
}

std::vector<LevelScene> LevelScenes() {
    std::vector<LevelScene> scenes;
    const nlohmann::json order = ReadResource("level_order");
    for (const auto& name : order)
        if (name != "Intro") scenes.push_back({name.get<std::string>(), Road::Order, 0});
    const std::regex logic("LogicPuzzle([0-9]+)\\.json");
    std::vector<LevelScene> puzzles;
    for (const auto& entry : fs::directory_iterator(test::SourceDir() / "assets" / "scenes")) {
        std::smatch m;
        std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, logic)) puzzles.push_back({file.substr(0, file.size() - 5), Road::Logic, std::stoi(m[1])});
    }
    std::sort(puzzles.begin(), puzzles.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    scenes.insert(scenes.end(), puzzles.begin(), puzzles.end());
    const nlohmann::json actions = ReadResource("action_order");
    for (auto it = actions.begin(); it != actions.end(); ++it) scenes.push_back({it.key(), Road::Action, it.value().get<int>()});
    return scenes;
}

class LevelScenesTest : public test::GameTest {
protected:
    // The router's state as the map, the logic entry screen or the action entry screen leave it.
    bool Open(const LevelScene& s) {
        game::LevelStart::ClearLevelKindFlags();
        game::DataManager::playingActionLevels = false;
        STM::setCurrentLevelName(s.scene);
        switch (s.road) {
            case Road::Order:
                game::LevelStart::SetLevelKindFlags(game::LevelStart::KindOf(s.scene));
                game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(s.scene));
                break;
            case Road::Logic:
                STM::isLogicLevel = true;
                STM::setCurrentLogicPuzzleNo(s.number);
                break;
            case Road::Action:
                game::DataManager::playingActionLevels = true;
                game::DataManager::playerData().activeActionLevel = s.number;
                break;
        }
        return Load(s.scene);
    }
    std::string LoadErrors() const {
        std::string all;
        for (const auto& e : const_cast<LevelScenesTest*>(this)->logs().Entries())
            if (e.message.find("failed to load") != std::string::npos) all += e.message + "\n";
        return all;
    }
};

class EveryLevelSceneTest : public LevelScenesTest, public ::testing::WithParamInterface<LevelScene> {};

TEST_P(EveryLevelSceneTest, OpensRunsAndIsLeftByTheBackKeyTheHomeButtonAndTheBackArrow) {
    const LevelScene& s = GetParam();
    const std::string back = s.road == Road::Action ? "Home" : "AllLevels";
    RegisterEmptyScenes({"Home", "AllLevels", "NextLevelWin", "NextLevelLose"});

    ASSERT_TRUE(Open(s)) << LoadErrors();
    ASSERT_NE(game::SceneComponents::First<game::IHelpableLevel>(engine::SceneManager::GetActiveScene()), nullptr)
        << s.scene << " holds no level";
    Seconds(2);
    ExpectCleanLog();
    test::Back();
    EXPECT_TRUE(Until([&] { return ActiveScene() == back; }, 2)) << "the back key left " << s.scene << " for " << ActiveScene();
    EXPECT_EQ(engine::Time::timeScale(), 1);

    ASSERT_TRUE(Open(s)) << LoadErrors();
    test::Tap(Find("CanvasUI/HomeButton"));
    EXPECT_TRUE(Until([&] { return ActiveScene() == "Home"; }, 2)) << "the home button left " << s.scene << " for " << ActiveScene();
    EXPECT_FALSE(game::DataManager::playingActionLevels);

    // The back arrow where the player sees it: a puzzle level's leads to the level map as a
    // level screen's levels button does, with the level-kind flags cleared; an action level's
    // ends the run at home.
    ASSERT_TRUE(Open(s)) << LoadErrors();
    test::Tap(test::ScreenPointOf(Find("CanvasUI/AndroidBackButton")));
    EXPECT_TRUE(Until([&] { return ActiveScene() == back; }, 2)) << "the back arrow left " << s.scene << " for " << ActiveScene();
    EXPECT_FALSE(STM::isBorrickLevel || STM::isBonusLevel || STM::isLogicLevel || STM::isTrickyLevel);
    EXPECT_FALSE(game::DataManager::playingActionLevels);
}

INSTANTIATE_TEST_SUITE_P(TheGame, EveryLevelSceneTest, ::testing::ValuesIn(LevelScenes()),
                         [](const ::testing::TestParamInfo<LevelScene>& i) { return i.param.scene; });

// A ring of the rings puzzle that is not a trigger button: the level says so when it starts,
// naming the scene, the field and the object, and runs on without that ring; nothing crashes.
TEST_F(LevelScenesTest, AnObjectWithoutTheComponentTheLevelUsesIsReportedWithoutACrash) {
    std::ifstream in(test::SourceDir() / "assets" / "scenes" / "Radial_1.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    bool removed = false;
    for (auto& object : scene["objects"][0]["children"])
        if (object["name"] == "ring2") {
            auto& components = object["components"];
            components.erase(std::remove_if(components.begin(), components.end(),
                                            [](const auto& c) { return c["type"] == "ButtonTrigger"; }),
                             components.end());
            removed = true;
        }
    ASSERT_TRUE(removed) << "the puzzle's rings moved";
    engine::SceneManager::RegisterSceneText("Radial_1", scene.dump());

    ASSERT_TRUE(Open({"Radial_1", Road::Order, 0}));
    Seconds(1);
    std::string errors;
    for (const auto& e : logs().Entries())
        if (e.type == engine::LogType::Error) errors += e.message + "\n";
    for (const char* part : {"scene \"Radial_1\"", "Radial_1 field \"ring2\"", "object \"Canvas/ring2\" has no ButtonTrigger"})
        EXPECT_NE(errors.find(part), std::string::npos) << part << " missing from: " << errors;
    EXPECT_EQ(ActiveScene(), "Radial_1");
}

// What stands over a level takes the key first: the hint panel and the coin shop close (and the
// level's time runs again), and a bought skip plays on to its win.
TEST_F(LevelScenesTest, PanelsOverALevelTakeTheBackKeyAndABoughtSkipIsNotLeft) {
    RegisterEmptyScenes({"AllLevels", "NextLevelWin"});
    ASSERT_TRUE(Open({"Level1", Road::Order, 0}));
    test::Tap(Find("CanvasUI/BottomButtons/HintButton"));
    ASSERT_EQ(engine::Time::timeScale(), 0);
    test::Back();
    EXPECT_FALSE(engine::GameObject::Find("CanvasUI/HintPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    test::Tap(Find("CanvasUI/CoinCounter"));
    Seconds(0.3);
    ASSERT_TRUE(engine::GameObject::Find("CanvasUI/InGameShopPanel"));
    test::Back();
    EXPECT_FALSE(engine::GameObject::Find("CanvasUI/InGameShopPanel"));
    // Left without a watched ad, the shop offers the rewarded coins once more: the key closes
    // that popup in turn, and the level goes on.
    ASSERT_TRUE(game::PopupRewarded::isOpen);
    test::Back();
    EXPECT_FALSE(game::PopupRewarded::isOpen);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Level1");

    game::DataManager::playerData().SetCoins(50);
    test::Tap(Find("CanvasUI/BottomButtons/HelpButton"));
    Seconds(0.6);
    test::Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    test::Back();
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Level1") << "a bought skip was left";
    EXPECT_TRUE(Until([&] { return ActiveScene() == "NextLevelWin"; }, 30));
}

// A scene opened directly (the program's first scene) is taken as the level it is, so the
// question, hints and closing text it shows are its own, whatever level the player was on.
TEST_F(LevelScenesTest, ALevelOpenedDirectlyIsTheRoutersCurrentLevel) {
    struct Case {
        const char* scene;
        const char* question;
        bool tricky, action;
    };
    for (Case c : {Case{"LevelTricky3", "question_LevelTricky3", true, false}, Case{"Level199", "question_199", false, false},
                   Case{"Level7", "question_7", false, false}, Case{"AttackingEnemy1", nullptr, false, true}}) {
        SCOPED_TRACE(c.scene);
        game::LevelStart::SetLevelKindFlags(game::LevelStart::Kind::Tricky);
        game::DataManager::playingActionLevels = false;
        STM::setCurrentLevelName("Level8");
        game::LevelStart::TakeDirectlyOpened(c.scene);
        EXPECT_EQ(STM::isTrickyLevel, c.tricky);
        EXPECT_EQ(game::DataManager::playingActionLevels, c.action);
        if (c.action) {
            EXPECT_EQ(game::DataManager::playerData().activeActionLevel, 2) << "the action order's number";
        }
        if (!c.question) continue;
        EXPECT_EQ(game::LocalizeMe::QuestionKey(), c.question);
        EXPECT_EQ(game::DataManager::currentLevel(), game::DataManager::GetLevelOrderIndexOf(c.scene));
    }
    // A logic puzzle alone is the last of its turn: its pass opens the win screen.
    game::LevelStart::TakeDirectlyOpened("LogicPuzzle3");
    EXPECT_TRUE(STM::isLogicLevel);
    EXPECT_FALSE(STM::isTrickyLevel);
    EXPECT_EQ(STM::currentLogicPuzzleNo(), 3);
    EXPECT_EQ(STM::currentLogicLevelOrder, 2);
    game::LevelStart::ClearLevelKindFlags();
    STM::currentLogicLevelOrder = 0;
}

}  // namespace
