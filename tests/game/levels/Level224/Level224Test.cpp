/*
 * Plays the level with simulated taps, drags and drops, then checks its state, the objects shown
 * and the audio log. The winning path takes the headphones off, waits until Vura has tried the
 * door, opens the drawer and drops its key on her. The other tests start the level afresh and
 * follow the headphones, the knocks, the music and the help.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level224/Level224.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level224Test : public test::OneLevelTest<Level224> {
protected:
    Level224Test() : OneLevelTest("Level224") {}
    // The path leads through the head, so the first call must come while they still hang there;
    // the kept reference then finds them wherever a drag puts them.
    engine::GameObject* Headphones() {
        if (!headphones_) headphones_ = engine::Ref<engine::GameObject>(Obj("vura/head/headphonesDrag"));
        return headphones_.get();
    }
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    void TakeTheHeadphonesOff() {
        test::DragBy(Headphones(), {0, -500}, 20);
        Frames(5);
        ASSERT_TRUE(level_->headphonesOff());
        ASSERT_TRUE(Until([&] { return level_->vuraTriedDoor(); }, 6));
    }
    engine::Ref<engine::GameObject> headphones_;
};

TEST_F(Level224Test, Level224IsWonByTheKeyOnceVuraHasTriedTheDoor) {
    auto* level = Start();
    // The drawer stays shut while she listens to her music.
    test::Tap(Obj("drawerButton"));
    EXPECT_FALSE(level->drawerOpen());
    TakeTheHeadphonesOff();
    EXPECT_TRUE(Shown("vura/head/vuraEyesOpenedFace"));
    // A negative x scale mirrors her: she has turned round.
    EXPECT_NEAR(Obj("vura")->transform()->localScale().x, -1, 1e-3f);
    test::Tap(Obj("drawerButton"));
    ASSERT_TRUE(level->drawerOpen());
    DropOn(Obj("drawerButton/openedDrawer/key"), Obj("vura/vuraTrigger"));
    ASSERT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("muur/doorOpened"));
    // The clip comes with a delay: not yet at the drop, once 0.3 s later.
    EXPECT_EQ(engine::AudioLog::CountPlayed("pardon_me"), 0);
    Seconds(0.3);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pardon_me"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Released on her head the headphones stay on and the music plays on; it plays three times.
TEST_F(Level224Test, Level224sHeadphonesLetGoOnTheHeadStayOn) {
    auto* level = Start();
    auto drag = test::Press(Headphones());
    test::MoveTo(drag, test::ScreenPointOf(Headphones()) + engine::Vector2{20, 0});
    test::Release(drag);
    Seconds(1.2);
    EXPECT_FALSE(level->headphonesOff());
    EXPECT_EQ(Headphones()->transform()->parent()->gameObject()->name(), "head");
    Seconds(13);
    EXPECT_EQ(engine::AudioLog::CountPlayed("music"), 3);
}

// Once the headphones are off exactly three more knocks are heard while the door shakes on.
TEST_F(Level224Test, Level224sThreeKnocksAfterTheHeadphones) {
    auto* level = Start();
    test::DragBy(Headphones(), {0, -500}, 20);
    ASSERT_TRUE(level->headphonesOff());
    // Read right after the drag, without the helper's wait for the door, so that no later knock
    // slips into the baseline.
    const int before = engine::AudioLog::CountPlayed("kapiyi_zorlama");
    Seconds(15);
    EXPECT_EQ(engine::AudioLog::CountPlayed("kapiyi_zorlama") - before, 3);
    EXPECT_TRUE(Until([&] { return Shown("muur/knockIcon"); }, 3));
}

// The music does not outlive the scene.
TEST_F(Level224Test, Level224sMusicStopsWithTheScene) {
    Start();
    ASSERT_EQ(engine::AudioLog::CountPlayed("music"), 1);
    ASSERT_TRUE(Load("NextLevelWin"));
    Frames(1);
    // The last music entry decides: a play followed by a stop gives true, a stop followed by a new
    // play gives false.
    bool stopped = false;
    for (const auto& e : engine::AudioLog::Entries())
        if (e.clip == "music") stopped = e.kind == engine::AudioLogEntry::Kind::Stop;
    EXPECT_TRUE(stopped);
}

TEST_F(Level224Test, Level224sHelpPlaysTheWholeSolution) {
    auto* level = Start();
    EXPECT_TRUE(HelpAnswers(*level, 12));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
