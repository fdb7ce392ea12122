#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/Level202/Level202.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level202Test : public test::OneLevelTest<Level202> {
protected:
    Level202Test() : OneLevelTest("Level202") {}
    engine::Vector3 At(const std::string& path) { return Obj(path)->transform()->position(); }
};

// Liora onto Kenzo's spot, then Vesna onto Liora's: the door fills in and the level is won.
TEST_F(Level202Test, Level202IsWonByTheTowerLioraOnKenzoAndVesnaOnLiora) {
    auto* level = Start();
    test::DragTo(Obj("liora"), Obj("kenzo/kenzoSpot"));
    EXPECT_EQ(At("liora"), At("kenzo/kenzoSpot"));
    Seconds(1);
    EXPECT_TRUE(level->kenzoLiora);
    EXPECT_FALSE(level->over);
    test::DragTo(Obj("vesna"), Obj("liora/lioraSpot"));
    EXPECT_EQ(At("vesna"), At("liora/lioraSpot"));
    ASSERT_TRUE(Until([&] { return level->over; }, 1.5));
    Seconds(0.7);
    EXPECT_FLOAT_EQ(Obj("door")->GetComponent<engine::Image>()->fillAmount(), 1);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Vesna on Liora alone opens nothing, and a snapped character cannot be dragged for a second.
TEST_F(Level202Test, Level202OnePairAloneOpensNothing) {
    auto* level = Start();
    test::DragTo(Obj("vesna"), Obj("liora/lioraSpot"));
    const engine::Vector3 snapped = At("vesna");
    EXPECT_EQ(snapped, At("liora/lioraSpot"));
    test::DragBy(Obj("vesna"), {300, -300});
    EXPECT_EQ(At("vesna"), snapped) << "locked right after the snap";
    Seconds(2);
    EXPECT_TRUE(level->lioraVesna);
    EXPECT_FALSE(level->over);
    test::DragBy(Obj("vesna"), {300, -300});
    EXPECT_NE(At("vesna"), snapped) << "free again after a second";
}

// A pebble lying on a spot beside the partner stays there too: the pair still holds on every
// frame, and the tower still opens the door.
TEST_F(Level202Test, Level202AnotherThingOnTheSpotDoesNotClearThePair) {
    auto* level = Start();
    test::DragTo(Obj("liora"), Obj("kenzo/kenzoSpot"));
    auto* pebble = engine::GameObject::Create("pebble");
    pebble->transform()->setPosition(At("kenzo/kenzoSpot"));
    auto* collider = pebble->AddComponent<engine::BoxCollider2D>();
    collider->setSize({40, 40});
    collider->setIsTrigger(true);
    pebble->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    bool heldEveryFrame = true;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        heldEveryFrame = heldEveryFrame && level->kenzoLiora;
    }
    EXPECT_TRUE(heldEveryFrame) << "the pebble on the spot cleared the pair";
    Seconds(0.5);
    test::DragTo(Obj("vesna"), Obj("liora/lioraSpot"));
    EXPECT_TRUE(Until([&] { return level->over; }, 1.5));
}

}  // namespace
