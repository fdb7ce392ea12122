#include "engine/audio/AudioSource.h"
#include "game/levels/Level100/Level100.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level100Test : public test::OneLevelTest<Level100> {
protected:
    Level100Test() : OneLevelTest("Level100") {}
    bool Rubbing() { return level_->thoughtHead->gameObject()->GetComponent<engine::AudioSource>()->isPlaying(); }
};

// Short holds do not add up; a hold passing 1.5 s wipes the thought, and the win follows.
TEST_F(Level100Test, Level100IsWonByHoldingTheThoughtAway) {
    auto* level = Start();
    for (int i = 0; i < 3; ++i) test::Hold(Obj("thoughtHead"), 1);
    EXPECT_FALSE(level->done());
    EXPECT_FALSE(Rubbing());

    engine::PointerHandle finger = test::Press(Obj("thoughtHead"));
    EXPECT_TRUE(Rubbing());
    Seconds(1.45);
    EXPECT_FALSE(level->done());
    Seconds(0.1);
    EXPECT_TRUE(level->done());
    EXPECT_FALSE(Shown("thoughtHead"));
    test::Release(finger);
    Seconds(0.6);
    EXPECT_TRUE(Shown("lioraFace0"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("lioraFace1"));
    EXPECT_TRUE(Shown("vuraFace1"));
    EXPECT_TRUE(Shown("kesmoHead1"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The hold must last more than 1.5 s: at exactly 1.5 s nothing happens, one frame later it
// does.
TEST_F(Level100Test, Level100sHoldOfExactlyOneAndAHalfSecondsIsNotEnough) {
    auto* level = Start();
    engine::PointerHandle finger = test::Press(Obj("thoughtHead"));
    Frames(90);  // 1.5 s of game time since the press frame
    EXPECT_FALSE(level->done());
    Frames(1);
    EXPECT_TRUE(level->done());
    test::Release(finger);
}

}  // namespace
