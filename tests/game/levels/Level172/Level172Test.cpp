#include "engine/audio/AudioLog.h"
#include "game/levels/Level172/Level172.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level172Test : public test::OneLevelTest<Level172> {
protected:
    Level172Test() : OneLevelTest("Level172") {}
    float Scale() { return Obj("branch")->transform()->localScale().x; }
};

// Pinched past full size the branch locks at 1 and drags; on Liora she swings it at Dracula.
TEST_F(Level172Test, Level172IsWonByGrowingTheBranchAndHandingItToLiora) {
    auto* level = Start();
    const engine::Vector3 home = Obj("branch")->transform()->position();
    test::DragTo(Obj("branch"), Obj("liora"));
    EXPECT_EQ(Obj("branch")->transform()->position(), home) << "a small branch does not drag";
    test::Pinch(Obj("branch"), 100, 300);
    Frames(1);
    EXPECT_TRUE(level->branchDone());
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 1);
    test::DragTo(Obj("branch"), Obj("liora"));
    EXPECT_TRUE(Shown("liora/arm/lioraHand/lioraBranch"));
    Seconds(0.8);
    EXPECT_TRUE(Shown("dracula1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Both sizes count only when passed: 0.99 does not lock the branch, and shrinking it after 0.45
// does not replay the sound.
TEST_F(Level172Test, Level172sThresholdsAreStrict) {
    auto* level = Start();
    test::Pinch(Obj("branch"), 100, 200);
    Frames(1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 1);
    test::Pinch(Obj("branch"), 200, 100);
    test::Pinch(Obj("branch"), 100, 150);
    Frames(1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 1);
    Obj("branch")->transform()->setLocalScale({0.99f, 0.99f, 1});
    Frames(2);
    EXPECT_FALSE(level->branchDone());
    EXPECT_TRUE(Obj("branch")->GetComponent<PinchableItem>()->enabled());
}

}  // namespace
