/*
 * Plays the level once to its win and once to its loss. On the winning path each step yields what
 * the next one needs: Liora squashes the spider, the dead spider scares the first man, and the
 * sword that then shows is taken to the second.
 */
#include "game/families/tricky/LevelTricky7.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky7Test : public test::LevelPlayTest {
protected:
    LevelTricky7* Start() { return Open<LevelTricky7>("LevelTricky7"); }
};

TEST_F(LevelTricky7Test, IsWonBySquashingTheSpiderScaringTheFirstManAndArmingAgainstTheSecond) {
    auto* level = Start();
    test::DragBy(Obj("liora"), {0, -500});
    EXPECT_FALSE(Get<DraggableItem>("Canvas/liora")->enabled());
    Seconds(1.9);
    EXPECT_TRUE(Shown("spiderDead"));
    EXPECT_FALSE(Shown("spider"));
    Seconds(0.2);
    // The lock on Liora is over by 1.9 + 0.2 = 2.1 s after the drag, once the dead spider has
    // appeared.
    EXPECT_TRUE(Get<DraggableItem>("Canvas/liora")->enabled());
    test::DragTo(Obj("spiderDead"), Obj("man1"));
    Frames(2);
    EXPECT_TRUE(Shown("man1Scared"));
    EXPECT_TRUE(Shown("sword"));
    test::DragTo(Obj("sword"), Obj("man2"));
    Frames(2);
    EXPECT_TRUE(Shown("man2Dead"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(LevelTricky7Test, IsLostByLiorasHeadTouchingAMan) {
    auto* level = Start();
    test::DragTo(Obj("liora"), Obj("man1"));
    Frames(2);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Get<DraggableItem>("Canvas/liora")->enabled());
    // The man keeps his first picture: a touch by Liora's head does not scare him.
    EXPECT_TRUE(Shown("man1"));
    EXPECT_TRUE(LoseScreenWithin(5));
}

}  // namespace
