/*
 * Plays Level214, where Kenzo meets the big slime and the side with more hearts decides the end.
 * He starts with 3 and each of the two gifts adds 3, so both give him 9 against the slime's 7.
 * GiveBothGifts brings the level to that state for the winning tests and reads level_, so Start
 * has to run before it. The other tests cover too few hearts, a tie and a hat that is not pulled
 * far enough.
 */
#include "engine/audio/AudioLog.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level214/Level214.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level214Test : public test::OneLevelTest<Level214> {
protected:
    Level214Test() : OneLevelTest("Level214") {}
    bool Draggable(const char* path) { return Obj(path)->GetComponent<DraggableItem>()->enabled(); }
    // The order matters: Vesna's hearts stay hidden until the hat is off, so the hat is dragged
    // away before they are dropped on Kenzo's. A failed ASSERT leaves only this helper, and the
    // calling test runs on.
    void GiveBothGifts() {
        DropOn(Obj("LioraHarten"), Obj("kenzosHarten"));
        ASSERT_TRUE(level_->lioraHeartsPicked());
        test::DragTo(Obj("Hoed"), test::ScreenPointOf(Obj("Hoed")) + engine::Vector2{-250, 300});
        ASSERT_TRUE(level_->vesnasHatPicked());
        Seconds(0.6);
        DropOn(Obj("VesnasHarten"), Obj("kenzosHarten"));
        ASSERT_TRUE(level_->vesnasHeartsPicked());
        Seconds(1);
    }
};

TEST_F(Level214Test, Level214IsWonWithBothGiftsOfHearts) {
    auto* level = Start();
    EXPECT_FALSE(Shown("VesnasHarten"));  // under the hat
    GiveBothGifts();
    EXPECT_EQ(level->kenzosHartenOptellen, 9);
    EXPECT_FALSE(Draggable("LioraHarten"));
    EXPECT_FALSE(Draggable("VesnasHarten"));
    // The hat left the head and falls away.
    EXPECT_FALSE(Draggable("Hoed"));
    EXPECT_FALSE(Obj("Hoed")->GetComponent<engine::Rigidbody2D>()->isKinematic());
    // A gift counts once, even dropped again.
    DropOn(Obj("LioraHarten"), Obj("kenzosHarten"));
    EXPECT_EQ(level->kenzosHartenOptellen, 9);

    DropOn(Obj("kenzo"), Obj("grootSlijm"));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("sword"), 1);
    // One play for each gift: the repeated drop of LioraHarten above adds no third.
    EXPECT_EQ(engine::AudioLog::CountPlayed("kalpler_loading"), 2);
    ExpectCleanLog();
}

TEST_F(Level214Test, Level214sBeatenSlimeLosesItsCrownAndKenzoKeepsTheSurplus) {
    auto* level = Start();
    GiveBothGifts();
    DropOn(Obj("kenzo"), Obj("grootSlijm"));
    Seconds(1.5);
    EXPECT_TRUE(Shown("grootSlijm/beatenFace"));
    EXPECT_FALSE(Shown("grootSlijm/angryFace"));
    EXPECT_FALSE(Shown("grootSlijm/slijmHooftStuk"));
    EXPECT_FALSE(Obj("slijmKroon")->GetComponent<engine::Rigidbody2D>()->isKinematic());
    // 9 against 7: the first two of Kenzo's hearts stay.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(level->kenzosHartenTrasnformen[i]->transform()->localScale().x > 0.5f, i < 2) << i;
}

// Kenzo needs strictly more hearts: straight away (3 to 7), or level with the slime, he is eaten.
TEST_F(Level214Test, Level214IsLostWithoutMoreHeartsThanTheSlime) {
    for (bool levelled : {false, true}) {
        SCOPED_TRACE(levelled);
        auto* level = Start();
        if (levelled) {
            // Lowered from 7 to 6 so that a single gift, 3 + 3, makes an exact tie.
            level->slijmsHartenOptellen = 6;
            DropOn(Obj("LioraHarten"), Obj("kenzosHarten"));
            ASSERT_EQ(level->kenzosHartenOptellen, 6);
        }
        DropOn(Obj("kenzo"), Obj("grootSlijm"));
        EXPECT_FALSE(Draggable("kenzo"));
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

// A hat dropped while it still touches her head stays there, and her hearts stay hidden.
TEST_F(Level214Test, Level214sHatDroppedOnTheHeadStays) {
    auto* level = Start();
    test::DragBy(Obj("Hoed"), {10, 10});
    Frames(5);
    EXPECT_FALSE(level->vesnasHatPicked());
    EXPECT_TRUE(Draggable("Hoed"));
    EXPECT_TRUE(Obj("Hoed")->GetComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_FALSE(Shown("VesnasHarten"));
    // The second hat picture follows the hat.
    const engine::Vector3 gap = Obj("vesnahoed2")->transform()->position() - Obj("Hoed")->transform()->position();
    // The distance between the two pictures is compared, not their places, so the check holds even
    // while the hat is already falling.
    test::DragBy(Obj("Hoed"), {-300, 300});
    Frames(2);
    const engine::Vector3 now = Obj("vesnahoed2")->transform()->position() - Obj("Hoed")->transform()->position();
    EXPECT_NEAR(now.x, gap.x, 1);
    EXPECT_NEAR(now.y, gap.y, 1);
}

}  // namespace
