#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level203/Level203.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level203Test : public test::OneLevelTest<Level203> {
protected:
    Level203Test() : OneLevelTest("Level203") {}
    bool Filled(const std::string& hole) { return !Obj(hole)->GetComponent<TriggerEmitter>()->enabled(); }
    bool Draggable(const std::string& who) { return Obj(who)->GetComponent<DraggableItem>()->enabled(); }
};

// Two seated pull their levers; the third hole refuses Vesna until the handle is on its lever,
// then takes her when she comes again: faces change, all three drop and the level is won.
TEST_F(Level203Test, Level203IsWonBySeatingAllThreeAfterFittingTheHandle) {
    auto* level = Start();
    test::DragTo(Obj("liora"), Obj("hole0"));
    test::DragTo(Obj("kenzo"), Obj("hole1"));
    EXPECT_TRUE(Filled("hole0"));
    EXPECT_TRUE(Filled("hole1"));
    EXPECT_TRUE(Shown("lever0Pulled"));
    EXPECT_TRUE(Shown("lever1Pulled"));
    EXPECT_FALSE(Shown("hole0/seat0/liora/lioraFaceScared")) << "two holes change no face";
    test::DragTo(Obj("vesna"), Obj("hole2"));
    EXPECT_FALSE(Filled("hole2"));
    EXPECT_TRUE(Draggable("vesna"));
    test::DragBy(Obj("vesna"), {0, -400});
    test::DragTo(Obj("handle"), Obj("socket"));
    EXPECT_TRUE(Shown("lever2"));
    EXPECT_FALSE(Shown("handle"));
    test::DragTo(Obj("vesna"), Obj("hole2"));
    EXPECT_TRUE(Filled("hole2"));
    EXPECT_TRUE(Shown("lever2Pulled"));
    EXPECT_TRUE(Shown("hole2/seat2/vesna/vesnaFaceScared"));
    EXPECT_TRUE(Shown("hole0/seat0/liora/lioraFaceScared"));
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 1));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The loose handle is never seated: dropped into hole 0 or 1 it fills nothing and pulls no
// lever, so all three holes stay open for the characters.
TEST_F(Level203Test, Level203HolesIgnoreTheLooseHandle) {
    auto* level = Start();
    for (const char* hole : {"hole0", "hole1"}) {
        DropOn(Obj("handle"), Obj(hole));
        EXPECT_FALSE(Filled(hole)) << hole;
        EXPECT_TRUE(Draggable("handle")) << hole;
    }
    EXPECT_FALSE(Shown("lever0Pulled"));
    EXPECT_FALSE(Shown("lever1Pulled"));
    EXPECT_FALSE(level->IsEnding());
}

// With one character already seated the help plays all its steps and wins.
TEST_F(Level203Test, Level203HelpFinishesAfterTheFirstSeat) {
    auto* level = Start();
    test::DragTo(Obj("liora"), Obj("hole0"));
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 6));
    EXPECT_TRUE(Filled("hole2"));
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
