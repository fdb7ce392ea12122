#include "engine/audio/AudioLog.h"
#include "game/levels/Level181/Level181.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level181Test : public test::OneLevelTest<Level181> {
protected:
    Level181Test() : OneLevelTest("Level181") {}
    engine::GameObject* Cape(int i) { return Obj(i == 0 ? "capeSpot1/cape" : "capeSpot2/cape"); }
    // Read through the level's own list: a worn cape is hidden, so no longer found by name.
    bool CapeDraggable(int i) { return level_->capes[i]->enabled(); }
    bool FacesAway() { return Shown("woman/womanFace1") && Shown("vamp1/v1Face1") && Shown("vamp2/v2Face1"); }
    bool FacesBack() { return Shown("woman/womanFace0") && Shown("vamp1/v1Face0") && Shown("vamp2/v2Face0"); }
};

// While the vampires look away both capes go on; the two walk off and the level is won.
TEST_F(Level181Test, Level181IsWonByCapingBothWhileTheVampiresLookAway) {
    Start();
    test::Tap(Obj("woman"));
    EXPECT_TRUE(FacesAway());
    DropOn(Cape(0), Obj("liora"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("clothes"), 1);
    EXPECT_TRUE(Shown("liora2"));
    EXPECT_FALSE(Shown("liora"));
    const engine::Vector3 caped = Obj("liora2")->transform()->position();
    DropOn(Cape(1), Obj("kenzo"));
    EXPECT_TRUE(Shown("kenzo2"));
    Seconds(1);
    EXPECT_NE(Obj("liora2")->transform()->position(), caped) << "they walk off";
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Before a tap the capes stay put; when the 5 s end the faces turn back, the capes are off
// again and the one not worn slides back, while the worn one stays hidden.
TEST_F(Level181Test, Level181TheCapesWorkOnlyWhileTheVampiresLookAway) {
    auto* level = Start();
    const engine::Vector3 home = Cape(1)->transform()->position();
    test::DragTo(Cape(0), Obj("liora"));
    EXPECT_TRUE(Shown("liora"));
    test::Tap(Obj("woman"));
    DropOn(Cape(0), Obj("liora"));
    auto finger = test::Press(Cape(1));
    test::MoveTo(finger, engine::Vector2{540, 960});
    ASSERT_TRUE(Until([&] { return FacesBack(); }, 5.5));
    EXPECT_FALSE(CapeDraggable(0));
    EXPECT_FALSE(CapeDraggable(1));
    test::Release(finger);
    Seconds(1.5);
    EXPECT_LT((Obj("capeSpot2/cape")->transform()->position() - home).magnitude(), 1.0f);
    EXPECT_FALSE(Shown("capeSpot1/cape"));
    EXPECT_FALSE(level->IsEnding());
}

// A second tap does not stretch the first 5 s: they end on time, and the second tap's own 5 s
// end after it, whatever tap came between; a second cape on the caped Liora finds nobody.
TEST_F(Level181Test, Level181EachTapRunsItsOwnFiveSeconds) {
    auto* level = Start();
    test::Tap(Obj("woman"));
    Seconds(3);
    test::Tap(Obj("woman"));
    DropOn(Cape(0), Obj("liora"));
    DropOn(Cape(1), Obj("liora2"));
    EXPECT_TRUE(Shown("capeSpot2/cape"));
    EXPECT_FALSE(level->IsEnding());
    ASSERT_TRUE(Until([&] { return FacesBack(); }, 2.5));
    EXPECT_FALSE(CapeDraggable(1));
    test::Tap(Obj("woman"));
    EXPECT_TRUE(FacesAway());
    EXPECT_TRUE(CapeDraggable(1));
    ASSERT_TRUE(Until([&] { return FacesBack(); }, 3.2)) << "the second tap's own 5 s end 8 s in";
    EXPECT_FALSE(CapeDraggable(1));
}

// The help caps whoever is still plain, also after Liora has been caped by hand.
TEST_F(Level181Test, Level181HelpCapesWhoeverIsLeft) {
    Start();
    test::Tap(Obj("woman"));
    DropOn(Cape(1), Obj("liora"));
    Seconds(5.5);
    ASSERT_TRUE(Shown("liora2"));
    Skip();
    EXPECT_TRUE(WinScreenWithin(10));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
