#include "engine/audio/AudioLog.h"
#include "game/levels/Level174/Level174.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level174Test : public test::OneLevelTest<Level174> {
protected:
    Level174Test() : OneLevelTest("Level174") {}
};

// A swipe to the right pulls the carpet; both fall and the level is won. A swipe the other way
// does nothing, and a second swipe does not pull again.
TEST_F(Level174Test, Level174IsWonBySwipingTheCarpet) {
    auto* level = Start();
    const float x0 = Obj("carpet")->transform()->position().x;
    test::Swipe(Obj("carpet"), {-200, 0});
    Seconds(0.3);
    EXPECT_FALSE(level->IsOver());
    test::Swipe(Obj("carpet"), {200, 0});
    EXPECT_TRUE(level->IsOver());
    Seconds(0.3);
    test::Swipe(Obj("carpet"), {200, 0});
    Seconds(0.5);
    EXPECT_NEAR(Obj("carpet")->transform()->position().x, x0 + 200, 0.5f);
    EXPECT_TRUE(Shown("vura2"));
    EXPECT_TRUE(Shown("dovir2"));
    EXPECT_FALSE(Shown("vura1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 1);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
