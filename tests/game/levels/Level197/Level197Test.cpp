#include "game/levels/Level197/Level197.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level197Test : public test::OneLevelTest<Level197> {
protected:
    Level197Test() : OneLevelTest("Level197") {}
};

// The fish takes the map; the hat lifted shows the apple (once), and the apple on the fish
// brings the map back.
TEST_F(Level197Test, Level197IsWonByTradingTheAppleFromUnderTheHatForTheMap) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return Shown("Pond/fish/mapFish"); }, 3.5));
    test::DragBy(Obj("Table/hat"), {-350, 250});
    ASSERT_TRUE(level->appleGenerated);
    EXPECT_TRUE(Shown("Table/apple"));
    test::DragTo(Obj("Table/apple"), Obj("Pond/fish"));
    EXPECT_TRUE(level->over);
    ASSERT_TRUE(Until([&] { return Shown("liora/mapLiora"); }, 2));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
