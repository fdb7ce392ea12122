/*
 * Plays Level163 once from start to win: the bucket poured over the blue car turns it yellow, and
 * only then does a tap on the boot count. Boot taps before, during and after the pouring sit
 * between the steps, and the sound counts tell how often one took effect.
 */
#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/levels/Level163/Level163.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level163Test : public test::OneLevelTest<Level163> {
protected:
    Level163Test() : OneLevelTest("Level163") {}
    void TapBoot() {
        test::Tap(Obj("boot"));
        Frames(2);
    }
};

// The boot boards once: taps after it replay nothing.
TEST_F(Level163Test, Level163IsWonByPouringTheBucketOverTheCarThenTappingItsBootOnce) {
    auto* level = Start();
    TapBoot();
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_open"), 0);
    DropOn(Obj("bucket"), Obj("blueCar"));
    // The drop snaps the bucket exactly onto the car, so the car's position serves as its
    // reference.
    const engine::Vector3 carAt = Obj("blueCar")->transform()->position();
    EXPECT_EQ(Obj("bucket")->transform()->position(), carAt);
    // It cannot be dragged away while it pours.
    test::DragBy(Obj("bucket"), {-300, -200});
    EXPECT_EQ(Obj("bucket")->transform()->position(), carAt);
    TapBoot();  // still blue
    EXPECT_FALSE(level->carDone);
    // carDone stays false while the bucket pours and is set before these 3.3 s are up.
    Seconds(3.3);
    EXPECT_TRUE(level->carDone);
    EXPECT_FALSE(Shown("bucket"));
    EXPECT_EQ(Obj("blueCar")->GetComponent<engine::Image>()->sprite, level->yellowCarSprite);
    TapBoot();
    EXPECT_TRUE(Shown("lioraDorvin/liora/faceHappy"));
    Seconds(0.6);
    TapBoot();
    TapBoot();
    Seconds(0.6);
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_open"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("liora_woohoo"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
