#include <string>

#include "../level/LevelEndTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/HintPanel.h"
#include "game/flow/hints/LevelHints.h"
#include "game/core/save/PreferenceHelpers.h"
#include "platform/AnalyticsRecorder.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace game;
using STM = SceneTransitionManager;

namespace {

// A numbered level (Level7) with two hint texts, or a bonus level, on the shared level canvas.
class HintPanelTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::Override("Localization/strings_en",
                                    R"({ "hint7_0": "Look up.", "hint7_1": "Drag the rock.", "hint_locked": "Open",
                                         "hint_Bonus3_0": "One.", "hint_Bonus3_1": "Two.", "hint_Bonus3_2": "Three." })");
        RegisterEmptyScenes({"NextLevelWin"});
    }
    void LoadLevel(const std::string& scene, const std::string& levelType = "ScriptedLevel") {
        STM::setCurrentLevelName(scene);
        ASSERT_TRUE(LoadText(scene, test::LevelSceneWithCanvas(levelType)));
    }
    static void SetCoins(int coins) { DataManager::playerData().SetCoins(coins); }
    static int Coins() { return DataManager::playerData().Coins(); }
    static void Sale(const char* key, double days) {
        PreferenceHelpers::SetDateTime(key, engine::DateTime::Now().AddDays(days));
    }
    void OpenPanel() { test::Tap(Find("CanvasUI/BottomButtons/HintButton")); }
    engine::GameObject* Slot(int i, const char* part) {
        return engine::GameObject::Find("CanvasUI/HintPanel/Window/Slot" + std::to_string(i) + "/" + part);
    }
    void TapLocked(int i) { test::Tap(Slot(i, "Locked")); }
};

TEST_F(HintPanelTest, TheDeepestRunningSaleSetsThePrice) {
    struct Case {
        std::vector<std::pair<const char*, double>> sales;
        int cost;
    } cases[] = {
        {{}, 25},
        {{{"hint_sale50_until", 1}, {"hint_sale10_until", 1}}, 12},
        {{{"hint_sale25_until", 1}}, 18},
        {{{"hint_sale20_until", 1}, {"hint_sale10_until", 1}}, 20},
        {{{"hint_sale10_until", 1}}, 22},
        {{{"hint_sale50_until", -1}, {"hint_sale10_until", 1}}, 22},  // the 50 % sale is over
    };
    for (const auto& c : cases) {
        for (auto key : {"hint_sale50_until", "hint_sale25_until", "hint_sale20_until", "hint_sale10_until"})
            engine::PlayerPrefs::DeleteKey(key);
        for (auto& [key, days] : c.sales) Sale(key, days);
        EXPECT_EQ(HintPanel::cost(), c.cost);
    }
}

TEST_F(HintPanelTest, NumberedLevelHintsAreSoldInOrderAtTheSalePriceWithThePanelPausingTheLevel) {
    LoadLevel("Level7");
    Sale("hint_sale50_until", 1);
    SetCoins(24);
    OpenPanel();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Two texts: two slots, the third hidden; only the first can be bought.
    EXPECT_TRUE(Slot(0, "Locked") && Slot(1, "Locked"));
    EXPECT_EQ(Slot(2, "Locked"), nullptr);
    EXPECT_EQ(Slot(2, "Box"), nullptr);
    EXPECT_EQ(Slot(1, "Locked/Price"), nullptr);

    TapLocked(1);  // not yet for sale
    EXPECT_EQ(Coins(), 24);
    TapLocked(0);
    EXPECT_EQ(Coins(), 12);
    EXPECT_TRUE(DataManager::playerData().GetHintOpen(7, 0));
    EXPECT_NE(Slot(0, "Box"), nullptr);
    EXPECT_NE(Slot(1, "Locked/Price"), nullptr);
    EXPECT_EQ(AnalyticsEvents("c_hint"), 1);

    TapLocked(1);  // exactly the price left
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(DataManager::playerData().GetHintOpen(7, 1));
    EXPECT_TRUE(HintPanel::AreAllHintsUnlocked());

    test::Tap(Find("CanvasUI/HintPanel/Window/CloseButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::GameObject::Find("CanvasUI/HintPanel"), nullptr);
}

TEST_F(HintPanelTest, TooFewCoinsOpenTheCoinShopButNothingIsSoldOnceAllAreOpen) {
    LoadLevel("Level7");
    SetCoins(10);
    OpenPanel();
    TapLocked(0);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(DataManager::playerData().GetHintOpen(7, 0));
    ASSERT_NE(engine::GameObject::Find("CanvasUI/InGameShopPanel"), nullptr);
    Seconds(0.3);  // the panel pops in
    test::Tap(Find("CanvasUI/InGameShopPanel/Window/CloseButton"));

    DataManager::playerData().SetHintOpen(7, 0, false);
    DataManager::playerData().SetHintOpen(7, 1, false);
    HintPanel::cur()->UnlockNextHint();
    EXPECT_EQ(engine::GameObject::Find("CanvasUI/InGameShopPanel"), nullptr);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(HintPanelTest, ABonusLevelSellsOnlyTheTwoHintsItShows) {
    STM::isBonusLevel = true;
    LoadLevel("Bonus3");
    SetCoins(100);
    OpenPanel();
    EXPECT_EQ(Slot(2, "Locked"), nullptr);
    TapLocked(0);
    TapLocked(1);
    EXPECT_EQ(Coins(), 50);
    auto& flags = DataManager::playerData().flags;
    EXPECT_TRUE(flags.Contains("hint_Bonus3_0") && flags.Contains("hint_Bonus3_1"));
    EXPECT_TRUE(HintPanel::AreAllHintsUnlocked());
    // The third slot's hint is never shown, so it is never sold.
    HintPanel::cur()->UnlockNextHint();
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(flags.Contains("hint_Bonus3_2"));
    EXPECT_NE(Slot(1, "Box"), nullptr);
}

TEST_F(HintPanelTest, HintKeysFollowTheKindOfLevel) {
    struct Case {
        const char* scene;
        bool borrick, bonus, logic, tricky;
        const char* key1;
    } cases[] = {
        {"Level7", false, false, false, false, "hint7_1"},
        {"LevelTricky2", false, false, false, true, "hint_LevelTricky2_1"},
        {"Borrick_4", true, false, false, false, "hint_Borrick_4_1"},
        {"Alchemy1", true, false, false, false, ""},  // one slot only
        {"Bonus3", false, true, false, false, "hint_Bonus3_1"},
    };
    for (const auto& c : cases) {
        STM::setCurrentLevelName(c.scene);
        STM::isBorrickLevel = c.borrick;
        STM::isBonusLevel = c.bonus;
        STM::isLogicLevel = c.logic;
        STM::isTrickyLevel = c.tricky;
        EXPECT_EQ(LevelHints::Key(1), c.key1) << c.scene;
    }
    STM::isBorrickLevel = true;
    STM::setCurrentLevelName("Alchemy1");
    EXPECT_EQ(LevelHints::Key(0), "hint_Alchemy1");
}

}  // namespace
