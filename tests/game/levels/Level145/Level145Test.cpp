#include <string>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level145/Level145.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level145Test : public test::OneLevelTest<Level145> {
protected:
    Level145Test() : OneLevelTest("Level145") {}
    static std::string Minion(int i) { return "lane" + std::to_string(i) + (i == 5 ? "/minionBig" : "/minion"); }
    // Reloads from the next cartridge lying about; false when none is left.
    bool Reload() {
        for (int i = 0; i < 5; ++i) {
            const std::string cartridge = "cart" + std::to_string(i) + "/button";
            if (!Shown(cartridge)) continue;
            DropOn(Obj(cartridge), Obj("gun"));
            return true;
        }
        return false;
    }
};

// Taps on Vesna whenever a minion is in range, reloading from the cartridges when the gun is
// empty: every small minion falls, the big one loses its helmet and then vanishes.
TEST_F(Level145Test, Level145IsWonByShootingEveryMinionAndReloading) {
    auto* level = Start();
    bool helmetBroken = false;
    ASSERT_TRUE(Until([&] {
        if (level->bulletCnt < 1 && !Reload()) return level->IsEnding();
        test::Tap(Obj("vesna"));
        helmetBroken = helmetBroken || Shown("lane5/minionBig/helmetPieces") || Shown("Level/helmetPieces");
        return level->IsEnding();
    }, 30));
    EXPECT_TRUE(helmetBroken);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Left alone, the first minion reaches Vesna.
TEST_F(Level145Test, Level145IsLostWhenAMinionReachesVesna) {
    Start();
    EXPECT_TRUE(LoseScreenWithin(8));
}

// No minion in range: a tap uses no shot and makes no sound. With the gun empty a tap does
// nothing until a cartridge is put in.
TEST_F(Level145Test, ShotsNeedATargetInRangeAndALoadedGun) {
    auto* level = Start();
    engine::AudioLog::Clear();
    test::Tap(Obj("vesna"));
    EXPECT_EQ(level->bulletCnt, 2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pistol"), 0);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Until([&] {
            test::Tap(Obj("vesna"));
            return !Shown(Minion(i));
        }, 6)) << i;
    }
    EXPECT_EQ(level->bulletCnt, 0);
    ASSERT_TRUE(Until([&] { return Obj(Minion(2))->transform()->position().x < Obj("left")->transform()->position().x; }, 8));
    test::Tap(Obj("vesna"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pistol"), 2);
    ASSERT_TRUE(Reload());
    EXPECT_EQ(level->bulletCnt, 1);
    test::Tap(Obj("vesna"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pistol"), 3);
}

// The help first sets the end: started just before the first minion reaches Vesna (no skip
// bought, so a lose would count), the contact loses nothing and the help wins by its own shots.
TEST_F(Level145Test, TheHelpSetsTheEndFirstAndWins) {
    auto* level = Start();
    Seconds(4.6);
    // The help's task ends with the scene, after the win; only the outcome is looked at.
    engine::Task<bool> help = level->GetHelp();
    EXPECT_TRUE(WinScreenWithin(30));
}

}  // namespace
