#include "engine/audio/AudioLog.h"
#include "game/levels/Level69/Level69.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level69Test : public test::LevelPlayTest {
protected:
    Level69* Start() {
        StartAudio();
        engine::AudioLog::Clear();
        level_ = Open<Level69>("Level69");
        return level_;
    }
    engine::Vector3 WorldOf(const char* path) { return Obj(path)->transform()->position(); }
    void TapSky() { test::Tap(engine::Vector2{540, 1600}); }
    Level69* level_ = nullptr;
};

// Loki is blown 1000 units to the right in the world, whatever his parent's place.
TEST_F(Level69Test, Level69IsWonByOutTappingLokisLight) {
    auto* level = Start();
    const engine::Vector3 loki = WorldOf("Stage/loki");
    for (int i = 0; i < 40 && !level->done; ++i) TapSky();
    ASSERT_TRUE(level->done);
    EXPECT_FALSE(Shown("Stage/lokiLight"));
    EXPECT_TRUE(Shown("Stage/thorLight"));
    const int blips = engine::AudioLog::CountPlayed("blip");
    TapSky();
    EXPECT_EQ(engine::AudioLog::CountPlayed("blip"), blips) << "taps after the outcome play nothing";
    Seconds(1.1);
    EXPECT_NEAR(WorldOf("Stage/loki").x, loki.x + 1000, 0.5);
    EXPECT_NEAR(WorldOf("Stage/loki").y, loki.y, 0.5);
    EXPECT_TRUE(Shown("Stage/thor/faceGlad"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Without taps Loki's light passes 1.3 (from 0.4, at 1.008 a step: in about 3 s).
TEST_F(Level69Test, Level69IsLostWithoutTaps) {
    auto* level = Start();
    const engine::Vector3 thor = WorldOf("Stage/thor");
    Seconds(2.8);
    EXPECT_FALSE(level->done);
    Seconds(0.3);
    EXPECT_TRUE(level->done);
    EXPECT_FALSE(Shown("Stage/thorLight"));
    Seconds(1.1);
    EXPECT_NEAR(WorldOf("Stage/thor").x, thor.x - 1500, 0.5);
    EXPECT_NEAR(WorldOf("Stage/thor").y, thor.y, 0.5);
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Exactly at the limits a step decides nothing; both past them, Thor wins.
TEST_F(Level69Test, Level69DecidesOnlyPastTheLimitsAndTheWinComesFirst) {
    struct Case {
        float thor, loki;
        bool done, lost;
    };
    for (Case c : {Case{1.5f, 1.3f, false, false}, Case{1.51f, 1.31f, true, false}, Case{1.0f, 1.31f, true, true}}) {
        auto* level = Start();
        level->thorLight->setLocalScale({c.thor, c.thor, 1});
        level->lokiLight->setLocalScale({c.loki, c.loki, 1});
        level->FixedUpdate();
        EXPECT_EQ(level->done, c.done) << c.thor << " " << c.loki;
        if (!c.done) {
            EXPECT_FLOAT_EQ(level->lokiLight->localScale().x, c.loki * level->lokiFactor);
            continue;
        }
        Seconds(2.1);
        EXPECT_EQ(level->HasLost(), c.lost) << c.thor << " " << c.loki;
    }
}

}  // namespace
