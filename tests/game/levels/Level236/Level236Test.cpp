#include "game/levels/Level236/Level236.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level236Test : public test::OneLevelTest<Level236> {
protected:
    Level236Test() : OneLevelTest("Level236") {}
};

TEST_F(Level236Test, Level236IsWonByTheSetOnZizursFace) {
    auto* level = Start();
    const float leftScale = Obj("zizur/zizurLArm")->transform()->localScale().x;
    test::Tap(Obj("socketButton"));
    EXPECT_TRUE(level->vrOn());
    EXPECT_TRUE(Shown("tv/tvGlow"));
    EXPECT_TRUE(Shown("socketButton/socketIn"));
    DropOn(Obj("vrSet"), Obj("zizur/zizurFace"));
    EXPECT_TRUE(level->vrOnZizur());
    EXPECT_FALSE(Shown("vrSet"));
    EXPECT_TRUE(Shown("zizur/zizurFace/zizurVr1"));
    EXPECT_TRUE(Shown("liora/lioraHappyFace"));
    // Her left arm turns over at once.
    EXPECT_FLOAT_EQ(Obj("zizur/zizurLArm")->transform()->localScale().x, -leftScale);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Before the plug is in the set cannot be dragged, so it never reaches her face.
TEST_F(Level236Test, Level236sSetWaitsForThePlug) {
    auto* level = Start();
    auto* set = Obj("vrSet");
    const engine::Vector3 at = set->transform()->position();
    DropOn(set, Obj("zizur/zizurFace"));
    EXPECT_FALSE(level->vrOnZizur());
    EXPECT_EQ(set->transform()->position(), at);
}

// With the television already on, the solution goes straight to the set.
TEST_F(Level236Test, Level236sSolutionSkipsAPluggedSocket) {
    auto* level = Start();
    test::Tap(Obj("socketButton"));
    engine::Task<bool> help = level->GetHelp();
    Seconds(1.05);
    EXPECT_TRUE(level->vrOnZizur());
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 1));
    // Once she wears the set a help does nothing more.
    EXPECT_TRUE(HelpAnswers(*level, 0.1));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
