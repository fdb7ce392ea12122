#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/levels/Level144/Level144.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level144Test : public test::OneLevelTest<Level144> {
protected:
    Level144Test() : OneLevelTest("Level144") {}
};

// The plain horn takes no drag: the press only makes it shine. The shining horn dropped beside the wheel
// goes back. On the wheel's place the wheel shows, the horn glides home for good, and the truck
// sweeps away each minion (not the barrel) before the doors open.
TEST_F(Level144Test, Level144IsWonByTheShiningHornOnTheMissingWheel) {
    Start();
    engine::AudioLog::Clear();
    const engine::Vector3 home = Obj("zelvoHorn")->transform()->position();
    test::DragTo(Obj("zelvoHorn"), Obj("truck/wheel"));
    ASSERT_TRUE(Shown("zelvoHornShiny"));
    EXPECT_FALSE(Shown("zelvoHorn"));
    EXPECT_NEAR(Obj("zelvoHornShiny")->transform()->position().x, home.x, 0.01);
    EXPECT_FALSE(Obj("truck/wheel")->GetComponent<engine::Image>()->enabled());
    DropOn(Obj("zelvoHornShiny"), Obj("lioraDorvin"));
    Seconds(1.2);
    DropOn(Obj("zelvoHornShiny"), Obj("truck/wheel"));
    EXPECT_TRUE(Obj("truck/wheel")->GetComponent<engine::Image>()->enabled());
    Seconds(1.5);
    EXPECT_NEAR(Obj("zelvoHornShiny")->transform()->position().x, home.x, 0.5);
    test::DragBy(Obj("zelvoHornShiny"), {0, -300});
    EXPECT_NEAR(Obj("zelvoHornShiny")->transform()->position().y, home.y, 0.5);
    ASSERT_TRUE(Until([] { return Shown("doorsOpen"); }, 2));
    EXPECT_FALSE(Shown("minion0") || Shown("minion1"));
    EXPECT_TRUE(Shown("barrel"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_blip"), 2);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
