#include <string>

#include "engine/audio/AudioLog.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level158/Level158.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level158Test : public test::OneLevelTest<Level158> {
protected:
    Level158Test() : OneLevelTest("Level158") {}
    bool HornDrags() { return Obj("zelvoHorn")->GetComponent<DraggableItem>()->enabled(); }
};

TEST_F(Level158Test, Level158IsWonByDroppingTheStarsThenTheHornIntoTheLava) {
    auto* level = Start();
    // Locked: a drag leaves the horn where it lies.
    const engine::Vector3 hornAt = Obj("zelvoHorn")->transform()->position();
    DropOn(Obj("zelvoHorn"), Obj("lava"));
    EXPECT_EQ(Obj("zelvoHorn")->transform()->position(), hornAt);
    for (int star = 1; star <= 6; ++star) test::Tap(Obj("star" + std::to_string(star) + "/tap"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("star_twinkle"), 6);
    // A tapped star takes no second tap: its button is hidden at once.
    EXPECT_FALSE(Shown("star1/tap"));
    // Landed after 0.8 s; each splash counts 0.5 s later, and the sixth unlocks the horn.
    Seconds(1.0);
    EXPECT_FALSE(Shown("star6"));
    EXPECT_LT(level->cnt, 6);
    EXPECT_FALSE(HornDrags());
    Seconds(0.5);
    EXPECT_EQ(level->cnt, 6);
    EXPECT_TRUE(HornDrags());
    EXPECT_FALSE(Shown("splash2"));
    DropOn(Obj("zelvoHorn"), Obj("lava"));
    EXPECT_FALSE(Shown("zelvoHorn"));
    EXPECT_TRUE(Shown("splash"));
    Seconds(0.6);
    EXPECT_TRUE(Shown("liora/faceHappy"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("yess"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
