#include "engine/audio/AudioLog.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/Level212/Level212.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The platform's local y once it has fallen.
constexpr float kFallenY = -365;

class Level212Test : public test::OneLevelTest<Level212> {
protected:
    Level212Test() : OneLevelTest("Level212") {}
    float PlatformY() { return Obj("platform")->transform()->localPosition().y; }
    engine::GameObject* Yellow(int i) { return Obj("yellow" + std::to_string(i) + "/slime"); }
    bool HangsOn(int point) { return Obj("platform/hookPoint" + std::to_string(point))->transform()->childCount() > 0; }
};

// Each yellow slime dragged onto the hook hangs on the free point nearest to it and the
// platform sinks by 10; the last one makes it fall to -365 and the level is won.
TEST_F(Level212Test, Level212IsWonByHangingEveryYellowSlime) {
    auto* level = Start();
    const float startY = PlatformY();
    ASSERT_TRUE(Until([&] { return Shown("explosion0") || Shown("explosion1"); }, 6)) << "Vesna shoots the red slimes";
    const engine::Vector3 hook = Obj("platform/hook")->transform()->position();
    test::DragTo(Yellow(3), engine::Vector2{hook.x + 100, hook.y});
    Seconds(0.6);
    EXPECT_TRUE(HangsOn(3) || HangsOn(2)) << "the point on the right, nearest to it";
    EXPECT_FALSE(HangsOn(0));
    EXPECT_NEAR(PlatformY(), startY - 10, 0.01);
    test::DragTo(Yellow(0), engine::Vector2{hook.x - 100, hook.y});
    Seconds(0.6);
    EXPECT_TRUE(HangsOn(0) || HangsOn(1));
    EXPECT_NEAR(PlatformY(), startY - 20, 0.01);
    EXPECT_FALSE(level->over);
    for (int i : {1, 2}) {
        test::DragTo(Yellow(i), Obj("platform/hook"));
        Seconds(0.6);
    }
    ASSERT_TRUE(level->over);
    Seconds(0.3);
    EXPECT_NEAR(PlatformY(), kFallenY, 0.01);
    EXPECT_GT(Obj("crushedSlime")->transform()->localScale().x, 0.9f);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Something else named "slime" that reaches the hook is skipped, and a contact after the fall
// replays nothing: the fall plays once.
TEST_F(Level212Test, Level212SkipsUnknownSlimesAndFallsOnce) {
    auto* level = Start();
    auto* stranger = engine::GameObject::Create("slime");
    stranger->transform()->setPosition(Obj("platform/hook")->transform()->position());
    auto* collider = stranger->AddComponent<engine::BoxCollider2D>();
    collider->setSize({40, 40});
    collider->setIsTrigger(true);
    stranger->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    Frames(3);
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(HangsOn(p)) << p;
    EXPECT_EQ(level->coupledSlimes.size(), 4u);
    engine::GameObject* first = Yellow(0);
    for (int i = 0; i < 4; ++i) {
        test::DragTo(Yellow(i), Obj("platform/hook"));
        Seconds(0.6);
    }
    ASSERT_TRUE(level->over);
    Seconds(0.5);
    const float fallen = PlatformY();
    level->hook->OnTriggerEnter2d.Invoke(first->GetComponent<engine::Collider2D>());
    Frames(30);
    EXPECT_EQ(PlatformY(), fallen);
    EXPECT_EQ(engine::AudioLog::CountPlayed("fall"), 1) << "the fall played again";
}

// The help hangs only the slimes not hung yet and wins; a second help returns at once.
TEST_F(Level212Test, Level212SecondHelpReturnsAtOnce) {
    auto* level = Start();
    test::DragTo(Yellow(1), Obj("platform/hook"));
    Seconds(0.6);
    engine::Task<bool> first = level->GetHelp();
    engine::Task<bool> second = level->GetHelp();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
    ASSERT_TRUE(Until([&] { return level->over; }, 6));
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
