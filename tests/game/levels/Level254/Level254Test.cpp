#include "engine/audio/AudioLog.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level254/Level254.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level254Test : public test::OneLevelTest<Level254> {
protected:
    Level254Test() : OneLevelTest("Level254") {}
    void Fill(engine::GameObject* shell) { DropOn(shell, Obj("sea")); }
    void Pour(engine::GameObject* shell) { DropOn(shell, Obj("wetSand")); }
    void FillAndPour() {
        Fill(Obj("coconutShell"));
        Pour(Obj("coconutShell"));
        Seconds(1.1);
    }
    engine::Color Sand() { return Obj("wetSand")->GetComponent<engine::Image>()->color(); }
};

// Each pour darkens the sand by its shade; the third slides the pirates down and the icon
// comes 2 s after it.
TEST_F(Level254Test, Level254IsWonByThreePours) {
    auto* level = Start();
    EXPECT_EQ(engine::AudioLog::CountPlayed("pirate_angry"), 1);
    for (int pour = 0; pour < 2; ++pour) {
        FillAndPour();
        EXPECT_EQ(level->steps, pour + 1);
        EXPECT_EQ(Sand(), level->_colors[pour]);
        EXPECT_TRUE(Shown("coconutShell"));
        EXPECT_FALSE(Shown("coconutShell/waterInShell"));
    }
    Fill(Obj("coconutShell"));
    EXPECT_TRUE(Shown("coconutShell/waterInShell"));
    Pour(Obj("coconutShell"));
    EXPECT_TRUE(Shown("pouringShell3"));
    // The drop held the shell over the sand a few frames after it arrived.
    Seconds(0.6);
    EXPECT_EQ(level->steps, 2);
    EXPECT_TRUE(Until([&] { return level->steps == 3; }, 0.6));
    EXPECT_EQ(Sand(), level->_colors[2]);
    EXPECT_FALSE(Shown("coconutShell"));
    EXPECT_TRUE(Shown("pirate/slidingFace"));
    EXPECT_TRUE(Shown("pirateMate/shockedMark"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("slide_down"), 1);
    Seconds(0.8);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 0.4));
    EXPECT_NEAR(Obj("pirateMate")->transform()->localPosition().y, -638, 0.5);
    EXPECT_NEAR(Obj("pirate")->transform()->localPosition().y, -595, 0.5);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A poured shell cannot be dragged for a second and then stands at its start again at once; an
// empty shell on the sand and a full one back in the sea change nothing.
TEST_F(Level254Test, Level254sShellComesBackAtOnceAfterAPour) {
    auto* level = Start();
    const engine::Vector3 start = Obj("coconutShell")->transform()->localPosition();
    Pour(Obj("coconutShell"));
    Seconds(0.5);
    EXPECT_EQ(level->steps, 0);
    EXPECT_TRUE(Shown("coconutShell"));
    Fill(Obj("coconutShell"));
    Fill(Obj("coconutShell"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("water_fill"), 1);
    Pour(Obj("coconutShell"));
    EXPECT_FALSE(Shown("coconutShell"));
    Seconds(0.6);
    EXPECT_EQ(level->steps, 0);
    EXPECT_TRUE(Until([&] { return level->steps == 1; }, 0.6));
    EXPECT_TRUE(Shown("coconutShell"));
    EXPECT_NEAR((Obj("coconutShell")->transform()->localPosition() - start).magnitude(), 0, 0.5);
    EXPECT_TRUE(Obj("coconutShell")->GetComponent<DraggableItem>()->enabled());
}

// A second shell in the scene, poured after the third pour, finds no pouring shell left: it is
// ignored and the slide and the win happen once.
TEST_F(Level254Test, Level254IgnoresAPourPastTheThird) {
    auto* level = Start();
    engine::GameObject* spare = engine::Instantiate(Obj("coconutShell"), Obj("coconutShell")->transform()->parent(), false);
    spare->transform()->setLocalPosition({100, -620, 0});
    Frames(2);
    for (int pour = 0; pour < 3; ++pour) FillAndPour();
    EXPECT_EQ(level->steps, 3);
    Fill(spare);
    Pour(spare);
    EXPECT_EQ(level->steps, 3);
    EXPECT_TRUE(spare->activeSelf());
    EXPECT_EQ(engine::AudioLog::CountPlayed("water_spill"), 3);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
