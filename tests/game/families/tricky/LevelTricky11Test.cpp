/*
 * Plays the level in which Liora is dragged to Dracula and the device is then turned upside down.
 * The turn ends the level either way: won if the two are together, lost if not. The orientation
 * also counts when it was already upside down at the start, so tests that turn the device depend
 * on it being put back afterwards.
 */
#include "engine/audio/AudioLog.h"
#include "engine/input/InputDriver.h"
#include "game/families/tricky/LevelTricky11.h"
#include "support/LevelPlay.h"

using namespace game;
using engine::DeviceOrientation;

namespace {

class LevelTricky11Test : public test::LevelPlayTest {
protected:
    LevelTricky11* Start() {
        // Loaded before the level, so that an AudioManager exists by the time the imps' voices are
        // to be heard and counted.
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        return Open<LevelTricky11>("LevelTricky11");
    }
    void TearDown() override {
        // Left upside down, the device would make the next start of this level a loss at once.
        engine::InputDriver::SetOrientation(DeviceOrientation::Portrait);
        test::LevelPlayTest::TearDown();
    }
    float ImpsY() { return Obj("imps")->transform()->position().y; }
};

TEST_F(LevelTricky11Test, IsWonByTakingLioraToDraculaAndTurningTheDeviceUpsideDown) {
    auto* level = Start();
    Seconds(3);
    // Three voices in three seconds, about one a second.
    EXPECT_EQ(engine::AudioLog::CountPlayed("imp_voice"), 3);
    engine::Vector2 dracula = test::ScreenPointOf(Obj("dracula"));
    test::DragTo(Obj("liora"), dracula + engine::Vector2(0, -60));  // not close enough
    EXPECT_TRUE(Shown("liora"));
    test::DragTo(Obj("liora"), dracula);
    EXPECT_FALSE(Shown("liora"));
    EXPECT_FALSE(Shown("dracula"));
    EXPECT_TRUE(Shown("lioraWithDracula"));
    // A sideways turn must not end the level, even with the pair together.
    test::Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_FALSE(level->IsEnding());
    // Read before the turn, because the imps then move up by 1500 and the check below needs their
    // old height.
    float impsY = ImpsY();
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    test::Turn(DeviceOrientation::Portrait);  // turning back changes nothing
    Seconds(2.1);
    EXPECT_NEAR(ImpsY(), impsY + 1500, 1);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(LevelTricky11Test, IsLostWhenTurnedUpsideDownWithoutLiora) {
    auto* level = Start();
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(LoseScreenWithin(4));
}

TEST_F(LevelTricky11Test, IsLostAtOnceWhenItStartsUpsideDown) {
    // Set before the level opens, so no turn happens during play and the level has to read the
    // orientation itself.
    engine::InputDriver::SetOrientation(DeviceOrientation::PortraitUpsideDown);
    auto* level = Start();
    Frames(1);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
