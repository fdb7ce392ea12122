#include "game/levels/Level228/Level228.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level228Test : public test::OneLevelTest<Level228> {
protected:
    Level228Test() : OneLevelTest("Level228") {}
    engine::GameObject* Bottle() {
        if (!bottle_) bottle_ = engine::Ref<engine::GameObject>(Obj("shelf/bottle"));
        return bottle_.get();
    }
    float GroupY() { return Obj("tripple")->transform()->position().y; }
    engine::Ref<engine::GameObject> bottle_;
};

TEST_F(Level228Test, Level228IsWonThroughTheVentilation) {
    auto* level = Start();
    // The ventilation is locked until the bottle is in it.
    const engine::Vector3 vent = Obj("ventilation")->transform()->position();
    test::DragBy(Obj("ventilation"), {0, -300});
    EXPECT_NEAR((Obj("ventilation")->transform()->position() - vent).magnitude(), 0, 0.5f);
    DropOn(Bottle(), Obj("ventilation"));
    ASSERT_TRUE(level->bottleInVent());
    EXPECT_FALSE(Bottle()->activeSelf());
    const float stays = GroupY();
    DropOn(Obj("ventilation"), Obj("snapPoint"));
    EXPECT_TRUE(Bottle()->activeSelf());
    Seconds(1.1);
    EXPECT_TRUE(Shown("dovirWithBottle"));
    EXPECT_FALSE(Shown("dovir"));
    EXPECT_NEAR(GroupY(), stays, 0.5f);  // the brawl no longer follows
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// However high or low the bottle is held, the brawl stays between its bounds' own place and
// their top, and it closes in on the bottle's height inside them.
TEST_F(Level228Test, Level228sBrawlIsClampedToItsBounds) {
    Start();
    auto* bounds = Obj("tripleConstraint")->rectTransform();
    const float low = bounds->position().y, high = bounds->GetWorldCorners()[1].y;
    struct Case {
        engine::Vector2 to;
        float expected;
    } cases[] = {{{540, 1880}, high}, {{540, 40}, low}};
    for (const auto& c : cases) {
        auto finger = test::Press(Bottle());
        test::MoveTo(finger, c.to);
        for (int i = 0; i < 240; ++i) {
            Frames(1);
            ASSERT_GE(GroupY(), low - 0.01f);
            ASSERT_LE(GroupY(), high + 0.01f);
        }
        EXPECT_NEAR(GroupY(), c.expected, 1);
        test::Release(finger);
        Seconds(1.2);
    }
}

// The help drops the bottle in and carries the ventilation to Dovir.
TEST_F(Level228Test, Level228sHelpCarriesTheBottleThroughTheVentilation) {
    auto* level = Start();
    EXPECT_TRUE(HelpAnswers(*level, 5));
    EXPECT_TRUE(level->bottleInVent());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
