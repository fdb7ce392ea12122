/*
 * Plays the level through taps that put slimes into inventory slots and drags that use them from
 * there. Red lights the torch, which brings up the arrow to the right part; blue and yellow
 * combine into green, and green on the lock wins. Slot numbers in the paths depend on the order of
 * the taps.
 */
#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/Level216/Level216.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level216Test : public test::OneLevelTest<Level216> {
protected:
    Level216Test() : OneLevelTest("Level216") {}
    // The name carries the slot too: "Slot1/roodSlijmSleuren" becomes
    // "Canvas/InventoryBar/Slot1/roodSlijmSleuren", so a lookup also checks where the item landed.
    engine::GameObject* Item(const char* name) { return Find("Canvas/InventoryBar/" + std::string(name)); }
    void LightTheTorch() {
        // Blue goes first to take Slot0, which leaves Slot1 for red.
        test::Tap(Obj("bg/blauwSlijm"));
        test::Tap(Obj("bg/roodSlijm"));
        EXPECT_FALSE(Shown("bg/roodSlijm"));
        EXPECT_NE(Item("Slot1/roodSlijmSleuren"), nullptr);
        EXPECT_FALSE(Shown("arrowRight"));
        DropOn(Item("Slot1/roodSlijmSleuren"), Obj("bg/fakkel"));
        // A failed assert leaves only this helper; the calling test runs on.
        ASSERT_TRUE(level_->torchBurns());
        Seconds(1.1);
    }
};

TEST_F(Level216Test, Level216IsWonByTheGreenSlimeOnTheLock) {
    auto* level = Start();
    LightTheTorch();
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_NEAR(Obj("duisternis")->GetComponent<engine::Image>()->color().a, 0, 1e-3f);
    test::Tap(Obj("arrowRight"));
    Seconds(1.2);
    ASSERT_TRUE(level->inRightPart());
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_FALSE(Shown("arrowRight"));
    test::Tap(Obj("bg/geelSlijm"));
    // The red slime was used up, so yellow takes its slot beside blue.
    DropOn(Item("Slot0/blauwSlijmSleuren"), Item("Slot1/geelSlijmSleuren"));
    ASSERT_TRUE(level->greenMade());
    Seconds(0.6);
    // Green sits in Slot0, where blue was, not in the slot it was dropped on.
    DropOn(Item("Slot0/groenSlijmSleuren"), Obj("bg/wachtwoordObject"));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("bg/geopendeDeur"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Only the red slime lights the torch; the blue one on it does nothing.
TEST_F(Level216Test, Level216sTorchTakesOnlyTheRedSlime) {
    auto* level = Start();
    test::Tap(Obj("bg/blauwSlijm"));
    DropOn(Item("Slot0/blauwSlijmSleuren"), Obj("bg/fakkel"));
    EXPECT_FALSE(level->torchBurns());
    EXPECT_FALSE(Shown("arrowRight"));
}

// The fire loops while the torch burns and stops when the level goes.
TEST_F(Level216Test, Level216sFireStopsWithTheLevel) {
    Start();
    LightTheTorch();
    EXPECT_EQ(engine::AudioLog::CountPlayed("ates"), 1);
    ASSERT_TRUE(Load("NextLevelWin"));
    Frames(1);
    // The last "ates" entry decides: a play followed by a stop gives true, a further play false
    // again.
    bool stopped = false;
    for (const auto& e : engine::AudioLog::Entries())
        if (e.clip == "ates") stopped = e.kind == engine::AudioLogEntry::Kind::Stop;
    EXPECT_TRUE(stopped);
}

}  // namespace
