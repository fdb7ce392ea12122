#include "engine/audio/AudioLog.h"
#include "engine/core/RectTransform.h"
#include "game/levels/Level248/Level248.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level248Test : public test::OneLevelTest<Level248> {
protected:
    Level248Test() : OneLevelTest("Level248") {}
    void Press(const char* arrow) {
        test::Tap(Obj(arrow));
        Seconds(1.1);
    }
    bool InBar(const char* item) {
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject::Find("Canvas/InventoryBar/Slot" + std::to_string(i) + "/" + item)) return true;
        return false;
    }
    void TakeTheSpearToTheFishFirst() {
        Press("arrowRight");
        Press("arrowRight");
        test::Tap(Obj("bg/woodLying"));
        Frames(2);
        DropOn(Find("Canvas/InventoryBar/Slot0/woodPiece"), Obj("bg/stone"));
        Seconds(1.5);
        Press("arrowLeft");
        Press("arrowLeft");
    }
};

// Each arrow hides itself at its end of the strip and shows the other once its slide is done.
TEST_F(Level248Test, Level248sArrowsSlideTheStripScreenByScreen) {
    auto* level = Start();
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_FALSE(Shown("arrowLeft"));
    test::Tap(Obj("arrowRight"));
    Seconds(0.5);
    EXPECT_FALSE(Shown("arrowLeft"));
    Seconds(0.6);
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_FLOAT_EQ(level->bg->anchoredPosition().x, -1080);
    Press("arrowRight");
    EXPECT_FALSE(Shown("arrowRight"));
    EXPECT_FLOAT_EQ(level->bg->anchoredPosition().x, -2160);
    Press("arrowLeft");
    Press("arrowLeft");
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_FLOAT_EQ(level->bg->anchoredPosition().x, 0);
}

TEST_F(Level248Test, Level248IsWonByTheSpearWithBothFishOnTheFire) {
    Start();
    Press("arrowRight");
    Press("arrowRight");
    test::Tap(Obj("bg/woodLying"));
    Frames(2);
    EXPECT_FALSE(Shown("bg/woodLying"));
    ASSERT_TRUE(InBar("woodPiece"));
    DropOn(Find("Canvas/InventoryBar/Slot0/woodPiece"), Obj("bg/stone"));
    EXPECT_TRUE(Shown("bg/sharpeningWood"));
    EXPECT_FALSE(InBar("woodPiece"));
    // 1000 ms, then the 0.3 s hop (the wood reached the stone some frames before the drop).
    Seconds(0.9);
    EXPECT_FALSE(InBar("spear"));
    Seconds(0.4);
    ASSERT_TRUE(InBar("spear"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("sharpen"), 1);
    Press("arrowLeft");
    Press("arrowLeft");
    DropOn(Find("Canvas/InventoryBar/Slot0/spear"), Obj("bg/fish1"));
    Seconds(0.4);
    EXPECT_FALSE(Shown("bg/fish1"));
    ASSERT_TRUE(InBar("spearOneFish"));
    DropOn(Find("Canvas/InventoryBar/Slot0/spearOneFish"), Obj("bg/fish2"));
    Seconds(0.4);
    EXPECT_FALSE(Shown("bg/fish2"));
    ASSERT_TRUE(InBar("spearTwoFish"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("splash"), 2);
    Press("arrowRight");
    DropOn(Find("Canvas/InventoryBar/Slot0/spearTwoFish"), Obj("bg/campFire"));
    EXPECT_TRUE(Shown("bg/fishOnFire"));
    EXPECT_TRUE(Shown("bg/happyPeople"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Only the spear with both fish roasts: the one with a single fish at the fire does nothing.
TEST_F(Level248Test, Level248sFireTakesOnlyTheSpearWithBothFish) {
    Start();
    TakeTheSpearToTheFishFirst();
    DropOn(Find("Canvas/InventoryBar/Slot0/spear"), Obj("bg/fish1"));
    Seconds(0.4);
    Press("arrowRight");
    DropOn(Find("Canvas/InventoryBar/Slot0/spearOneFish"), Obj("bg/campFire"));
    Seconds(0.6);
    EXPECT_FALSE(Shown("bg/fishOnFire"));
    EXPECT_TRUE(InBar("spearOneFish"));
}

// With the wood already sharpened the help taps no wood (there is none left to take) and still
// roasts the fish.
TEST_F(Level248Test, Level248sHelpTakesOnlyWoodStillLyingThere) {
    auto* level = Start();
    TakeTheSpearToTheFishFirst();
    ASSERT_TRUE(InBar("spear"));
    EXPECT_TRUE(HelpAnswers(*level, 14));
    EXPECT_FALSE(InBar("woodPiece"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
