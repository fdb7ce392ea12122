#include "engine/audio/AudioLog.h"
#include "game/families/tricky/LevelTricky14.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky14Test : public test::LevelPlayTest {
protected:
    LevelTricky14* Start() {
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        return Open<LevelTricky14>("LevelTricky14");
    }
    float RockHeight() { return Obj("rock")->rectTransform()->sizeDelta().y; }
};

// 240 units up stretches the rock from 160 to exactly 400, two and a half times its height.
TEST_F(LevelTricky14Test, IsWonByStretchingTheRockInTimeAndBreakingTheCrack) {
    auto* level = Start();
    test::DragBy(Obj("rockStretcher"), {0, 120});
    EXPECT_FLOAT_EQ(RockHeight(), 280);
    test::DragBy(Obj("rockStretcher"), {0, 120});
    EXPECT_TRUE(level->isRockDone());
    EXPECT_TRUE(Shown("rockBig"));
    EXPECT_FALSE(Shown("rockStretcher"));
    EXPECT_TRUE(Until([&] { return Get<DraggableItem>("Canvas/bg")->enabled(); }, 4));
    EXPECT_FALSE(level->IsEnding());

    test::DragBy(Obj("bg"), {0, -200});
    test::Tap(Obj("crack"));  // the first tap only shakes the wall
    Frames(2);
    EXPECT_FALSE(Shown("crack/broken"));
    test::Tap(Obj("crack"));
    EXPECT_TRUE(Shown("crack/broken"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("borrickLeaving"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Liora dragged beforehand does not fall or cry, but the level is lost all the same.
TEST_F(LevelTricky14Test, IsLostWhenTheRockIsTooShortAsTheSpellFlies) {
    for (bool lioraDragged : {false, true}) {
        auto* level = Start();
        test::DragBy(Obj("rockStretcher"), {0, 100});
        if (lioraDragged) test::DragBy(Obj("liora"), {-150, 0});
        Seconds(2.9);
        EXPECT_FALSE(level->IsEnding());
        EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 1.5));
        EXPECT_TRUE(Shown("draculaLaughing"));
        EXPECT_EQ(engine::AudioLog::CountPlayed("liora_sad"), lioraDragged ? 0 : 1);
        EXPECT_TRUE(LoseScreenWithin(4));
        engine::AudioLog::Clear();
    }
}

// The charge is over: stretching the rock now does not stop the spell.
TEST_F(LevelTricky14Test, ARockStretchedAfterTheChargeDoesNotStopTheSpell) {
    auto* level = Start();
    Seconds(3.2);
    test::DragBy(Obj("rockStretcher"), {0, 300});
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 1.5));
    EXPECT_TRUE(level->HasLost() || LoseScreenWithin(4));
}

}  // namespace
