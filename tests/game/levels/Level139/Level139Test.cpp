#include <functional>
#include <string>
#include <vector>

#include "game/levels/Level139/Level139.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level139Test : public test::OneLevelTest<Level139> {
protected:
    Level139Test() : OneLevelTest("Level139") {}
    void Arrow(const char* arrow) {
        test::Tap(Obj(arrow));
        Seconds(1.2);
    }
    void TapInRoom(const std::string& item) { test::Tap(Obj("bg/" + item)); }
    // The bar's copy of an item, in whichever slot it sits; null when it is not in the bar.
    static engine::GameObject* InBar(const std::string& item) {
        for (int slot = 0; slot < 4; ++slot)
            if (auto* go = engine::GameObject::Find("Canvas/InventoryBar/Slot" + std::to_string(slot) + "/" + item)) return go;
        return nullptr;
    }
    void UseOn(const char* item, const std::string& placeholder) {
        ASSERT_TRUE(InBar(item)) << item;
        DropOn(InBar(item), Obj("bg/" + placeholder));
        Seconds(0.3);
    }
    // The whole solution, one player's move a step.
    std::vector<std::function<void()>> Solution() {
        return {
            [&] { Arrow("arrowRight"); },
            [&] { TapInRoom("coin1Room"); },
            [&] { Arrow("arrowRight"); },
            [&] { TapInRoom("eyepatchRoom"); },
            [&] { Arrow("arrowLeft"); },
            [&] { UseOn("eyepatchD", "painting/eyepatch"); },
            [&] { TapInRoom("coin2Room"); },
            [&] { Arrow("arrowLeft"); },
            [&] { UseOn("coin1D", "scaleArm/pocket1/coin1"); },
            [&] { UseOn("coin2D", "scaleArm/pocket2/coin2"), Seconds(0.8); },
            [&] { TapInRoom("cabinOpen/gemRoom"); },
            [&] { Arrow("arrowRight"); },
            [&] { UseOn("gemD", "paints"), Seconds(1.5); },
            [&] { Arrow("arrowRight"); },
            [&] { UseOn("gemD", "gemPlace/gem"); },
        };
    }
    float BeamAngle() {
        const float z = Obj("bg/scaleArm")->transform()->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

// Played through: the arrows show as the screens allow, the first coin tips the beam and the
// second levels it and opens the cabin; the gem fits its place only once painted.
TEST_F(Level139Test, Level139IsWonByTheEyepatchTheCoinsAndThePaintedGem) {
    auto* level = Start();
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_FALSE(Shown("arrowLeft"));
    auto steps = Solution();
    for (int i = 0; i < 8; ++i) steps[i]();
    EXPECT_EQ(level->pos, 0);
    EXPECT_TRUE(Shown("arrowRight") && !Shown("arrowLeft"));
    steps[8]();
    Seconds(0.5);
    EXPECT_NEAR(BeamAngle(), -10, 0.5);
    EXPECT_FALSE(Shown("bg/cabinOpen"));
    UseOn("coin2D", "scaleArm/pocket2/coin2");
    Seconds(0.5);
    EXPECT_NEAR(BeamAngle(), 0, 0.5);
    EXPECT_TRUE(Until([] { return Shown("bg/cabinOpen"); }, 0.5));
    steps[10]();
    Arrow("arrowRight");
    Arrow("arrowRight");
    EXPECT_EQ(level->pos, 2);
    EXPECT_TRUE(Shown("arrowLeft") && !Shown("arrowRight"));
    UseOn("gemD", "gemPlace/gem");
    Seconds(1.2);
    EXPECT_FALSE(Shown("bg/zelvoHorn")) << "the unpainted gem does not fit";
    EXPECT_TRUE(InBar("gemD"));
    Arrow("arrowLeft");
    EXPECT_TRUE(Shown("arrowLeft") && Shown("arrowRight"));
    steps[12]();
    EXPECT_TRUE(level->gemDone);
    Arrow("arrowRight");
    steps[14]();
    Seconds(0.6);
    EXPECT_TRUE(Shown("bg/zelvoHorn"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Wherever the player stopped, the help plays the rest and wins by itself.
TEST_F(Level139Test, TheHelpFinishesFromAnyPartialState) {
    for (int done : {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(done);
        Start();
        auto steps = Solution();
        for (int i = 0; i < done; ++i) steps[i]();
        Skip();
        EXPECT_TRUE(WinScreenWithin(25));
        EXPECT_FALSE(SkipForcedTheWin());
        logs().Clear();
    }
}

}  // namespace
