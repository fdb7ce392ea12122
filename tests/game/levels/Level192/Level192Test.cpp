#include "game/levels/Level192/Level192.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level192Test : public test::OneLevelTest<Level192> {
protected:
    Level192Test() : OneLevelTest("Level192") {}
    static constexpr const char* kMembers[] = {"dracula", "missDracula", "grandpa", "baby"};
};

// A member on someone else's chair stays standing; seated in any order, the last seat wins.
TEST_F(Level192Test, Level192IsWonWhenEveryMemberSitsOnHisOwnChair) {
    auto* level = Start();
    test::DragTo(Obj("baby"), Obj("chair0"));
    EXPECT_TRUE(Shown("baby"));
    EXPECT_FALSE(Shown("babySeated"));
    for (int i : {2, 0, 3, 1}) {
        EXPECT_FALSE(level->IsEnding()) << "before member " << i;
        test::DragTo(Obj(kMembers[i]), Obj("chair" + std::to_string(i)));
        EXPECT_TRUE(Shown(std::string(kMembers[i]) + "Seated")) << kMembers[i];
        EXPECT_FALSE(Shown(kMembers[i]));
    }
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Dropped squarely on the chair beside his own, on either side, a member touches only that
// chair and stays standing.
TEST_F(Level192Test, Level192MemberOnTheNextChairStaysStanding) {
    auto* level = Start();
    const int neighbour[] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        test::DragTo(Obj(kMembers[i]), Obj("chair" + std::to_string(neighbour[i])));
        EXPECT_TRUE(Shown(kMembers[i])) << kMembers[i];
        EXPECT_FALSE(Shown(std::string(kMembers[i]) + "Seated")) << kMembers[i];
    }
    Seconds(5);
    EXPECT_FALSE(level->IsEnding());
}

// The help also works after some members already sit: it moves the hidden ones to no effect.
TEST_F(Level192Test, Level192HelpSeatsTheRestAfterAPartialStart) {
    auto* level = Start();
    test::DragTo(Obj("grandpa"), Obj("chair2"));
    ASSERT_TRUE(Shown("grandpaSeated"));
    Skip();
    EXPECT_TRUE(WinScreenWithin(8));
    EXPECT_FALSE(SkipForcedTheWin());
    (void)level;
}

}  // namespace
