#include "engine/physics/BoxCollider2D.h"
#include "game/levels/Level241/Level241.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level241Test : public test::OneLevelTest<Level241> {
protected:
    Level241Test() : OneLevelTest("Level241") {}
    void WingOff() { test::DragBy(Obj("planeWing"), {300, 250}, 12); }
};

TEST_F(Level241Test, Level241IsWonByFreeingLioraAndBringingHerToDorvin) {
    auto* level = Start();
    WingOff();
    EXPECT_TRUE(level->lioraFree());
    EXPECT_EQ(Obj("liora")->GetComponent<engine::BoxCollider2D>()->size(), (engine::Vector2{200, 200}));
    DropOn(Obj("liora"), Obj("dorvin"));
    EXPECT_TRUE(level->lioraRescued());
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Under the wing Liora cannot be dragged; the wing frees her wherever it is let go.
TEST_F(Level241Test, Level241sLioraWaitsUnderTheWing) {
    auto* level = Start();
    auto* liora = Obj("liora");
    const engine::Vector3 at = liora->transform()->position();
    EXPECT_FALSE(level->lioraFree());
    // The wing on top takes the press; moved only a little it still covers her.
    test::DragBy(Obj("planeWing"), {20, 0}, 5);
    EXPECT_FALSE(level->lioraFree());
    EXPECT_EQ(liora->transform()->position(), at);
    WingOff();
    EXPECT_TRUE(level->lioraFree());
}

// The floating things each start after their own pause, so they are not in step.
TEST_F(Level241Test, Level241sPiecesBobOutOfStep) {
    Start();
    const float a0 = Obj("smallpiece_1")->transform()->localPosition().y;
    const float b0 = Obj("smallpiece_2")->transform()->localPosition().y;
    const float c0 = Obj("big_peace")->transform()->localPosition().y;
    Seconds(1.5);
    const float a = Obj("smallpiece_1")->transform()->localPosition().y - a0;
    const float b = Obj("smallpiece_2")->transform()->localPosition().y - b0;
    const float c = Obj("big_peace")->transform()->localPosition().y - c0;
    EXPECT_LT(a, 0);
    EXPECT_GE(a, -30);
    EXPECT_FALSE(std::abs(a - b) < 0.01f && std::abs(b - c) < 0.01f);
}

}  // namespace
