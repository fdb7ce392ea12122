/*
 * Drops rocks one at a time, watches the piles and ends the level. Update drives both: it counts
 * towards the next drop only while the rocks' shared flag is clear, and calls WinAndWalk once
 * every pile has exploded. Setting over, here or from a rock that hits a friend, stops Update for
 * good. Help just explodes the piles and lets Update find the win.
 */
#include "game/levels/Level219/Level219.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/HopWalk.h"

namespace game {
namespace {

engine::Task<> Walk219(engine::Ref<engine::Transform> who, engine::Vector3 to, float& direction, engine::AudioClip cheer) {
    if (auto* audio = AudioManager::instance()) audio->Play(cheer, false, false);
    auto walk = levels::HopWalk(who, to, 3, direction, {0.4f, 0.6f, 20, 30});
    co_await walk;
}

}  // namespace

void Level219::Describe(engine::TypeBuilder<Level219>& t) {
    t.Base<LevelBase>()
        .Field("charsWalkPoint", &Level219::charsWalkPoint)
        .Field("kenzo", &Level219::kenzo)
        .Field("vesna", &Level219::vesna)
        .Field("liora", &Level219::liora)
        .Field("fallingRocks", &Level219::fallingRocks)
        .Field("obstacleRocks", &Level219::obstacleRocks)
        .Field("lioraWuhuhu", &Level219::lioraWuhuhu)
        .Field("fallingRocksSortOrder", &Level219::fallingRocksSortOrder)
        .Method("Fail", &Level219::Fail);
}
ENGINE_REGISTER_COMPONENT(Level219);

void Level219::Fail(float timer) {
    over = true;
    Lose(timer, nullptr);
}

// The count to the next rock stands still while one is in the air.
void Level219::Update() {
    if (over) return;
    if (!Level219FallingRocks::thereIsAFallingRock && canfall_) {
        timer_ += engine::Time::deltaTime();
        if (timer_ >= 1.5f) {
            // The default order 0, 2, 1 drops rock 0, then 2, then 1, then 0 again. The index
            // wraps at the number of rocks, so the order list needs at least as many entries.
            fallingRocks.at(static_cast<size_t>(fallingRocksSortOrder.at(fallingIndex_)))->Fall();
            if (++fallingIndex_ >= fallingRocks.size()) fallingIndex_ = 0;
            timer_ = 0;
        }
    }
    for (const auto& pile : obstacleRocks)
        if (!pile->exploded) return;
    WinAndWalk();
}

void Level219::WinAndWalk() {
    over = true;
    for (const auto& rock : fallingRocks) rock->gameObject()->SetActive(false);
    // A rock switched off in mid-air never reaches Shatter, which would otherwise clear the flag.
    Level219FallingRocks::thereIsAFallingRock = false;
    engine::DOScale(liora->transform(), engine::Vector3{-1, 1, 1}, 0.25f);
    engine::DOScale(kenzo->transform(), engine::Vector3{-1, 1, 1}, 0.25f);
    const float x = charsWalkPoint->transform()->position().x;
    for (const auto& who : {liora, kenzo, vesna}) {
        // All share the target's x, but each keeps its own height.
        const engine::Vector3 to{x, who->transform()->position().y, 0};
        engine::Forget(Walk219(who->transform(), to, direction_, lioraWuhuhu), "Level219 walk");
    }
    Win(3, nullptr);
}

engine::Task<bool> Level219::GetHelp() { return Help(this); }

engine::Task<bool> Level219::Help(engine::Ref<Level219> self) {
    // Stops new drops, so no rock can lose the level while the piles go.
    self->canfall_ = false;
    for (const auto& rock : self->fallingRocks) rock->gameObject()->SetActive(false);
    // A copy held by the coroutine, so the loop does not depend on the level's own list across the
    // waits.
    const auto piles = self->obstacleRocks;
    for (const auto& pile : piles) {
        if (!pile || pile->exploded) continue;
        levels::ForgetAnswer(pile.get(), pile->Explode(), "Level219 pile");
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
