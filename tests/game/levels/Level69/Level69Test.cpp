#include <cmath>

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

// Without taps Loki's light passes 1.3 after the steps that 1.008 a step takes from the
// scene's start; the outcome waits for the step after that.
TEST_F(Level69Test, Level69IsLostWithoutTaps) {
    auto* level = Start();
    const engine::Vector3 thor = WorldOf("Stage/thor");
    const float start = level->lokiLight->localScale().x;
    const double seconds = std::ceil(std::log(1.3 / start) / std::log(1.008)) * 0.02;
    Seconds(seconds - 0.1);
    EXPECT_FALSE(level->done);
    Seconds(0.2);
    EXPECT_TRUE(level->done);
    EXPECT_FALSE(Shown("Stage/thorLight"));
    Seconds(1.1);
    EXPECT_NEAR(WorldOf("Stage/thor").x, thor.x - 1500, 0.5);
    EXPECT_NEAR(WorldOf("Stage/thor").y, thor.y, 0.5);
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Played by taps on the sky: a quick tapper wins while Loki's light is still drawn the right
// way round; a slow one, or one who stops after four quick taps, loses. Every run ends in a
// win or a loss, and neither light is ever drawn mirrored.
TEST_F(Level69Test, Level69TapRacesEndInAWinOrALoss) {
    struct Case {
        const char* player;
        double gap;  // seconds between taps
        int taps;
        bool won;
    };
    for (Case c : {Case{"five at once", 0, 5, true}, Case{"quick", 0.15, 40, true}, Case{"steady", 0.3, 40, true},
                   Case{"four quick, then none", 0.1, 4, false}, Case{"slow", 0.5, 40, false},
                   Case{"one, then none", 0, 1, false}}) {
        auto* level = Start();
        bool mirrored = false;
        auto watch = [&](double seconds) {
            Until([&] {
                for (auto* light : {level->thorLight.get(), level->lokiLight.get()})
                    if (light->localScale().x <= 0 || light->localScale().y <= 0) mirrored = true;
                return level->done;
            }, seconds);
        };
        for (int i = 0; i < c.taps && !level->done; ++i) {
            TapSky();
            watch(c.gap);
        }
        watch(30);
        ASSERT_TRUE(level->done) << c.player << ": neither won nor lost";
        EXPECT_FALSE(mirrored) << c.player;
        EXPECT_EQ(Shown("Stage/lokiLight"), !c.won) << c.player;
        EXPECT_TRUE(c.won ? WinScreenWithin(4) : LoseScreenWithin(4)) << c.player;
    }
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
