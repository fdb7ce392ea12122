#include "game/levels/Level6/Level6_nonInv.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level6_nonInvTest : public test::LevelPlayTest {
protected:
    Level6_nonInv* Start() {
        level_ = Open<Level6_nonInv>("Level6_nonInv");
        return level_;
    }
    void TapTimes(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) test::Tap(Obj(path));
    }
    std::string Lamp() const { return level_->light->sprite.name; }
    engine::Vector3 BoxAt() const { return level_->boxDragger->transform()->position(); }
    Level6_nonInv* level_ = nullptr;
};

TEST_F(Level6_nonInvTest, Level6_nonInvIsWonByMovingTheBoxSettingThePanelsAndPluggingTheHandleIn) {
    auto* level = Start();
    test::Tap(Obj("btn1"));  // before the opening has ended: nothing
    EXPECT_EQ(level->img1Ind, 0);
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));

    test::DragTo(Obj("box"), engine::Vector2(150, 250));
    EXPECT_TRUE(level->boxIsMoved());
    EXPECT_EQ(Obj("box")->transform()->parent(), Find("Canvas")->transform());  // back from the drag layer

    test::DragTo(Obj("handle"), Obj("handleSnapped"));
    EXPECT_TRUE(level->isPlugged());
    EXPECT_FALSE(Shown("handle"));
    EXPECT_FALSE(level->IsOver());  // the lamp is still dark

    TapTimes("btn1", 2);
    TapTimes("btn2", 2);
    EXPECT_EQ(level->img1->sprite.name, "blue");
    EXPECT_EQ(level->img2->sprite.name, "forestgreen");
    EXPECT_EQ(Lamp(), "yellow");
    EXPECT_TRUE(level->IsOver());
    EXPECT_FLOAT_EQ(Obj("handleSnapped")->transform()->localScale().y, -1);

    test::Tap(Obj("btn1"));  // after the end: nothing
    EXPECT_EQ(level->img1Ind, 2);
    ASSERT_TRUE(Until([&] { return Shown("door2"); }, 2));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

TEST_F(Level6_nonInvTest, Level6_nonInvIsWonByTheSkipFromTheOpening) {
    Start();
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(WinScreenWithin(25));
    EXPECT_FALSE(SkipForcedTheWin());
}

// Moves made during the opening are not noticed: the box leaving the handle, the handle
// dropped onto its socket. The help moves the box again and plugs in the handle that already
// lies there, then, with panel 2 already right, ends the level and answers true.
TEST_F(Level6_nonInvTest, Level6_nonInvsHelpFinishesWhatTheOpeningDidNotNoticeAndAnswersTrue) {
    auto* level = Start();
    test::DragTo(Obj("box"), engine::Vector2(150, 250));
    test::DragTo(Obj("handle"), Obj("handleSnapped"));
    ASSERT_FALSE(level->isOpeningOver());
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    Seconds(0.5);
    EXPECT_FALSE(level->boxIsMoved());
    EXPECT_FALSE(level->isPlugged());
    TapTimes("btn2", 2);
    EXPECT_EQ(Lamp(), "darkgray");

    const engine::Vector3 box = BoxAt();
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 10));
    EXPECT_TRUE(help.Result());
    EXPECT_EQ(BoxAt(), engine::Vector3(box.x * 0.5f, box.y * 0.75f, box.z));
    EXPECT_TRUE(level->isPlugged());
    EXPECT_EQ(level->img1Ind, 2);
    EXPECT_TRUE(level->IsOver());

    engine::Task<bool> again = level->GetHelp();
    Frames(2);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
