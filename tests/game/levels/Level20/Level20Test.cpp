#include "game/levels/Level20/Level20.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The rooms' strip: anchored x 0 shows the middle room, 1000 the left one.
constexpr float kMiddleRoomX = 0, kLeftRoomX = 1000;

class Level20Test : public test::LevelPlayTest {
protected:
    Level20* Start() {
        level_ = Open<Level20>("Level20");
        return level_;
    }
    engine::GameObject* ScrewItem() { return level_->screwDraggable->gameObject(); }
    float BgX() { return Obj("bg")->rectTransform()->anchoredPosition().x; }
    engine::Vector2 GuyAt() { return Obj("bg/guy")->rectTransform()->anchoredPosition(); }
    bool Help(double seconds = 15) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level20* level_ = nullptr;
};

TEST_F(Level20Test, Level20IsWonByFleeingDroppingTheRockAndSwipingTheBarrel) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    EXPECT_TRUE(level->isChasing());
    const float startX = GuyAt().x;
    Seconds(0.5);
    EXPECT_NEAR(GuyAt().x, startX - 75, 4);  // 150 units a second

    test::Tap(Obj("arrowLeft"));
    EXPECT_EQ(level->currentRoom, 1);
    EXPECT_FALSE(level->isChasing());
    EXPECT_FALSE(Shown("arrowLeft"));
    Seconds(1.1);
    EXPECT_FLOAT_EQ(BgX(), kMiddleRoomX);
    EXPECT_EQ(GuyAt(), Obj("bg/guyPos2")->rectTransform()->anchoredPosition());

    test::Tap(Obj("bg/screwDriver"));
    EXPECT_TRUE(level->tookScrewDriver());
    EXPECT_TRUE(ScrewItem()->activeInHierarchy());
    // Liora heeds only the man's touch; the screw only its own zone.
    test::DragTo(ScrewItem(), Obj("liora"));
    test::DragTo(ScrewItem(), Obj("bg/guy"));
    EXPECT_FALSE(level->IsOver());
    EXPECT_FALSE(level->usedScrewDriver());
    test::DragTo(ScrewItem(), Obj("bg/trig"));
    EXPECT_TRUE(level->usedScrewDriver());
    EXPECT_TRUE(Shown("bg/screwDriverAnim"));
    Seconds(1.9);
    EXPECT_TRUE(Shown("bg/guy/guyFacePain"));
    EXPECT_TRUE(Shown("bg/guy/dizzy"));
    EXPECT_FALSE(Shown("bg/screwRight"));
    EXPECT_FALSE(Shown("arrowLeft"));  // not before the rock has bounced off
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 1.5));
    EXPECT_EQ(Obj("bg/rock")->rectTransform()->anchoredPosition(),
              Obj("bg/rockTarget2")->rectTransform()->anchoredPosition());

    test::Tap(Obj("arrowLeft"));
    EXPECT_EQ(level->currentRoom, 2);
    EXPECT_FALSE(Shown("bg/guy/dizzy"));
    Seconds(1.1);
    EXPECT_FLOAT_EQ(BgX(), kLeftRoomX);
    EXPECT_EQ(Obj("liora")->rectTransform()->anchoredPosition(), Obj("lioraPos3")->rectTransform()->anchoredPosition());
    test::Swipe(Obj("bg/barrel"), engine::Vector2(300, 0));
    EXPECT_TRUE(level->swipedBarrel());
    ASSERT_TRUE(Until([&] { return Shown("bg/door2"); }, 3));
    EXPECT_TRUE(Shown("bg/guy/guyFaceScared"));
    EXPECT_EQ(GuyAt(), Obj("bg/guyPos3")->rectTransform()->anchoredPosition());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

// Waiting in the start room lets the man reach Liora; the arrow still moves her on, but the
// loss comes anyway and the help has nothing to play.
TEST_F(Level20Test, Level20IsLostWhenTheManReachesLiora) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 5));
    EXPECT_FALSE(level->isChasing());
    EXPECT_FALSE(Shown("text1"));
    const engine::Vector2 caughtAt = GuyAt();
    Seconds(0.3);
    EXPECT_EQ(GuyAt(), caughtAt);
    test::Tap(Obj("arrowLeft"));
    EXPECT_EQ(level->currentRoom, 1);
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(LoseScreenWithin(6));
}

TEST_F(Level20Test, Level20IsWonByTheSkip) {
    auto* level = Start();
    Skip();
    EXPECT_TRUE(Until([&] { return level->wentToMidRoom(); }, 3));
    EXPECT_TRUE(WinScreenWithin(30));
    EXPECT_FALSE(SkipForcedTheWin());
}

// A help that flees during the opening must leave the man standing: the chase that the end
// of the opening starts belongs to the start room only.
TEST_F(Level20Test, Level20sHelpDuringTheOpeningKeepsTheManFromChasing) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->wentToMidRoom());
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    EXPECT_FALSE(level->isChasing());
    const engine::Vector2 at = GuyAt();
    Seconds(4);
    EXPECT_EQ(GuyAt(), at);
    EXPECT_FALSE(level->IsOver());
}

TEST_F(Level20Test, Level20sHelpAfterTheFlightPlaysTakeScrewAndBarrelThenAnswersFalse) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    test::Tap(Obj("arrowLeft"));
    Seconds(1.1);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(ScrewItem()->activeInHierarchy());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->usedScrewDriver());
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_TRUE(Help());
    EXPECT_EQ(level->currentRoom, 2);
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_TRUE(Shown("bg/door2"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(6));
}

// While the player's screw is still at work the help already takes Liora on to the left room;
// the arrow of the middle room must not come back there.
TEST_F(Level20Test, Level20sArrowStaysHiddenWhenTheHelpLeftTheMiddleRoomDuringTheRockFall) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    test::Tap(Obj("arrowLeft"));
    Seconds(1.1);
    test::Tap(Obj("bg/screwDriver"));
    test::DragTo(ScrewItem(), Obj("bg/trig"));
    ASSERT_TRUE(level->usedScrewDriver());
    EXPECT_TRUE(Help());
    EXPECT_EQ(level->currentRoom, 2);
    Seconds(2);
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_TRUE(WinScreenWithin(6));
}

}  // namespace
