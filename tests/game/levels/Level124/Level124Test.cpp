#include "game/levels/Level124/Level124.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level124Test : public test::OneLevelTest<Level124> {
protected:
    Level124Test() : OneLevelTest("Level124") {}
};

// Quick presses: every strand still leaves its own piece; the fifth webs Loki's head and his
// spell strikes him. A sixth press shoots nothing.
TEST_F(Level124Test, Level124IsWonByFiveWebShots) {
    auto* level = Start();
    for (int i = 0; i < 4; ++i) test::Tap(Obj("spider"));
    Seconds(1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown("webpiece" + std::to_string(i))) << i;
    test::Tap(Obj("spider"));
    test::Tap(Obj("spider"));
    EXPECT_EQ(level->index, 4);
    Seconds(2);
    EXPECT_TRUE(Shown("lokiHead1") && Shown("loki1"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Begun after two shots, the help fires the other three.
TEST_F(Level124Test, Level124HelpFiresTheRemainingShots) {
    auto* level = Start();
    test::Tap(Obj("spider"));
    test::Tap(Obj("spider"));
    Seconds(1);
    Skip();
    ASSERT_TRUE(Until([&] { return level->index == 4; }, 5));
    EXPECT_TRUE(WinScreenWithin(6));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
