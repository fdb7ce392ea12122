/*
 * Unplugs the TV and then swipes vura's head, checking that the swipe does nothing in the opposite
 * order. The second test unplugs by hand and leaves the rest to the help, which must not repeat
 * that step.
 */
#include "engine/audio/AudioSource.h"
#include "game/levels/Level96/Level96.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level96Test : public test::OneLevelTest<Level96> {
protected:
    Level96Test() : OneLevelTest("Level96") {}
    void SwipeHead() { test::Swipe(Obj("vura/vuraHead"), {200, 0}); }
    bool TvSounds() { return level_->gameObject()->GetComponent<engine::AudioSource>()->isPlaying(); }
    // The x scales of the man and the two heads, gathered in one list so that a single comparison
    // covers all three.
    std::vector<float> FacingX() {
        return {level_->man->localScale().x, level_->head1->localScale().x, level_->head2->localScale().x};
    }
};

TEST_F(Level96Test, Level96IsWonByUnpluggingTheTvThenSwipingVurasHead) {
    auto* level = Start();
    EXPECT_TRUE(TvSounds());
    SwipeHead();  // the TV still glows: nothing, and the swipe is not used up
    EXPECT_FALSE(level->done());
    EXPECT_TRUE(Shown("vura"));

    test::Tap(Obj("cable"));
    EXPECT_FALSE(Shown("tvLight"));
    EXPECT_FALSE(Shown("cable"));
    EXPECT_TRUE(Shown("cableUnplugged"));
    // The TV's sound plays from a source on the level's own object, and unplugging stops it along
    // with the light.
    EXPECT_FALSE(TvSounds());
    EXPECT_EQ(FacingX(), (std::vector<float>{1, 1, 1}));

    SwipeHead();
    EXPECT_TRUE(level->done());
    EXPECT_TRUE(Shown("vura1"));
    EXPECT_TRUE(Shown("liora1"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Help after the player unplugged the TV leaves the man facing away: he is turned once only.
TEST_F(Level96Test, Level96sHelpSkipsTheUnpluggingWhenAlreadyDone) {
    auto* level = Start();
    test::Tap(Obj("cable"));
    ASSERT_EQ(FacingX(), (std::vector<float>{1, 1, 1}));
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 3));
    EXPECT_TRUE(help.Result());
    // The same values as before the help, so a second turn would show up here.
    EXPECT_EQ(FacingX(), (std::vector<float>{1, 1, 1}));
    EXPECT_TRUE(Shown("vura1"));
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
