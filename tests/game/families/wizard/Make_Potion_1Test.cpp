#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/families/wizard/Make_Potion_1.h"
#include "WizardPlay.h"

using namespace game;

namespace {

// Four ingredients stand in a row above the bottle (yellow, blue, black, herb from left to
// right) and the cork above them, so that each straight drag meets only its target.
class Make_Potion_1Test : public test::WizardPlayTest {
protected:
    Make_Potion_1* Start() {
        auto* level = OpenPuzzle<Make_Potion_1>("Make_Potion_1");
        bottle = Obj("bottle");
        return level;
    }
    void Take(const std::string& item) {
        test::DragTo(bottle, Obj(item));
        Frames(2);
    }
    static bool Liquid(const std::string& name) { return Shown("bottle/" + name); }
    engine::Vector2 At(const std::string& item) { return Obj(item)->GetComponent<engine::RectTransform>()->anchoredPosition(); }
    engine::GameObject* bottle = nullptr;
};

TEST_F(Make_Potion_1Test, IsWonByTakingThreeIngredientsThenTheCork) {
    auto* level = Start();
    Take("yellow");
    EXPECT_TRUE(Liquid("yellowLiq"));
    EXPECT_FALSE(Shown("yellow"));
    Take("blue");
    EXPECT_TRUE(Liquid("greenLiq"));
    EXPECT_FALSE(Liquid("yellowLiq") || Liquid("blueLiq"));
    Take("black");
    EXPECT_TRUE(Liquid("blackLiq"));
    EXPECT_EQ(level->count, 3);
    EXPECT_FALSE(level->IsEnding());
    Take("cork");
    EXPECT_TRUE(Liquid("corkIn"));
    EXPECT_TRUE(level->over);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Blue first, then yellow, turns green in place of blue; which three ingredients does not matter.
TEST_F(Make_Potion_1Test, BlueThenYellowMakeGreenInPlaceOfBlue) {
    auto* level = Start();
    Take("blue");
    EXPECT_TRUE(Liquid("blueLiq"));
    Take("yellow");
    EXPECT_TRUE(Liquid("greenLiq"));
    EXPECT_FALSE(Liquid("blueLiq") || Liquid("yellowLiq"));
    Take("black");
    EXPECT_EQ(level->count, 3);
    Take("cork");
    EXPECT_TRUE(WinScreenWithin(5));
}

// The cork at any count but three loses, and the bottle can no longer be dragged.
TEST_F(Make_Potion_1Test, TheCorkTooEarlyOrTooLateLosesAndTheLevelStartsAgain) {
    for (const std::vector<std::string>& before : {std::vector<std::string>{}, {"yellow", "blue"}, {"yellow", "blue", "black", "herb"}}) {
        SCOPED_TRACE(before.size());
        auto* level = Start();
        for (const std::string& item : before) Take(item);
        if (before.size() == 4) { EXPECT_TRUE(Liquid("greenLiq") && Liquid("blackLiq")); }  // the herb changed no colour
        ASSERT_EQ(level->count, static_cast<int>(before.size()));
        Take("cork");
        EXPECT_TRUE(level->HasLost());
        EXPECT_EQ(level->count, 0);
        EXPECT_FALSE(Liquid("corkIn"));
        EXPECT_FALSE(bottle->GetComponent<DraggableItem>()->enabled());
        engine::Vector2 was = At("bottle");
        test::DragBy(bottle, {0, 300});
        EXPECT_EQ(At("bottle"), was);  // neither dragged nor scrolling
        EXPECT_TRUE(RestartsWithoutTheLoseScreen("Make_Potion_1", 5));
    }
}

// Everything scrolls down and comes back in from the top at the same x; the held bottle stays.
TEST_F(Make_Potion_1Test, ItemsScrollAndWrapAroundWhileTheHeldBottleStays) {
    Start();
    engine::Vector2 yellow = At("yellow");
    engine::Vector2 bottleAt = At("bottle");
    engine::PointerHandle finger = test::Press(bottle);
    Seconds(0.5);
    EXPECT_NEAR(At("yellow").y, yellow.y - 100, 5);
    EXPECT_NEAR(At("bottle").y, bottleAt.y, 1);
    test::Release(finger);
    Seconds(0.5);
    EXPECT_NEAR(At("bottle").y, bottleAt.y - 100, 5);
    // Yellow (160 high) leaves below -1040 after 6.2 s and comes back 2080 higher.
    Seconds(5.0);
    EXPECT_LT(At("yellow").y, -900);
    Seconds(0.5);
    EXPECT_GT(At("yellow").y, 900);
    EXPECT_EQ(At("yellow").x, yellow.x);
}

TEST_F(Make_Potion_1Test, IsWonByTheSkipAtOnce) {
    Start();
    Take("yellow");
    Skip();
    EXPECT_TRUE(WinScreenWithin(0.5));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
