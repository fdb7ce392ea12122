#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "game/levels/Level44/Level44.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The player's ship sails at anchored x -452, its lanes 300 apart.
constexpr float kLaneX = -452, kLaneGap = 300;

class Level44Test : public test::LevelPlayTest {
protected:
    Level44* Start() {
        level_ = Open<Level44>("Level44");
        EXPECT_TRUE(Until([&] { return !level_->text1->isPlaying() && Frame(); }, 5));
        return level_;
    }
    bool Frame() {
        Frames(1);
        return true;
    }
    int Bullets(const char* name) {
        int n = 0;
        for (auto* t : Obj("bg")->transform()->children())
            if (t->gameObject()->name() == name && t->gameObject()->activeSelf()) ++n;
        return n;
    }
    int BulletsInLane(float laneY) {
        int n = 0;
        for (auto* t : Obj("bg")->transform()->children())
            if (t->gameObject()->name() == "bulletEnemy" &&
                std::abs(t->gameObject()->rectTransform()->anchoredPosition().y - laneY) < 40)
                ++n;
        return n;
    }
    // Whether an enemy bullet in the lane at y is about to reach or is on the ship's spot.
    bool Dangerous(float laneY) {
        for (auto* t : Obj("bg")->transform()->children()) {
            auto* b = t->gameObject()->rectTransform();
            if (t->gameObject()->name() != "bulletEnemy" || std::abs(b->anchoredPosition().y - laneY) > 40) continue;
            const float x = b->anchoredPosition().x - kLaneX;
            if (x > -110 && x < 150) return true;
        }
        return false;
    }
    void SwipeShip(int step) {
        test::Swipe(Obj("shipL"), {0, 200.f * static_cast<float>(step)});
        Frames(1);
    }
    // The player's first shot once it is out (null if none comes within `seconds`).
    engine::Ref<engine::GameObject> AwaitShot(double seconds) {
        engine::Ref<engine::GameObject> shot;
        Until([&] {
            for (auto* t : Obj("bg")->transform()->children())
                if (t->gameObject()->name() == "bulletMe") shot = engine::Ref<engine::GameObject>(t->gameObject());
            return static_cast<bool>(shot);
        }, seconds);
        return shot;
    }
    float EnemyLaneY() {
        if (!level_->shipR1Lost) return 0;
        if (!level_->shipR2Lost) return 300;
        return -300;
    }
    Level44* level_ = nullptr;
};

// A player dodging as a person would: into the enemy's lane while no bullet comes there, out
// to a free lane when one does; the ship's own shots do the rest.
TEST_F(Level44Test, Level44IsWonBySinkingThreeShipsWhileDodging) {
    auto* level = Start();
    for (int frame = 0; frame < 60 * 120 && !level->IsEnding(); ++frame) {
        const float here = kLaneGap * static_cast<float>(level->shipPos);
        const float target = EnemyLaneY();
        if (Dangerous(here)) {
            int step = level->shipPos < 1 && !Dangerous(here + kLaneGap) ? 1 : -1;
            if (level->shipPos + step < -1) step = 1;
            SwipeShip(step);
        } else if (target != here) {
            const int step = target > here ? 1 : -1;
            if (!Dangerous(here + kLaneGap * static_cast<float>(step))) SwipeShip(step);
        }
        Frames(1);
    }
    ASSERT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(level->shipR1Lost && level->shipR2Lost && level->shipR3Lost);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Staying in the first ship's lane loses at its first bullet; a second bullet after that does
// nothing, and the help then answers false.
TEST_F(Level44Test, Level44IsLostByAnEnemyHit) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->over; }, 10));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(level->HasLost());
    auto* second = engine::GameObject::Create("bulletEnemy")->AddComponent<engine::BoxCollider2D>();
    level->shipL->OnTriggerEnter2d.Invoke(second);
    EXPECT_FALSE(second->gameObject()->IsDestroyPending());
    EXPECT_FALSE(level->GetHelp().Result());
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Lanes stop at the top and the bottom.
TEST_F(Level44Test, Level44sShipStaysWithinTheThreeLanes) {
    auto* level = Start();
    for (int expected : {1, 1}) {
        SwipeShip(1);
        EXPECT_EQ(level->shipPos, expected);
    }
    EXPECT_FLOAT_EQ(Obj("shipL")->rectTransform()->anchoredPosition().y, 300);
    for (int expected : {0, -1, -1}) {
        SwipeShip(-1);
        EXPECT_EQ(level->shipPos, expected);
    }
    EXPECT_EQ(Obj("shipL")->rectTransform()->anchoredPosition(), (engine::Vector2{-452, -300}));
}

// A second player's bullet reaching the first ship while it sinks is ignored: the second ship
// comes on, and fires, once.
TEST_F(Level44Test, Level44IgnoresAHitOnAShipAlreadySunk) {
    auto* level = Start();
    auto hit = [&] {
        auto* bullet = engine::GameObject::Create("bulletMe", true);
        bullet->transform()->SetParent(Obj("bg")->transform(), false);
        level->shipR1->OnTriggerEnter2d.Invoke(bullet->AddComponent<engine::BoxCollider2D>());
        return bullet;
    };
    hit();
    EXPECT_TRUE(level->shipR1Lost);
    EXPECT_TRUE(Shown("shipR2"));
    auto* late = hit();
    EXPECT_FALSE(late->IsDestroyPending());
    Seconds(2.05);
    EXPECT_EQ(BulletsInLane(300), 1);  // the second ship's first bullet, not two
    EXPECT_FALSE(level->over);
}

// The ship is drawn mirrored to face the enemy; its shots still leave from its bow, on the
// screen, and reach the enemy in the middle lane when 150 units a second bring them there.
TEST_F(Level44Test, Level44sShotsLeaveFromTheBow) {
    auto* level = Start();
    engine::Ref<engine::GameObject> shot = AwaitShot(4);
    ASSERT_TRUE(shot);
    const engine::Vector2 at = test::ScreenPointOf(shot.get());
    const engine::Vector2 ship = test::ScreenPointOf(Obj("shipL"));
    EXPECT_GT(at.x, ship.x) << "the shot starts behind the ship";
    EXPECT_LT(at.x, ship.x + 160);
    EXPECT_GE(at.x, 0);
    const engine::Vector2 enemy = test::ScreenPointOf(Obj("shipR1"));
    const float reach = (enemy.x - at.x - 60 - 15) / 150;  // to the enemy's hull, the shot's own half width
    Seconds(reach - 0.2);
    EXPECT_FALSE(level->shipR1Lost);
    Seconds(0.4);
    EXPECT_TRUE(level->shipR1Lost);
}

// Unaimed bullets die at the far side; the sea keeps moving after the end.
TEST_F(Level44Test, Level44sBulletsEndAtTheEdgeAndTheSeaScrollsOn) {
    auto* level = Start();
    level->shipR1->gameObject()->SetActive(false);
    SwipeShip(1);
    engine::Ref<engine::GameObject> shot = AwaitShot(6);
    ASSERT_TRUE(shot);
    float lastX = 0;
    ASSERT_TRUE(Until([&] {
        if (shot) lastX = shot->rectTransform()->anchoredPosition().x;
        return !shot;
    }, 10));
    EXPECT_NEAR(lastX, 600, 5);
    level->over = true;
    const float x = Obj("seaParent")->transform()->localPosition().x;
    Frames(2);
    EXPECT_NE(Obj("seaParent")->transform()->localPosition().x, x);
    const int inFlight = Bullets("bulletMe");
    Seconds(3.1);
    EXPECT_LE(Bullets("bulletMe"), inFlight);  // the ship fires no more after the end
}

}  // namespace
