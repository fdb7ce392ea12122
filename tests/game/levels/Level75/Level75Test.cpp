#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/DraggableItemV2.h"
#include "game/levels/Level75/Level75.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level75Test : public test::OneLevelTest<Level75> {
protected:
    Level75Test() : OneLevelTest("Level75") {}
    float Fill() { return level_->powerFieldFull->fillAmount(); }
    void Burn(int person) { test::DragTo(Obj("person" + std::to_string(person)), Obj("drac")); }
};

// Two burned are not enough; the third drains the field over 1 s and the win follows 1 s later.
TEST_F(Level75Test, Level75IsWonByBurningAllThreePeople) {
    Start();
    Burn(2);
    Burn(1);
    EXPECT_TRUE(level_->hasBurned(1) && level_->hasBurned(2));
    EXPECT_FALSE(Obj("person1")->GetComponent<DraggableItemV2>()->enabled());
    const float before = Fill();
    Frames(30);
    EXPECT_NEAR(Fill(), before + 0.03f, 0.002f);
    EXPECT_FALSE(level_->isDone());

    Burn(3);
    Frames(2);
    EXPECT_TRUE(level_->isDone());
    Seconds(1.05);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FALSE(Shown("powerFieldFull"));
    EXPECT_TRUE(Shown("drac/face1"));
    EXPECT_FLOAT_EQ(Obj("drac")->transform()->eulerAngles().z, 0);
    EXPECT_FALSE(level_->IsEnded());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// 0.001 a frame from empty: full after about 1000 frames, then lost. Paused frames add nothing.
TEST_F(Level75Test, Level75IsLostWhenTheFieldFillsAfterAbout1000Frames) {
    Start();
    const float before = Fill();
    engine::Time::setTimeScale(0);
    Frames(20);
    EXPECT_EQ(Fill(), before);
    engine::Time::setTimeScale(1);
    int frames = 0;
    while (!level_->isDone() && frames < 1100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 1000, 3);
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Released 150 units or more from Dracula, a person stays unburned and can still be dragged.
TEST_F(Level75Test, Level75sPeopleBurnOnlyCloseToDracula) {
    Start();
    engine::Vector2 drac = test::ScreenPointOf(Obj("drac"));
    test::DragTo(Obj("person3"), drac + engine::Vector2{155, 0});
    Frames(1);
    EXPECT_FALSE(level_->hasBurned(3));
    EXPECT_TRUE(Obj("person3")->GetComponent<DraggableItemV2>()->enabled());
    test::DragTo(Obj("person3"), drac + engine::Vector2{140, 0});
    EXPECT_TRUE(level_->hasBurned(3));
}

}  // namespace
