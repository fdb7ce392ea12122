/*
 * Fires the horn and follows the one press in time: the bolt reaches its full width and Loki's
 * face changes by 0.8 s, and by 1.4 s he has been thrown aside and turned, and the win is under
 * way. The second test touches nothing and checks the opening fade.
 */
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/levels/Level151/Level151.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The horn's bolt at its full width.
constexpr float kBoltWidth = 450;

class Level151Test : public test::OneLevelTest<Level151> {
protected:
    Level151Test() : OneLevelTest("Level151") {}
};

TEST_F(Level151Test, Level151IsWonByFiringTheHornAtLoki) {
    auto* level = Start();
    engine::GameObject* loki = Obj("loki");
    const float x0 = loki->transform()->position().x;
    EXPECT_NE(loki->GetComponent<engine::TweenAnimation>(), nullptr);
    test::Tap(Obj("zelvoHorn"));
    EXPECT_TRUE(Shown("zelvoHorn/glow"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("star"), 1);
    Seconds(0.8);
    EXPECT_NEAR(level->lighting->sizeDelta().x, kBoltWidth, 0.01f);
    EXPECT_TRUE(Shown("loki/lokiFace1"));
    // His own tween must be gone by now, so that it cannot fight the throw to x0 - 300.
    EXPECT_EQ(loki->GetComponent<engine::TweenAnimation>(), nullptr);
    Seconds(0.6);
    EXPECT_NEAR(loki->transform()->position().x, x0 - 300, 0.5f);
    EXPECT_NEAR(loki->transform()->eulerAngles().z, 40, 0.1f);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The blast fades out at the start whatever the player does.
TEST_F(Level151Test, Level151sBlastFadesWithoutInput) {
    Start();
    auto* blast = Obj("eneygyBlast")->GetComponent<engine::Image>();
    const float a0 = blast->color().a;
    // The alpha still holds at 0.9 s and is zero at 1.9 s, so the fade lies wholly between.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(blast->color().a, a0);
    Seconds(1);
    EXPECT_FLOAT_EQ(blast->color().a, 0);
}

}  // namespace
