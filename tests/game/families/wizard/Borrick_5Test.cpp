#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/families/wizard/BorrickPlay.h"
#include "game/families/wizard/Borrick_5.h"

using namespace game;

namespace {

class Borrick_5Test : public test::BorrickPlayTest {
protected:
    Borrick_5* Start() { return level_ = OpenStory<Borrick_5>("Borrick_5"); }
    // The arm aside and the blue potion brought to its place.
    void FindTheBluePotion() {
        test::Tap(Obj("borrickArm"));
        ASSERT_FALSE(level_->isArmToLeft);
        test::Tap(Thing("Blue"));
        ASSERT_TRUE(Until([&] { return level_->bluePotionInPlace; }, 2));
    }
    // Dragged onto the bottle; waits until the ingredient is back and can be picked up again.
    void PourIn(const char* ingredient) {
        test::DragTo(Thing(ingredient), Obj("emptyBottle"));
        Seconds(2.6);
    }
    float Fill() { return level_->purpleLiquid->fillAmount(); }
    Borrick_5* level_ = nullptr;
};

TEST_F(Borrick_5Test, IsWonByPouringBlackYellowBlueAndBlackAgain) {
    auto* level = Start();
    FindTheBluePotion();
    EXPECT_TRUE(Shown("borrickArm/armToRight"));
    EXPECT_FALSE(Shown("borrickArm/armToLeft"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("slide_whistle"), 1);
    for (const char* ingredient : {"Black", "Yellow", "Blue", "Black"}) PourIn(ingredient);
    EXPECT_EQ(level->flags, (std::vector<std::string>{"Black", "Yellow", "Blue", "Black"}));
    EXPECT_NEAR(Fill(), 1, 1e-3) << "each pour adds a quarter";
    EXPECT_NEAR(level->pirpleSmoke->color().a, 1, 1e-3);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The water counts as a pour: any four pours with it explode, and the level starts again.
TEST_F(Borrick_5Test, AWrongFourthPourExplodesAndRestartsTheLevel) {
    auto* level = Start();
    FindTheBluePotion();
    for (const char* ingredient : {"Jug", "Black", "Yellow"}) PourIn(ingredient);
    EXPECT_FALSE(level->over);
    test::DragTo(Thing("Blue"), Obj("emptyBottle"));
    Seconds(1.6);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("burnedFace") && Shown("burns"));
    EXPECT_FALSE(Shown("normalFace"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("boom"), 1);
    Seconds(0.5);
    EXPECT_FALSE(Shown("explosion"));
    EXPECT_TRUE(RestartsWithoutTheLoseScreen("Borrick_5", 8));
    EXPECT_TRUE(Shown("normalFace"));
}

// Only a dragged ingredient pours; the blue potion waits behind the arm until it is found.
TEST_F(Borrick_5Test, AnIngredientPushedOntoTheBottleIsNotPouredAndTheBluePotionNeedsTheArmAside) {
    auto* level = Start();
    engine::DOMove(Thing("Yellow")->transform(), Obj("emptyBottle")->transform()->position(), 0.3f);
    Seconds(1);
    EXPECT_TRUE(level->flags.empty());
    EXPECT_FALSE(level->bottleAnimating);
    EXPECT_FALSE(level->bluePotionButton->enabled());
    test::Tap(Obj("borrickArm"));
    EXPECT_TRUE(level->bluePotionButton->enabled());
    test::Tap(Obj("borrickArm"));
    EXPECT_TRUE(level->isArmToLeft && Shown("borrickArm/armToLeft"));
    EXPECT_FALSE(level->bluePotionButton->enabled());
    test::DragTo(Thing("Blue"), Obj("emptyBottle"));  // the press lands on the arm
    Seconds(2.6);
    EXPECT_TRUE(level->flags.empty());
    EXPECT_FALSE(level->isBluePotionFound);
}

TEST_F(Borrick_5Test, IsWonByTheSkipFromAFreshScene) {
    Start();
    Skip();
    EXPECT_TRUE(WinScreenWithin(25));
    EXPECT_FALSE(SkipForcedTheWin());
    ExpectCleanLog();
}

// The help empties the list of pours and plays the whole recipe.
TEST_F(Borrick_5Test, IsWonByTheSkipAfterThreeWrongPours) {
    auto* level = Start();
    for (int i = 0; i < 3; ++i) PourIn("Jug");
    ASSERT_EQ(level->flags.size(), 3u);
    Skip();
    ASSERT_TRUE(Until([&] { return level->over; }, 25));
    EXPECT_EQ(level->flags, (std::vector<std::string>{"Black", "Yellow", "Blue", "Black"}));
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
