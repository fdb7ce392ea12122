#include "game/levels/Level77/Level77.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level77Test : public test::OneLevelTest<Level77> {
protected:
    Level77Test() : OneLevelTest("Level77") {}
};

// Each press shows the next record; the fourth shows nothing new but still shakes the shelf.
// Only the gramophone takes the third record.
TEST_F(Level77Test, Level77IsWonByPlayingTheThirdRecord) {
    Start();
    const std::vector<std::vector<bool>> shownAfter{{true, false, false}, {true, true, false}, {true, true, true}, {true, true, true}};
    for (const auto& expected : shownAfter) {
        test::Tap(Obj("bookshelf"));
        Seconds(1.1);
        EXPECT_EQ((std::vector<bool>{Shown("plak1"), Shown("plak2"), Shown("plak3")}), expected);
    }

    test::DragTo(Obj("plak3"), Obj("father0"));
    EXPECT_TRUE(Shown("plak3"));
    EXPECT_FALSE(level_->IsEnding());
    test::DragTo(Obj("plak3"), Obj("gramaphone"));
    EXPECT_FALSE(Shown("plak3"));
    EXPECT_TRUE(Shown("music_notes"));
    EXPECT_FALSE(Shown("spells"));
    EXPECT_TRUE(Shown("father1"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
