#include "game/levels/Level115/Level115.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level115Test : public test::OneLevelTest<Level115> {
protected:
    Level115Test() : OneLevelTest("Level115") {}
};

// Either order wins, 1.5 s after the second thing is placed; a placed thing stays put.
TEST_F(Level115Test, Level115IsWonByPlacingBothThingsInEitherOrder) {
    for (bool hairFirst : {false, true}) {
        SCOPED_TRACE(hairFirst);
        auto* level = Start();
        const char* first = hairFirst ? "hair" : "headphone";
        const char* second = hairFirst ? "headphone" : "hair";
        test::DragTo(Obj(first), Obj(std::string(first) + "Trig"));
        const engine::Vector3 placed = Obj(first)->transform()->position();
        test::DragBy(Obj(first), {0, -500});
        EXPECT_EQ(Obj(first)->transform()->position(), placed) << "a placed thing no longer drags";
        EXPECT_FALSE(level->IsEnding());
        test::DragTo(Obj(second), Obj(std::string(second) + "Trig"));
        EXPECT_TRUE(level->hairDone() && level->headphoneDone());
        EXPECT_TRUE(WinScreenWithin(3));
    }
}

// A thing let go anywhere but on its own place, the other's included, goes back unplaced.
TEST_F(Level115Test, Level115TakesNothingDroppedOnTheWrongPlace) {
    auto* level = Start();
    const engine::Vector3 home = Obj("hair")->transform()->position();
    test::DragTo(Obj("hair"), Obj("headphoneTrig"));
    Seconds(1.2);
    EXPECT_FALSE(level->hairDone());
    EXPECT_EQ(Obj("hair")->transform()->position(), home);
}

}  // namespace
