/*
 * Clears the bear and the T-shirt off the phone, then drags the phone to Liora's head, which wins.
 */
#include "game/levels/Level95/Level95.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level95Test : public test::OneLevelTest<Level95> {
protected:
    Level95Test() : OneLevelTest("Level95") {}
};

TEST_F(Level95Test, Level95IsWonByUncoveringThePhoneAndBringingIt) {
    auto* level = Start();
    // The point is taken once and both drags start from it, so each one grabs whatever lies on top
    // there. The unchanged phone position shows that something else was picked up.
    const engine::Vector2 phone = test::ScreenPointOf(Obj("phone"));
    const engine::Vector3 phoneAt = Obj("phone")->transform()->position();
    test::DragTo(phone, phone + engine::Vector2{-350, 0});  // the bear lies on top: it moves, not the phone
    EXPECT_EQ(Obj("phone")->transform()->position(), phoneAt);
    test::DragTo(phone, phone + engine::Vector2{0, 350});  // then the T-shirt
    EXPECT_EQ(Obj("phone")->transform()->position(), phoneAt);

    // Let go 100 from the head: nothing.
    test::DragTo(Obj("phone"), test::ScreenPointOf(Obj("liora/lioraHead")) + engine::Vector2{100, 0});
    EXPECT_TRUE(Shown("phone"));
    EXPECT_FALSE(level->IsEnding());
    // The missed drop did not use the phone up, so it can be dragged again.
    test::DragTo(Obj("phone"), Obj("liora/lioraHead"));
    EXPECT_FALSE(Shown("phone"));
    EXPECT_TRUE(Shown("lioraOnPhone"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
