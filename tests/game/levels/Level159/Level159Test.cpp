/*
 * Plays the proposal in its required order: the ring goes into the cake, the cake is cut, and then
 * a swipe up on Dorvin brings him to propose and wins. His swipe is tried before the cake and
 * again during the cutting, and must do nothing both times.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level159/Level159.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level159Test : public test::OneLevelTest<Level159> {
protected:
    Level159Test() : OneLevelTest("Level159") {}
    void SwipeDorvin() { test::Swipe(Obj("dorvin"), {0, 200}); }
};

TEST_F(Level159Test, Level159IsWonByTheRingInTheCakeThenDorvinsProposal) {
    Start();
    // Dorvin takes no swipe before the cake is cut.
    SwipeDorvin();
    Frames(2);
    EXPECT_FALSE(Shown("dorvinProposing"));
    test::DragBy(Obj("ring"), {150, 0});
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 1);
    test::DragTo(Obj("ring"), Obj("cake"));
    // The count stays at 1: a second drag of the ring does not sound again.
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 1);
    EXPECT_FALSE(Shown("ring"));
    Seconds(2.2);
    EXPECT_TRUE(Shown("cakeCut"));
    EXPECT_TRUE(Shown("liora/faceSurprised"));
    SwipeDorvin();  // still cutting
    Frames(2);
    EXPECT_FALSE(Shown("dorvinProposing"));
    // The cut cake shows by 2.2 s, but his swipe counts only once the cutting is over, here after
    // about 3.2 s.
    Seconds(1);
    EXPECT_TRUE(Shown("liora/armNormal"));
    SwipeDorvin();
    EXPECT_TRUE(Shown("dorvinProposing"));
    Seconds(0.9);
    EXPECT_TRUE(Shown("liora/faceHappy"));
    EXPECT_TRUE(Shown("father/faceAfter"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
