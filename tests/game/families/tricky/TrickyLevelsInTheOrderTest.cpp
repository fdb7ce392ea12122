#include "engine/ui/Text.h"
#include "game/flow/hints/LevelHints.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/core/localization/Strings.h"
#include "game/meta/LevelStart.h"
#include "support/LevelPlay.h"

using namespace game;
using STM = SceneTransitionManager;

namespace {

class TrickyLevelsInTheOrderTest : public test::LevelPlayTest {};

// Each tricky entry opened as the map opens it: its level plays its own solution, and the level
// canvas shows its question and two hints in the player's language.
TEST_F(TrickyLevelsInTheOrderTest, EveryTrickyEntryOpensWithItsQuestionAndHints) {
    int found = 0;
    for (int i = 0; i < DataManager::GetLevelOrderCount(); ++i) {
        std::string name = DataManager::PeekLevelNameByIndex(i);
        if (!name.starts_with("LevelTricky")) continue;
        ++found;
        LevelStart::OpenLevelAt(i);
        Frames(2);
        ASSERT_EQ(ActiveScene(), name);
        EXPECT_TRUE(STM::isTrickyLevel);
        auto* level = Find("Canvas/Level");
        ASSERT_NE(level, nullptr) << name;
        EXPECT_NE(dynamic_cast<IHelpableLevel*>(level->GetComponent<LevelBase>()), nullptr) << name;
        std::optional<std::string> question = Strings::TryGet("question_" + name);
        ASSERT_TRUE(question.has_value()) << name;
        EXPECT_EQ(Get<engine::Text>("CanvasUI/Question")->text(), *question);
        EXPECT_TRUE(LevelHints::IsShown(0) && LevelHints::IsShown(1)) << name;
    }
    EXPECT_EQ(found, 15);
}

}  // namespace
