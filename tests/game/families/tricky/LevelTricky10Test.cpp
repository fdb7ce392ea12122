/*
 * Plays the level in which holding a figure for more than two seconds changes it. Dracula becomes
 * a bat, the bat is dragged onto the platform and snaps there, and holding it sends the platform
 * to platformPos1 to fetch Liora. Holding Dracula again brings the platform back to its start and
 * ends the level. The order is fixed, because the bat cannot be held to any effect before it has
 * snapped.
 */
#include "game/families/tricky/LevelTricky10.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky10Test : public test::LevelPlayTest {
protected:
    LevelTricky10* Start() { return Open<LevelTricky10>("LevelTricky10"); }
    engine::Vector3 At(const std::string& path) { return Obj(path)->transform()->position(); }
    // Finds the figure wherever it stands now (it may have moved under the platform).
    engine::GameObject* Figure(const char* name) { return engine::GameObject::Find(name); }
};

TEST_F(LevelTricky10Test, IsWonByHoldingDraculaAndTheBatInTurn) {
    auto* level = Start();
    engine::Vector3 platformStart = At("platform");
    engine::Vector3 draculaStart = At("dracula");
    test::Hold(Obj("dracula"), 2.0f);  // exactly 2 s: nothing changes
    EXPECT_TRUE(Shown("dracula"));
    EXPECT_FALSE(Shown("bat"));
    EXPECT_EQ(At("dracula"), draculaStart);
    test::Hold(Obj("dracula"), 2.1f);
    EXPECT_FALSE(Shown("dracula"));
    EXPECT_TRUE(Shown("bat"));
    // The first change must not set the platform moving.
    EXPECT_EQ(At("platform"), platformStart);
    test::Hold(Obj("bat"), 2.1f);  // not on the platform yet: its button is off
    EXPECT_TRUE(Shown("bat"));

    test::DragBy(Obj("bat"), {300, 0});  // beside the lift: still draggable
    EXPECT_FALSE(level->isBatSnapped());
    test::DragTo(Obj("bat"), Obj("platform"));
    EXPECT_TRUE(level->isBatSnapped());
    // The snapped bat rests 200 above the platform's position, not on its centre.
    EXPECT_NEAR(At("bat").y, platformStart.y + 200, 0.5);

    test::Hold(Obj("bat"), 2.1f);
    // The ride takes time, so the state is polled for up to 2.5 s instead of being read at once.
    EXPECT_TRUE(Until([&] { return level->isLioraOnPlatform(); }, 2.5));
    EXPECT_NEAR(At("platform").y, At("platformPos1").y, 0.5);

    test::Hold(Figure("dracula"), 2.1f);
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 2.5));
    EXPECT_NEAR(At("platform").y, platformStart.y, 0.5);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(LevelTricky10Test, AShortHoldPutsTheFigureBackWhereItWas) {
    Start();
    engine::Vector3 start = At("dracula");
    engine::PointerHandle finger = test::Press(Obj("dracula"));
    // Well below the two seconds needed for a change.
    Seconds(0.3);
    EXPECT_NE(At("dracula"), start);  // bobbing while held
    test::Release(finger);
    // The comparison has no tolerance: the stored place has to be restored exactly, not approached
    // from wherever the bobbing stopped.
    EXPECT_EQ(At("dracula"), start);
}

}  // namespace
