#include "engine/audio/AudioLog.h"
#include "game/levels/Level190/Level190.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level190Test : public test::OneLevelTest<Level190> {
protected:
    Level190Test() : OneLevelTest("Level190") {}
    void SlideRight() {
        test::Tap(Obj("arrowRight"));
        Seconds(1.1);
    }
    // By hand on the right screen: the key taken and dropped on the safe.
    void OpenTheSafe() {
        SlideRight();
        test::Tap(Obj("bg/key"));
        DropOn(Obj("InventoryBar/Slot0/keyD"), Obj("bg/safe"));
    }
};

// Key into the bar, onto the safe; the DVD from the safe into the bar, back left onto the
// television: the kids, running until then, sit down before it and Dracula's face changes.
TEST_F(Level190Test, Level190IsWonByPlayingTheDvdOnTheTelevision) {
    auto* level = Start();
    EXPECT_EQ(engine::AudioLog::CountPlayed("minionsNo"), 1);
    EXPECT_FALSE(Shown("arrowLeft"));
    test::Tap(Obj("arrowRight"));
    EXPECT_TRUE(level->isOnRight());
    EXPECT_FALSE(Shown("arrowLeft")) << "shown when the slide has ended";
    Seconds(1.1);
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_FALSE(Shown("arrowRight"));
    test::Tap(Obj("bg/key"));
    EXPECT_FALSE(Shown("bg/key"));
    EXPECT_TRUE(Shown("InventoryBar/Slot0/keyD"));
    DropOn(Obj("InventoryBar/Slot0/keyD"), Obj("bg/safe"));
    EXPECT_TRUE(Shown("bg/safeOpen"));
    EXPECT_FALSE(Shown("InventoryBar/Slot0/keyD"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("kasaAcilma"), 1);
    test::Tap(Obj("bg/safeOpen/dvd"));
    test::Tap(Obj("arrowLeft"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("arrowRight"));
    const engine::Vector3 running = Obj("bg/kid0")->transform()->localPosition();
    Seconds(0.5);
    EXPECT_NE(Obj("bg/kid0")->transform()->localPosition(), running);
    DropOn(Obj("InventoryBar/Slot0/dvdD"), Obj("bg/tv"));
    EXPECT_TRUE(Shown("bg/tv/tvGame"));
    Seconds(1.6);
    EXPECT_LT((Obj("bg/kid0")->transform()->localPosition() - Obj("bg/seat0")->transform()->localPosition()).magnitude(),
              1.0f);
    EXPECT_TRUE(Shown("bg/dracula/draculaFace1"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// With the key taken and the safe open, the help starts with the DVD, without a slide; once
// the game is on the television it has nothing left and answers at once.
TEST_F(Level190Test, Level190HelpSkipsTheStepsAlreadyDone) {
    auto* level = Start();
    OpenTheSafe();
    ASSERT_TRUE(Shown("bg/safeOpen"));
    engine::Task<bool> help = level->GetHelp();
    EXPECT_FALSE(Shown("bg/safeOpen/dvd")) << "taken at once";
    EXPECT_FALSE(Shown("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("bg/tv/tvGame"); }, 4));
    engine::Task<bool> again = level->GetHelp();
    EXPECT_TRUE(again.IsCompleted() && again.Result());
    EXPECT_TRUE(WinScreenWithin(6));
}

// The side is known from the start of a slide: help asked during one does not slide again.
TEST_F(Level190Test, Level190HelpSlidesOnlyWhenNeeded) {
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    engine::Task<bool> help = level->GetHelp();
    EXPECT_FALSE(Shown("bg/key")) << "taken at once";
    EXPECT_TRUE(WinScreenWithin(10));
}

}  // namespace
