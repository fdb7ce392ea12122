#include "engine/audio/AudioLog.h"
#include "game/levels/Level191/Level191.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level191Test : public test::OneLevelTest<Level191> {
protected:
    Level191Test() : OneLevelTest("Level191") {}
};

// The bow onto Liora, then the button: her arrow hits Dracula. A second tap fires nothing.
TEST_F(Level191Test, Level191IsWonByHandingLioraTheBowBeforeShooting) {
    auto* level = Start();
    test::DragTo(Obj("bow"), Obj("liora"));
    ASSERT_TRUE(Shown("liora2"));
    EXPECT_FALSE(Shown("bow"));
    test::Tap(Obj("shootBtn"));
    test::Tap(Obj("shootBtn"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("arrow_shot"), 1);
    ASSERT_TRUE(Until([&] { return Shown("draculaHit"); }, 1));
    EXPECT_FALSE(Shown("lioraArrow"));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Shooting first is Kenzo's shot: lost 100 ms later while his arrow is still far from its end,
// and the button stays off.
TEST_F(Level191Test, Level191IsLostByShootingFirstAndTheButtonFiresOnce) {
    auto* level = Start();
    const engine::Vector3 target = Obj("kenzoArrowTarget")->transform()->position();
    test::Tap(Obj("shootBtn"));
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 0.5));
    EXPECT_TRUE(Shown("draculaDodged"));
    EXPECT_NE(Obj("kenzoArrow")->transform()->position(), target);
    test::Tap(Obj("shootBtn"));
    test::DragTo(Obj("bow"), Obj("liora"));
    test::Tap(Obj("shootBtn"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("arrow_shot"), 1);
    EXPECT_TRUE(LoseScreenWithin(3));
    EXPECT_FALSE(Shown("draculaHit"));
}

// The help hands over the bow and shoots Liora's arrow; the button is off so that no Kenzo shot
// can follow.
TEST_F(Level191Test, Level191HelpSwitchesTheShootButtonOff) {
    auto* level = Start();
    Skip();
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 3));
    EXPECT_FALSE(level->shootBtn->enabled());
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
