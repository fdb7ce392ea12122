#include "game/levels/Level138/Level138.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level138Test : public test::OneLevelTest<Level138> {
protected:
    Level138Test() : OneLevelTest("Level138") {}
    void LightTheTorch() {
        DropOn(Obj("torch"), Obj("fire"));
        ASSERT_TRUE(Shown("torch/torchFire") && Shown("mask"));
        Seconds(0.5);
    }
    // The burning torch carried to a hidden place (a marker on it), and whether it went out.
    bool CarriedTo(int place) {
        DropOn(Obj("torch"), Obj("cavePos" + std::to_string(place)));
        return !Shown("torch/torchFire");
    }
};

// The rock struck on the flint makes the fire; the torch lit there finds one place per lighting,
// each found monster staying in sight; the last find takes the three out.
TEST_F(Level138Test, Level138IsWonByFindingTheThreeMonstersAndTheExitByTorchLight) {
    auto* level = Start();
    DropOn(Obj("torch"), Obj("rock"));
    EXPECT_FALSE(Shown("torch/torchFire")) << "the rock is no fire";
    DropOn(Obj("torch"), Obj("dorvinChar"));
    DropOn(Obj("rock"), Obj("flintStone"));
    ASSERT_TRUE(Shown("fire"));
    EXPECT_FALSE(Shown("rock") || Shown("flintStone"));
    for (int place : {3, 0, 2, 1}) {
        LightTheTorch();
        EXPECT_TRUE(CarriedTo(place)) << place;
        EXPECT_FALSE(Shown("mask"));
    }
    EXPECT_TRUE(Shown("nonMaskParent/monster1") && Shown("nonMaskParent/monster2") && Shown("nonMaskParent/monster3"));
    EXPECT_TRUE(level->d1 && level->d2 && level->d3 && level->d4);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Only the flint lights the fire; a place already found does not put the torch out again.
TEST_F(Level138Test, AFoundPlaceDoesNotPutTheTorchOutAgain) {
    auto* level = Start();
    DropOn(Obj("rock"), Obj("torch"));
    EXPECT_FALSE(Shown("fire"));
    DropOn(Obj("rock"), Obj("flintStone"));
    LightTheTorch();
    EXPECT_TRUE(CarriedTo(0));
    LightTheTorch();
    EXPECT_FALSE(CarriedTo(0));
    EXPECT_TRUE(level->d1);
    // The light moved with the torch; what hides in it stayed where it is.
    const engine::Vector3 hidden = Obj("mask/caveView/monster2")->transform()->position();
    const engine::Vector3 marker = Obj("cavePos1")->transform()->position();
    EXPECT_NEAR(hidden.x, marker.x, 0.01);
    EXPECT_NEAR(hidden.y, marker.y, 0.01);
    EXPECT_FALSE(level->d2 || level->d3 || level->d4);
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
