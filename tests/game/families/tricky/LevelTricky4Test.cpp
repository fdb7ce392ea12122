#include "game/families/tricky/LevelTricky4.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky4Test : public test::LevelPlayTest {
protected:
    LevelTricky4* Start() { return Open<LevelTricky4>("LevelTricky4"); }
    engine::Vector3 At(const char* path) { return Obj(path)->transform()->position(); }
    void CloudAway() { test::DragBy(Obj("cloud"), {-550, 150}); }
};

TEST_F(LevelTricky4Test, IsWonByUncoveringTheSunAndDraggingTheHandOntoIt) {
    auto* level = Start();
    test::DragTo(Obj("handBtn"), Obj("sun"));  // the cloud still covers the sun
    Frames(2);
    EXPECT_FALSE(level->isHandLocked());
    // The arm stretches from its root to the hand.
    auto* arm = Obj("arm")->rectTransform();
    auto* hand = Obj("handBtn")->rectTransform();
    EXPECT_NEAR(arm->sizeDelta().x, (arm->anchoredPosition() - hand->anchoredPosition()).magnitude(), 0.5);

    // The hand may touch the sun again once the cloud is off it: a new contact.
    test::DragBy(Obj("handBtn"), {0, -350});
    CloudAway();
    test::DragTo(Obj("handBtn"), Obj("sun"));
    Frames(2);
    EXPECT_TRUE(level->isHandLocked());
    EXPECT_NEAR(At("handBtn/finger").x, At("sun").x, 0.5);
    EXPECT_NEAR(At("handBtn/finger").y, At("sun").y, 0.5);
    EXPECT_TRUE(Shown("longHand"));
    EXPECT_FALSE(Shown("arm"));
    EXPECT_TRUE(Shown("Monster/faceBurnt"));
    Seconds(2.1);
    EXPECT_TRUE(Shown("lioraHappy"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(LevelTricky4Test, ShakesTheArmTenSecondsAfterTheCloudIsGrabbedUnlessTheHandWas) {
    Start();
    CloudAway();
    engine::Vector3 rest = At("arm");
    Seconds(9.8);
    EXPECT_EQ(At("arm"), rest);
    bool moved = Until([&] { return At("arm") != rest; }, 0.6);
    EXPECT_TRUE(moved);
}

}  // namespace
