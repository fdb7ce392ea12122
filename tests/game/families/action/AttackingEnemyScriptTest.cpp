#include "game/families/action/AttackingEnemyScript.h"

#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/families/action/ActionPlay.h"

using namespace game;

namespace {

class AttackingEnemyScriptTest : public test::ActionPlayTest {
protected:
    AttackingEnemyScript* Start() {
        level_ = Play<AttackingEnemyScript>("AttackingEnemy1");
        return level_;
    }
    static engine::GameObject* Enemy(const std::string& name) { return engine::GameObject::Find("Canvas/" + name); }
    static engine::GameObject* EnemyBullet() { return engine::GameObject::Find("Canvas/Level/enemyBullet"); }
    // Taps and lets the bullet arrive.
    void Shoot(const std::string& name) {
        test::Tap(Obj(name));
        Seconds(AttackingEnemyScript::BulletFlight + 0.05);
    }
    // Opens the lid once the trap stands in the hole, `after` seconds later.
    void DropTheTrap(double after = 0) {
        ASSERT_TRUE(Until([&] { return level_->trapOnLid() != nullptr; }, 6));
        Seconds(after);
        test::Tap(Obj("btn"));
    }
    AttackingEnemyScript* level_ = nullptr;
};

TEST_F(AttackingEnemyScriptTest, AttackingEnemiesAreBeatenByTapsThroughEveryKindOfAnswer) {
    Start();
    EXPECT_EQ(level_->enemyCount(), 6);
    // The shooter fires at 1.5 s; its bullet is shot down on its way.
    ASSERT_TRUE(Until([&] { return EnemyBullet() != nullptr; }, 2));
    Seconds(0.3);
    test::Tap(EnemyBullet());
    Seconds(0.3);
    EXPECT_EQ(EnemyBullet(), nullptr);

    // The bomb enemy shrugs off bullets, and so does the trap.
    engine::Vector2 trapAt = Obj("enemyTrap1")->rectTransform()->anchoredPosition();
    Shoot("enemyBomb1");
    Shoot("enemyTrap1");
    EXPECT_EQ(level_->enemyCount(), 6);
    EXPECT_NE(Obj("enemyTrap1")->rectTransform()->anchoredPosition(), trapAt);  // it walks on
    // The lid drops the trap into the hole.
    DropTheTrap();
    // The barrel's blast lies on the bomb enemy's way.
    Shoot("barrel");
    EXPECT_TRUE(Shown("barrel/exp"));
    ASSERT_TRUE(Until([&] { return level_->enemyCount() == 4; }, 3));
    EXPECT_EQ(engine::AudioLog::CountPlayed("trap_slide"), 1);
    Seconds(1.1);
    EXPECT_FALSE(Enemy("enemyTrap1"));  // gone into the hole
    EXPECT_FALSE(Enemy("enemyBomb1"));

    Shoot("enemyShooter1");
    Shoot("enemyNormal1");
    Shoot("enemyNormal2");
    EXPECT_EQ(level_->enemyCount(), 1);
    // The armoured one: a shake, a shake and its bat gone, then down; it walks on between hits.
    Shoot("enemyArmor1");
    EXPECT_EQ(level_->armorHits(0), 1);
    Seconds(0.2);
    Shoot("enemyArmor1");
    EXPECT_FALSE(engine::GameObject::Find("Canvas/enemyArmor1/bat"));
    Seconds(0.2);
    Shoot("enemyArmor1");
    EXPECT_EQ(level_->enemyCount(), 0);
    EXPECT_FALSE(level_->HasCrashed());
    ExpectWinRaisesTheRun(2);
    ExpectCleanLog();
}

// Four bullets are on their way before the first arrives; the third hit kills it, the fourth
// changes nothing, so the count drops once and the level is not won early.
TEST_F(AttackingEnemyScriptTest, BulletsStillFlyingAtADeadArmouredEnemyDoNotKillItAgain) {
    Start();
    for (int i = 0; i < 4; ++i) test::Tap(Obj("enemyArmor1"));
    Seconds(0.35);
    // The walk stopped at the first hit; the rest hit a standing enemy and count as well.
    EXPECT_EQ(level_->armorHits(0), 3);
    EXPECT_EQ(level_->enemyCount(), 5);
    Seconds(2.5);
    EXPECT_FALSE(level_->IsEnding());
}

TEST_F(AttackingEnemyScriptTest, ATrapThatLeavesTheHoleBeforeItFallsStillFalls) {
    Start();
    Shoot("enemyShooter1");  // before its shot, which would end the attempt first
    // About 2.3 s in the hole's trigger at its speed; the tap comes just before it leaves.
    DropTheTrap(2.1);
    ASSERT_TRUE(Until([&] { return level_->trapOnLid() == nullptr; }, 0.5));
    int count = level_->enemyCount();
    Seconds(AttackingEnemyScript::TrapFallDelay);
    EXPECT_EQ(level_->enemyCount(), count - 1);
    Seconds(1.1);
    EXPECT_FALSE(Enemy("enemyTrap1"));
    // The lid slid away once; a second tap does nothing.
    float lidX = Obj("lid")->rectTransform()->anchoredPosition().x;
    EXPECT_FLOAT_EQ(lidX, -190 + AttackingEnemyScript::LidSlide);
    test::Tap(Obj("btn"));
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Obj("lid")->rectTransform()->anchoredPosition().x, lidX);
}

TEST_F(AttackingEnemyScriptTest, AnEnemyBulletLeftFlyingLosesAndTheEnemiesFreeze) {
    Start();
    const double began = engine::Time::timeAsDouble();
    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 8));
    const double lostAt = engine::Time::timeAsDouble();
    // The shooter's bullet: 1.5 s to the shot, then most of its 3 s flight to the agent's edge.
    EXPECT_GT(lostAt - began, 3.8);
    EXPECT_LE(lostAt - began, 4.55);
    engine::Vector2 frozen = Obj("enemyNormal1")->rectTransform()->anchoredPosition();
    Seconds(0.5);
    EXPECT_EQ(Obj("enemyNormal1")->rectTransform()->anchoredPosition(), frozen);
    test::Tap(Obj("btn"));  // the lid after the loss: nothing
    EXPECT_FLOAT_EQ(Obj("lid")->rectTransform()->anchoredPosition().x, -190);
    ExpectRestartAfterLoss(level_, lostAt);
}

// Shot just above the agent, an enemy's fall carries it onto him: a beaten enemy loses nothing.
TEST_F(AttackingEnemyScriptTest, AnEnemyShotAtTheLastMomentFallsOntoTheAgentHarmlessly) {
    Start();
    Shoot("enemyShooter1");  // the shooter, the trap and the bomb enemy would come first
    DropTheTrap();
    Shoot("barrel");
    engine::RectTransform* agent = Obj("agent")->rectTransform();
    engine::RectTransform* enemy = Obj("enemyNormal1")->rectTransform();
    float agentTop = agent->anchoredPosition().y + agent->sizeDelta().y / 2;
    auto bottom = [&] { return enemy->anchoredPosition().y - enemy->sizeDelta().y / 2; };
    ASSERT_TRUE(Until([&] { return bottom() - agentTop < 90; }, 10));
    int count = level_->enemyCount();
    Shoot("enemyNormal1");
    Seconds(0.5);
    EXPECT_LT(bottom(), agentTop);  // it fell onto him
    EXPECT_EQ(level_->enemyCount(), count - 1);
    EXPECT_FALSE(level_->IsOver());
}

TEST_F(AttackingEnemyScriptTest, AShooterKilledBeforeItsShotNeverFires) {
    Start();
    Shoot("enemyShooter1");
    Seconds(2);
    EXPECT_EQ(EnemyBullet(), nullptr);
    EXPECT_EQ(engine::AudioLog::CountPlayed("gun_shot"), 1);
}

// The open offer holds the level still: no enemy walks on and no loss comes under it. Closed,
// the level goes on to the loss it was heading for; after the restart a skip tapped while the
// card still slides in is taken (the card waits under the press), paid once, and wins before
// the loss that was due.
TEST_F(AttackingEnemyScriptTest, TheOpenOfferHoldsTheLevelAndTakesASkipTappedWhileItSlidesIn) {
    Start();
    DataManager::playerData().SetCoins(120);
    const double started = engine::Time::timeAsDouble();
    Seconds(1);
    test::Tap(Find("CanvasUI/BottomButtons/HelpButton"));
    engine::Vector2 walking = Obj("enemyNormal1")->rectTransform()->anchoredPosition();
    const double heldAt = engine::Time::timeAsDouble();
    Seconds(10);
    EXPECT_TRUE(game::SkipLevelPanel::IsOfferShown());
    EXPECT_FALSE(level_->IsOver());
    EXPECT_EQ(Obj("enemyNormal1")->rectTransform()->anchoredPosition(), walking);
    EXPECT_NEAR(engine::Time::timeAsDouble(), heldAt, 1e-6) << "the level's time ran under the offer";

    test::Tap(Find("CanvasUI/SkipLevelPanel/Card/CloseButton"));
    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 8));
    const double lossAfter = engine::Time::timeAsDouble() - started;
    EXPECT_EQ(DataManager::playerData().Coins(), 120);
    engine::Ref<AttackingEnemyScript> lost(level_);
    ASSERT_TRUE(Until([&] { return !lost; }, 3));
    level_ = Get<AttackingEnemyScript>("Canvas/Level");
    const double began = engine::Time::timeAsDouble();

    Seconds(lossAfter - 0.8);
    test::Tap(Find("CanvasUI/BottomButtons/HelpButton"));
    engine::GameObject* skip = Find("CanvasUI/SkipLevelPanel/Card/SkipButton");
    engine::RectTransform* card = Find("CanvasUI/SkipLevelPanel/Card")->rectTransform();
    auto onScreen = [&] {
        float y = test::ScreenPointOf(skip).y, h = static_cast<float>(engine::Screen::height());
        return y > 0.1f * h && y < 0.9f * h;
    };
    ASSERT_TRUE(Until(onScreen, 1));
    ASSERT_LT(card->anchoredPosition().y, -200) << "the card had arrived";
    test::Hold(skip, 0.15f);  // a click's length while the card would have moved far on
    EXPECT_EQ(DataManager::playerData().Coins(), 70);
    ASSERT_LT(engine::Time::timeAsDouble() - began, lossAfter) << "bought after the loss";
    ASSERT_TRUE(WinScreenWithin(6)) << "the skip bought did not win";
    EXPECT_EQ(DataManager::playerData().Coins(), 70);
    EXPECT_EQ(AnalyticsEvents("c_skip_level"), 1);
    EXPECT_EQ(AnalyticsEvents("c_fail_level"), 1) << "only the first attempt was lost";
}

}  // namespace
