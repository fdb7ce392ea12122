/*
 * Connects a puzzle to the frame that owns passing and skipping. Derived puzzles report a solution
 * through ClosingStep and a mistake through WrongAnswer, which lends them the wrong-move mark of
 * the bonus levels.
 */
#include "game/families/logic/LogicPuzzle.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/DataManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/bonus/BonusRules.h"
#include "game/families/logic/LogicPuzzleUI.h"

namespace game {

engine::Task<bool> LogicPuzzle::GetHelp() {
    // The answer is true even without a frame; that case only leaves a warning in the log.
    if (LogicPuzzleUI* frame = LogicPuzzleUI::instance()) frame->LevelSkip();
    else engine::Log::WarningF("{}: no logic-puzzle frame to offer the skip", name());
    return engine::FromResult(true);
}

void LogicPuzzle::ClosingStep() {
    // Guards against a second mark and a second timer when a puzzle reports its solution twice.
    if (closing_) return;
    closing_ = true;
    engine::GameObject* mark = nullptr;
    if (DataManager* data = DataManager::instance()) mark = data->bonusCorrectIconTemplate.tryGet();
    // A puzzle scene opened without the start-up scene still shows the mark.
    if (!mark && engine::Prefabs::Exists("BonusCorrectIcon")) mark = engine::Prefabs::Template("BonusCorrectIcon");
    if (mark) engine::Instantiate(mark, transform())->SetActive(true);
    else engine::Log::ErrorF("{}: no correct-step mark to place", name());
    // The delay runs even if no mark was placed, and the frame is looked up only when it ends.
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), PassDelay, [] {
        if (LogicPuzzleUI* frame = LogicPuzzleUI::instance()) frame->LevelPassed();
    });
}

void LogicPuzzle::WrongAnswer(std::function<void()> reset) { bonus::WrongMove(*this, WrongMarkSeconds, std::move(reset)); }

}  // namespace game
