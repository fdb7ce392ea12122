#include "game/families/action/ShootTargetScript.h"

#include <cmath>
#include <optional>

#include "engine/math/Quaternion.h"
#include "game/families/action/ActionPlay.h"

using namespace game;

namespace {

class ShootTargetScriptTest : public test::ActionPlayTest {
protected:
    ShootTargetScript* Start() {
        level_ = Play<ShootTargetScript>("ShootTarget1");
        return level_;
    }
    static engine::GameObject* Alive(const std::string& name) { return engine::GameObject::Find("Canvas/" + name); }
    bool Ready() { return level_->shootBtn->interactable; }
    void Fire() { test::Tap(Obj("shootBtn")); }

    // Where along the line of a shot fired now the bullet would meet `o`, its rectangle grown by
    // `margin` and moved on by the time the bullet takes to get there (walkers go left at
    // `speed`); none when it misses, is off the screen or out of the bullet's reach.
    std::optional<float> Meets(engine::GameObject* o, float speed, float margin) {
        engine::Vector3 from = level_->bulletPosition->position();
        engine::Vector3 aim = level_->target->position();
        float dx = aim.x - from.x, dy = aim.y - from.y, len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        engine::Vector3 c = o->transform()->position();
        if (c.x > 1080) return std::nullopt;
        engine::Vector2 half = o->rectTransform()->sizeDelta() * 0.5f + engine::Vector2{margin, margin};
        std::optional<float> enter;
        float travelled = 0;
        for (int i = 0; i < 3; ++i) {  // the meeting point, then where the walker is by then
            float x = c.x - speed * travelled / ShootTargetScript::BulletSpeed;
            float tx1 = (x - half.x - from.x) / dx, tx2 = (x + half.x - from.x) / dx;
            float ty1 = (c.y - half.y - from.y) / dy, ty2 = (c.y + half.y - from.y) / dy;
            float in = std::max(std::min(tx1, tx2), std::min(ty1, ty2));
            float out = std::min(std::max(tx1, tx2), std::max(ty1, ty2));
            if (in > out || out < 0) return std::nullopt;
            enter = travelled = std::max(in, 0.0f);
        }
        if (*enter > ShootTargetScript::BulletSpeed * level_->reloadDur * 0.8f) return std::nullopt;
        return enter;
    }
    // The first thing a shot fired now would hit, as a player lining up the crosshair sees it:
    // targets counted only when the line runs well inside them, the cat as soon as it is near.
    std::string FirstOnTheLine() {
        std::string first;
        float best = 1e9f;
        auto consider = [&](const char* name, float speed, float margin) {
            engine::GameObject* o = Alive(name);
            if (!o || !(o->transform()->rotation() == engine::Quaternion::identity())) return;
            if (auto d = Meets(o, speed, margin); d && *d < best) {
                best = *d;
                first = name;
            }
        };
        consider("enemyNormal1", level_->enemySpeed, -15);
        consider("enemyNormal2", level_->enemySpeed, -15);
        consider("enemyWater1", level_->waterEnemySpeed, -15);
        consider("cat1", level_->enemySpeed, 25);
        if (auto* barrel = Alive("barrel1"); barrel && barrel->GetComponent<TriggerEmitter>()->enabled())
            consider("barrel1", 0, -15);
        return first;
    }
    // Fires whenever the first thing on the line is `wanted` (any enemy when empty).
    void FireAt(const std::string& wanted = {}) {
        if (!Ready()) return;
        std::string first = FirstOnTheLine();
        bool fire = wanted.empty() ? !first.empty() && first != "cat1" : first == wanted;
        if (fire) Fire();
    }
    ShootTargetScript* level_ = nullptr;
};

TEST_F(ShootTargetScriptTest, ShootTargetsAreWonByTimedShots) {
    Start();
    EXPECT_EQ(level_->enemyCount(), 4);
    int shots = 0;
    ASSERT_TRUE(Until([&] {
        bool ready = Ready();
        FireAt();
        if (ready && !Ready()) ++shots;
        return level_->IsEnding() || level_->HasCrashed();
    }, 30));
    EXPECT_FALSE(level_->HasCrashed());
    EXPECT_EQ(level_->enemyCount(), 0);
    EXPECT_EQ(level_->waterEnemyHits(0), 3);
    EXPECT_TRUE(Alive("barrel1/exp"));  // the bomb enemy fell to the blast
    EXPECT_GE(shots, 6);
    EXPECT_EQ(engine::AudioLog::CountPlayed("gun_shot"), shots);
    ExpectWinRaisesTheRun(4);
}

TEST_F(ShootTargetScriptTest, OneShotPerReloadAndAHitHidesTheBulletAtOnce) {
    Start();
    ASSERT_TRUE(Until([&] {
        FireAt();
        return !Ready();
    }, 10));
    Fire();  // while reloading: nothing
    EXPECT_EQ(engine::AudioLog::CountPlayed("gun_shot"), 1);
    ASSERT_TRUE(Until([&] { return !level_->bullet->gameObject()->activeSelf(); }, 0.8));
    EXPECT_FALSE(Ready());  // the hit does not shorten the reload
    EXPECT_TRUE(Until([&] { return Ready(); }, 1));
}

TEST_F(ShootTargetScriptTest, ShootingTheCatLosesAndRestarts) {
    Start();
    ASSERT_TRUE(Until([&] {
        FireAt("cat1");
        return level_->IsOver();
    }, 10));
    const double lostAt = engine::Time::timeAsDouble();
    EXPECT_TRUE(level_->HasCrashed());
    EXPECT_EQ(level_->enemyCount(), 4);
    ExpectRestartAfterLoss(level_, lostAt);
}

// Left alone, the water enemy meets the bucket and slows to 50 only 0.5 s later; the first
// plain enemy then reaches the agent.
TEST_F(ShootTargetScriptTest, AnEnemyReachingTheAgentLosesAndTheBucketSlowsTheWaterEnemyLate) {
    Start();
    engine::GameObject* water = Obj("enemyWater1");
    ASSERT_TRUE(Until([&] { return !Alive("kova"); }, 5));
    EXPECT_TRUE(Shown("enemyWater1/kovaOnZombie"));
    EXPECT_FLOAT_EQ(level_->waterEnemySpeed, 150);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(level_->waterEnemySpeed, 150);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(level_->waterEnemySpeed, ShootTargetScript::SlowWaterEnemySpeed);
    EXPECT_TRUE(Shown("enemyWater1/zombieDamlaFx"));
    float x = water->transform()->position().x;
    Seconds(1);
    EXPECT_NEAR(x - water->transform()->position().x, 50, 2);

    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 5));
    const double lostAt = engine::Time::timeAsDouble();
    EXPECT_TRUE(level_->HasCrashed());
    float frozen = Obj("enemyNormal1")->transform()->position().x;
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Obj("enemyNormal1")->transform()->position().x, frozen);
    ExpectRestartAfterLoss(level_, lostAt);
}

}  // namespace
