#include "game/levels/Level34/Level34.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level34Test : public test::LevelPlayTest {
protected:
    Level34* Start() {
        level_ = Open<Level34>("Level34");
        EXPECT_TRUE(Until([&] { return !level_->text1->isPlaying() && Frames1(); }, 5));
        return level_;
    }
    bool Frames1() {
        Frames(1);
        return true;
    }
    bool MouthOpen() { return level_->trig->enabled(); }
    bool Help(double seconds = 4) { return HelpAnswers(*level_, seconds); }
    Level34* level_ = nullptr;
};

TEST_F(Level34Test, Level34IsWonByAStoneInTheOpenMouthAndThePotion) {
    auto* level = Start();
    test::DragTo(level->potD->gameObject(), Obj("potTrig"));  // before the stone: nothing
    EXPECT_FALSE(Shown("potAnim"));
    test::Tap(Obj("stone"));
    ASSERT_TRUE(level->stoneD->gameObject()->activeInHierarchy());
    ASSERT_FALSE(MouthOpen());
    test::DragTo(level->stoneD->gameObject(), Obj("trig"));  // the mouth is shut
    EXPECT_FALSE(Shown("stoneSnapped"));
    Seconds(0.5);

    ASSERT_TRUE(Until([&] { return MouthOpen(); }, 7));
    EXPECT_TRUE(Shown("frogOpen"));
    test::DragTo(level->stoneD->gameObject(), Obj("trig"));
    EXPECT_TRUE(Shown("stoneSnapped"));
    EXPECT_TRUE(Shown("frogEyesOpen"));
    EXPECT_FALSE(level->stoneD->gameObject()->activeSelf());
    EXPECT_TRUE(level->potTrig->enabled());

    test::DragTo(level->potD->gameObject(), Obj("potTrig"));
    EXPECT_TRUE(Shown("potAnim"));
    Seconds(1.6);
    EXPECT_GT(Obj("gem")->transform()->localScale().x, 0);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The mouth opens 5.5 s after each cycle starts and stays open 3 s; the cycles go on until the
// stone sticks.
TEST_F(Level34Test, Level34sMouthIsOpenForThreeSecondsOfEachCycle) {
    Start();
    EXPECT_FALSE(MouthOpen());
    Seconds(5.3);
    EXPECT_FALSE(MouthOpen());
    Seconds(0.3);
    EXPECT_TRUE(MouthOpen());
    Seconds(2.8);
    EXPECT_TRUE(MouthOpen());
    Seconds(0.3);
    EXPECT_FALSE(MouthOpen());
    EXPECT_TRUE(Shown("frogNormal"));  // the next cycle shuts it at once
    EXPECT_FALSE(level_->isFirst);
    Seconds(5.6);
    EXPECT_TRUE(MouthOpen());
}

// Stone, stone into the mouth (also while it is shut), potion; then false.
TEST_F(Level34Test, Level34sHelpPlaysThreeStepsThenAnswersFalse) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Shown("stone"));
    ASSERT_FALSE(MouthOpen());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Shown("stoneSnapped"));
    EXPECT_TRUE(Shown("frogOpen"));
    EXPECT_EQ(Obj("fly")->rectTransform()->anchoredPosition(), Obj("flyTarget")->rectTransform()->anchoredPosition());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    // The cycle ends its open-mouth wait and stops with the mouth open.
    Seconds(2.2);
    EXPECT_FALSE(level->trig->enabled());
    EXPECT_TRUE(Shown("frogOpen"));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
