// Every numbered level from 32 on, and the earlier ones whose skip has nothing more to check,
// bought by the skip from a fresh scene, is won by its own solution playback, never by the
// skip's forced fallback.
#include <fstream>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "support/LevelPlay.h"
#include "support/SourceDir.h"

namespace {

// The earlier numbered levels whose skip is checked here alone; the others' tests check more
// of their skip (the steps it plays, the coins it takes).
const char* const kEarlierLevels[] = {"Level5",  "Level9",  "Level11", "Level12", "Level13", "Level14", "Level21",
                                      "Level23", "Level24", "Level26", "Level27", "Level28", "Level29", "Level30"};

std::vector<std::string> SkippedLevels() {
    std::ifstream in(test::SourceDir() / "assets/Resources/level_order.json");
    const nlohmann::json order = nlohmann::json::parse(in);
    std::vector<std::string> scenes(std::begin(kEarlierLevels), std::end(kEarlierLevels));
    for (const auto& entry : order) {
        const std::string name = entry.get<std::string>();
        const std::string digits = name.rfind("Level", 0) == 0 ? name.substr(5) : "";
        const bool numbered = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
        if (numbered && std::stoi(digits) >= 32) scenes.push_back(name);
    }
    return scenes;
}

class NumberedLevelSkipTest : public test::LevelPlayTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(NumberedLevelSkipTest, TheSkipWinsByTheLevelsOwnSolution) {
    const std::string& scene = GetParam();
    StartAudio();
    game::SceneTransitionManager::setCurrentLevelName(scene);
    game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(scene));
    ASSERT_TRUE(Load(scene));
    // Levels opening with a cut-scene show the help button when it ends.
    ASSERT_TRUE(Until([] { return engine::GameObject::Find("CanvasUI/BottomButtons/HelpButton") != nullptr; }, 30)) << scene;
    Frames(2);
    Skip();
    EXPECT_TRUE(WinScreenWithin(90)) << scene;
    EXPECT_FALSE(SkipForcedTheWin()) << scene << "'s help did not end it";
}

INSTANTIATE_TEST_SUITE_P(Levels, NumberedLevelSkipTest, ::testing::ValuesIn(SkippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
