/*
 * Small building blocks for a level's help: choosing a step, ending the level once, waiting for a
 * result and carrying an item.
 */
#include "game/levels/frame/LevelHelp.h"

#include "engine/tween/TransformTweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/LevelBase.h"

namespace game::levels {

engine::Task<bool> PlayFirstOpenStep(std::vector<HelpStep> steps) {
    for (auto& step : steps) {
        if (!step.open || !step.open()) continue;
        // An open step without a play function still counts as the one played.
        if (step.play) co_await step.play();
        co_return true;
    }
    co_return false;
}

bool OpenWinSceneOnce(LevelBase& level) {
    if (level.over) return false;
    // Set before the scene opens, so a repeated call finds it and stops.
    level.over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    return true;
}

engine::Task<bool> OpenWinSceneOnceAsync(LevelBase& level) { return engine::FromResult(OpenWinSceneOnce(level)); }

engine::Task<bool> PollUntil(engine::Ref<LevelBase> level, std::function<bool()> done, int stepMs, int boundMs) {
    for (int waited = 0;; waited += stepMs) {
        // Asked before the bound is tested: with steps of 100 and a bound of 300 it is asked at 0,
        // 100, 200 and 300.
        if (done()) co_return true;
        if (!level || level->IsEnding() || waited >= boundMs) co_return false;
        co_await engine::Delay(stepMs);
    }
}

engine::Task<> MoveOnto(engine::Ref<engine::Transform> item, engine::Ref<engine::Transform> target, float seconds) {
    // The target's position is read once, at the start.
    co_await engine::DOMove(item, target->position(), seconds).SetEase(engine::Ease::Linear);
}

}  // namespace game::levels
