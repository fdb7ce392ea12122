// The level map: node kinds and states, taps on nodes and on the character, the logic-puzzle
// button, where the character stands, the wedding at the end, all through pointer taps.
#include <ostream>
#include <string>

#include "engine/io/Resources.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/meta/MapLevelItemBonus.h"
#include "game/meta/MapLevelItemBorrick.h"
#include "game/meta/MapLevelItemTricky.h"
#include "game/meta/MapScript.h"
#include "game/services/TutorialConsent.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;
using game::MapLevelItemBase;
using game::MapScript;
using STM = game::SceneTransitionManager;

class MapScriptTest : public test::ScreensTest {
protected:
    // Positions in this list are the level numbers used throughout: index 0 is Intro, which gets
    // no node, and 1 to 7 are the nodes, so node 3 is Bonus1 and node 5 is Alchemy1. Changing the
    // order shifts the expected states, the tap cases and the clamped last node 7.
    static constexpr const char* kMapOrder =
        R"(["Intro", "Level1", "LevelTricky1", "Bonus1", "Level2", "Alchemy1", "Level3", "Bonus2"])";

    // The overrides have to be in place before the map scene loads. Place 4 puts the logic button
    // between nodes 4 and 5; a test that needs another layout overrides the same key again before
    // calling Open.
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Resources::Override("level_order", kMapOrder);
        engine::Resources::Override("logic_places", R"({"LogicPuzzle1": 4})");
        for (const char* name : {"LevelTricky1", "Bonus2"}) engine::SceneManager::RegisterSceneText(name, test::LevelScene("ScriptedLevel"));
        RegisterEmptyScenes({"LogicMain"});
    }
    // Sets the progress first, because the loaded map takes its node states and the character's
    // place from it. Each call loads the scene anew, so use the returned pointer, not one from an
    // earlier call. The check is an EXPECT because a fatal ASSERT cannot be used in a function
    // that returns a value.
    MapScript* Open(int reached) {
        DataManager::playerData().SetLastReachedLevel(reached);
        EXPECT_TRUE(Load("AllLevels"));
        return Get<MapScript>("Screen");
    }
    // The index must have a node: NodeAt gives null for 0 and past the last slot, and the result
    // is not checked here.
    void TapNode(MapScript* map, int index) { test::Tap(map->NodeAt(index)->bg->gameObject()); }
};

TEST_F(MapScriptTest, NodesTakeTheirKindAndState) {
    auto& player = DataManager::playerData();
    player.completedLevels.Add(1);
    player.completedLevels.Add(2);
    player.flags.Add("bonus_Bonus1_skipped");
    player.flags.Add("bonus_Bonus2_played");
    player.flags.Add("bonus_Bonus2_skipped");
    MapScript* map = Open(4);
    using B = MapLevelItemBase;
    // Indexed by level number; the -1 at 0 is never compared, since the loop starts at 1. Nodes 1
    // and 2 come from completedLevels, 4 is the level reached, 5 and 6 lie beyond it. Node 7 lies
    // beyond it too, yet Bonus2's played flag makes it Completed and outweighs its skipped flag.
    const int expected[] = {-1, B::Completed, B::Completed, B::Skipped, B::Unlocked, B::Locked, B::Locked, B::Completed};
    for (int i = 1; i < 8; ++i) EXPECT_EQ(map->NodeAt(i)->state(), expected[i]) << i;
    EXPECT_EQ(map->NodeAt(0), nullptr);
    EXPECT_NE(map->NodeAt(2)->gameObject()->GetComponent<game::MapLevelItemTricky>(), nullptr);
    EXPECT_NE(map->NodeAt(5)->gameObject()->GetComponent<game::MapLevelItemBorrick>(), nullptr);
    EXPECT_TRUE(map->NodeAt(3)->gameObject()->GetComponent<game::MapLevelItemBonus>()->skippedImage->gameObject()->activeSelf());
    // The character stands on the unlocked node and shows its number in its place.
    EXPECT_FALSE(map->NodeAt(4)->levelNoField->enabled());
    EXPECT_FLOAT_EQ(map->NodeAt(4)->transform()->localScale().x, 1.3f);
    EXPECT_EQ(map->NodeAt(6)->levelNoField->text(), "6");
    EXPECT_EQ(Get<engine::Text>("Canvas/Scroll/Viewport/Content/Liora/LevelText")->text(), "4");
    EXPECT_EQ(map->liora->transform()->position(), map->NodeAt(4)->transform()->position());
    EXPECT_EQ(map->NodeAt(5)->bg->colors.pressedColor, engine::Color::white());

    // With the option on, the reopened map shows even the skipped bonus 3 and the unreached nodes
    // 5 and 6 as Completed.
    game::DebugOptions::unlockAllLevels = true;
    map = Open(4);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(map->NodeAt(i)->state(), B::Completed) << i;
}

struct TapCase {
    int node;
    // The scene that ends up active, which can differ from the level's name: Bonus1 runs in
    // BonusMain.
    const char* scene;
    bool bonus, tricky, borrick;
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << "node " << c.node; }
};

class MapTapTest : public MapScriptTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MapTapTest, AnOpenNodeOpensItsLevel) {
    TapCase c = GetParam();
    DataManager::playerData().flags.Add("bonus_Bonus1_skipped");
    // Set beforehand so that the last check proves the tap clears it; starting from false, the
    // check would pass even if nothing touched the flag.
    STM::isLogicLevel = true;
    MapScript* map = Open(5);
    TapNode(map, c.node);
    EXPECT_EQ(SettledScene(), c.scene);
    EXPECT_EQ(DataManager::currentLevel(), c.node);
    EXPECT_EQ(STM::currentLevelName(), DataManager::PeekLevelNameByIndex(c.node));
    EXPECT_EQ(STM::isBonusLevel, c.bonus);
    EXPECT_EQ(STM::isTrickyLevel, c.tricky);
    EXPECT_EQ(STM::isBorrickLevel, c.borrick);
    EXPECT_FALSE(STM::isLogicLevel);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MapTapTest,
                         ::testing::Values(TapCase{1, "Level1", false, false, false}, TapCase{2, "LevelTricky1", false, true, false},
                                           TapCase{3, "BonusMain", true, false, false}, TapCase{5, "Alchemy1", false, false, true}));

TEST_F(MapScriptTest, LockedNodesIgnoreTapsAndTheCharacterTapsItsNode) {
    MapScript* map = Open(2);
    TapNode(map, 6);
    // Gives a wrongly accepted tap time to start a scene change before the check.
    Frames(2);
    EXPECT_EQ(ActiveScene(), "AllLevels");
    test::Tap(map->liora->gameObject());
    EXPECT_EQ(SettledScene(), "LevelTricky1");
    EXPECT_TRUE(STM::isTrickyLevel);
    EXPECT_EQ(DataManager::currentLevel(), 2);
}

struct LogicCase {
    // place is the level number the button comes after, so the node at place + 1 must exist too;
    // with this order 6 is the highest usable value.
    int reached, place;
    bool tappable;
    friend void PrintTo(const LogicCase& c, std::ostream* os) { *os << "reached " << c.reached << ", place " << c.place; }
};

class MapLogicTest : public MapScriptTest, public ::testing::WithParamInterface<LogicCase> {};

TEST_P(MapLogicTest, LogicButtonSitsAfterItsPlace) {
    LogicCase c = GetParam();
    engine::Resources::Override("logic_places", R"({"LogicPuzzle1": )" + std::to_string(c.place) + "}");
    MapScript* map = Open(c.reached);
    engine::Vector3 mid = (map->NodeAt(c.place)->transform()->position() + map->NodeAt(c.place + 1)->transform()->position()) * 0.5f;
    // A usable button stands left of the midpoint by the shift, while one not yet reached sits
    // exactly on it.
    if (c.tappable) mid.x -= MapScript::LogicButtonShift;
    engine::Vector3 at = map->logicLevel->transform()->position();
    EXPECT_NEAR(at.x, mid.x, 0.01f);
    EXPECT_NEAR(at.y, mid.y, 0.01f);
    EXPECT_EQ(map->logicLevel->interactable, c.tappable);
    test::Tap(map->logicLevel->gameObject());
    if (!c.tappable) {
        Frames(2);
        EXPECT_EQ(ActiveScene(), "AllLevels");
        return;
    }
    EXPECT_EQ(SettledScene(), "LogicMain");
    // Number and name come from different neighbours: for place 4 the current level becomes 5, but
    // the level name is that of index 4, Level2.
    EXPECT_EQ(DataManager::currentLevel(), c.place + 1);
    EXPECT_TRUE(STM::isLogicLevel);
    EXPECT_EQ(STM::currentLevelName(), DataManager::PeekLevelNameByIndex(c.place));
}

// Reaching 5 opens the button after 4, while the one after 6 stays closed. The last case is the
// boundary: reaching 1 is not enough for place 1, the player has to be past it.
INSTANTIATE_TEST_SUITE_P(Places, MapLogicTest, ::testing::Values(LogicCase{5, 4, true}, LogicCase{5, 6, false}, LogicCase{1, 1, false}));

// A new player (nothing reached yet) stands on the first node; past the end, on the last.
TEST_F(MapScriptTest, CharacterStandsOnAClampedNode) {
    // 0 is raised to 1 because Intro has no node, and 100 is cut to 7, the last index of the
    // eight-entry order.
    for (auto [reached, node] : {std::pair{0, 1}, std::pair{100, 7}}) {
        MapScript* map = Open(reached);
        EXPECT_EQ(map->characterLevel(), node);
        EXPECT_EQ(map->liora->transform()->position(), map->NodeAt(node)->transform()->position()) << reached;
    }
    ExpectCleanLog();
}

TEST_F(MapScriptTest, FingerShowsOnTheFirstLevelOnceTheTutorialQuestionIsAnswered) {
    MapScript* map = Open(1);
    Frames(3);
    engine::GameObject* finger = map->liora->transform()->Find("finger")->gameObject();
    EXPECT_FALSE(finger->activeSelf());
    game::TutorialConsent::IsTutorialConsentOK = true;
    // The answer arrives while the map is already open, so the finger has to appear without a
    // reload.
    Frames(2);
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_TRUE(map->started());
}

// Every slot of the map filled; the last level reached plays the wedding.
TEST_F(MapScriptTest, TheLastSlotPlaysTheWedding) {
    std::string order = R"(["Intro")";
    // With Intro at index 0, LevelN lands on index N and the last entry falls exactly on slot
    // WeddingLevel.
    for (int i = 1; i <= MapScript::WeddingLevel; ++i) order += ", \"Level" + std::to_string(i) + "\"";
    engine::Resources::Override("level_order", order + "]");
    // The five extra levels are cut back to the last slot, so progress past the end still starts
    // the wedding.
    MapScript* map = Open(MapScript::WeddingLevel + 5);
    EXPECT_NE(map->NodeAt(MapScript::WeddingLevel), nullptr);
    EXPECT_FALSE(map->liora->gameObject()->activeSelf());
    EXPECT_TRUE(map->_liora2->gameObject()->activeSelf());
    // The wait must outlast the time _liora2 stays on screen before _lioraWedding takes over;
    // lengthening that phase in the map means raising this number.
    Seconds(3.6);
    EXPECT_FALSE(map->_liora2->gameObject()->activeSelf());
    EXPECT_TRUE(map->_lioraWedding->gameObject()->activeSelf());
    ExpectCleanLog();
}

// A level order longer than the map's slots builds what fits and says so, instead of
// reaching past the last slot.
TEST_F(MapScriptTest, LevelsBeyondTheSlotsAreLeftOutWithAnError) {
    std::string order = R"(["Intro")";
    // Two entries more than the slots hold, so WeddingLevel + 1 is a real level of the order and
    // its missing node comes from the slot limit.
    for (int i = 1; i <= MapScript::WeddingLevel + 2; ++i) order += ", \"Level" + std::to_string(i) + "\"";
    engine::Resources::Override("level_order", order + "]");
    MapScript* map = Open(3);
    EXPECT_NE(map->NodeAt(MapScript::WeddingLevel), nullptr);
    EXPECT_EQ(map->NodeAt(MapScript::WeddingLevel + 1), nullptr);
    EXPECT_TRUE(logs().Contains("slots", engine::LogType::Error));
    // The surplus must not disturb the rest: progress inside the slots still places the character
    // normally.
    EXPECT_EQ(map->characterLevel(), 3);
}

}  // namespace
