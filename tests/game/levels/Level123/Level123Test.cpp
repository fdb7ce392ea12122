#include "game/levels/Level123/Level123.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level123Test : public test::OneLevelTest<Level123> {
protected:
    Level123Test() : OneLevelTest("Level123") {}
};

// The empty balloon to Vesna, who blows it up; the blown-up one to Liora wins. Each balloon
// taken to the wrong face goes back.
TEST_F(Level123Test, Level123IsWonByTakingTheBalloonToVesnaThenToLiora) {
    auto* level = Start();
    test::DragTo(Obj("balloon"), Obj("lioraFace"));
    Seconds(1.2);
    EXPECT_TRUE(Shown("balloon"));
    EXPECT_FALSE(Shown("balloon2"));
    test::DragTo(Obj("balloon"), Obj("vesnaFace"));
    test::DragBy(Obj("balloon"), {0, -400});  // taken to Vesna, it no longer drags
    EXPECT_EQ(Obj("balloon")->transform()->position(), Obj("vesnaFace")->transform()->position());
    Seconds(1.1);
    ASSERT_TRUE(Shown("balloon2"));
    EXPECT_FALSE(Shown("balloon"));
    test::DragTo(Obj("balloon2"), Obj("lioraFace"));
    EXPECT_FALSE(level->IsEnding());
    Seconds(1.1);
    EXPECT_TRUE(Shown("balloon3") && Shown("vesnaFace1") && Shown("lioraFace1"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
