#include "engine/audio/AudioLog.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/Level109/Level109.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level109Test : public test::OneLevelTest<Level109> {
protected:
    Level109Test() : OneLevelTest("Level109") {}
    static bool MusicMuted() { return AudioManager::instance()->musicSource->mute(); }
};

// Bubbles come every 1.5 s; an ordinary man's mouth changes and the headphones can be taken
// again; on the giant-to-be they stay and win. The music is muted for the level only.
TEST_F(Level109Test, Level109IsWonByTheHeadphonesOnTheRightMan) {
    AudioManager::SetMusicOn(true);
    auto* level = Start();
    EXPECT_TRUE(MusicMuted());
    Seconds(1.6);
    EXPECT_TRUE(Shown("speech0"));
    EXPECT_FALSE(Shown("speech1"));

    const engine::Vector3 home = Obj("headphone")->transform()->position();
    test::DragBy(Obj("headphone"), {-300, 100});  // onto no head: back home
    Seconds(1.1);
    EXPECT_EQ(Obj("headphone")->transform()->position(), home);
    EXPECT_TRUE(Shown("balloon"));

    // Up the left side, clear of the middle man.
    test::DragTo(Obj("headphone"), test::ScreenPointOf(Obj("headphone")) + engine::Vector2{-330, 0});
    test::DragTo(Obj("headphone"), Obj("man1/man1Head"));
    EXPECT_FALSE(Shown("balloon"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("man1/man1Head/mouth1"));
    EXPECT_EQ(Obj("headphone")->transform()->position(), Obj("man1/man1Head/headphone")->transform()->position());

    test::DragTo(Obj("headphone"), Obj("man2/Head"));
    Seconds(2.1);
    EXPECT_TRUE(Shown("giant"));
    EXPECT_FALSE(Shown("headphone"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    EXPECT_FALSE(MusicMuted());  // the music plays again after the level
    ExpectCleanLog();
}

// The level undoes its own mute, even when the music setting was switched off meanwhile, and
// mutes nothing when the setting is off from the start.
TEST_F(Level109Test, Level109UnmutesExactlyWhatItMuted) {
    AudioManager::SetMusicOn(true);
    auto* level = Start();
    ASSERT_TRUE(level->mutedMusic());
    AudioManager::SetMusicOn(false);
    LoadText("Elsewhere", R"({ "scene": "Elsewhere", "objects": [] })");
    EXPECT_FALSE(MusicMuted());

    AudioManager::SetMusicOn(false);
    level = Start();
    EXPECT_FALSE(level->mutedMusic());
    EXPECT_FALSE(MusicMuted());
    AudioManager::SetMusicOn(true);
}

}  // namespace
