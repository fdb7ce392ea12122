#include "game/levels/Level78/Level78.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level78Test : public test::OneLevelTest<Level78> {
protected:
    Level78Test() : OneLevelTest("Level78") {}
};

// The drawer's index stops at its last item; the second trousers sit in the drawer, the first
// in the wardrobe. Either belt tied first shows as the first tied belt; the second tie wins.
TEST_F(Level78Test, Level78IsWonByTyingBothBeltsAroundTheFather) {
    Start();
    for (int press = 0; press < 4; ++press) {
        test::Tap(Obj("drawer"));
        Seconds(0.6);
    }
    EXPECT_EQ(level_->cnt(), 2);
    EXPECT_TRUE(Shown("item0") && Shown("item1") && Shown("item2"));

    test::Tap(Obj("item2"));
    ASSERT_TRUE(Shown("belt2"));
    EXPECT_FALSE(Shown("item2/pants2Belt"));
    test::DragTo(Obj("belt2"), Obj("drawer"));  // not the father: stays loose
    EXPECT_TRUE(Shown("belt2"));
    test::DragTo(Obj("belt2"), Obj("father"));
    EXPECT_FALSE(Shown("belt2"));
    EXPECT_TRUE(Shown("father/tiedBelt1"));
    test::Tap(Obj("item2"));  // a second press gives nothing
    EXPECT_FALSE(Shown("belt2"));

    test::Tap(Obj("wardrobe"));
    ASSERT_TRUE(Shown("wardrobeOpen"));
    test::Tap(Obj("wardrobeOpen/pants1"));
    test::DragTo(Obj("belt1"), Obj("father"));
    EXPECT_TRUE(Shown("father/tiedBelt2"));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
