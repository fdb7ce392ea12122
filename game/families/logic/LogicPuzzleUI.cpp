/*
 * Carries the player through a turn of up to two puzzles, keeping the turn's state in statics on
 * the router so that it outlives each scene. Start draws the strip from that state, and
 * LevelPassed either advances it and opens the next numbered scene or opens the end screen. A
 * confirmed skip goes through LevelPassed too, so solving and skipping share one exit and one
 * flag.
 */
#include "game/families/logic/LogicPuzzleUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/screens/AndroidBackButton.h"
#include "game/services/LevelAnalytics.h"

namespace game {
namespace {

// A logic puzzle's skip popup closes on the back key once the level's own popups are closed.
[[maybe_unused]] const bool logicSkipPopupTakesTheBackKey = [] {
    // Registered during static initialisation, when no frame exists yet; hence a static handler
    // that looks up the live frame at each key press.
    AndroidBackButton::AddKeyTaker(AndroidBackButton::KeyTurn::AfterLevelPopups, &LogicPuzzleUI::TakeBackKey);
    return true;
}();

}  // namespace

using STM = SceneTransitionManager;

void LogicPuzzleUI::Describe(engine::TypeBuilder<LogicPuzzleUI>& t) {
    t.Field("puzzleProgress", &LogicPuzzleUI::puzzleProgress)
        .Field("level1", &LogicPuzzleUI::level1)
        .Field("level2", &LogicPuzzleUI::level2)
        .Field("currentLevel", &LogicPuzzleUI::currentLevel)
        .Field("passedLevel", &LogicPuzzleUI::passedLevel)
        .Field("lockedLevel", &LogicPuzzleUI::lockedLevel)
        .Field("skipPopup", &LogicPuzzleUI::skipPopup)
        .Field("skipButton", &LogicPuzzleUI::skipButton)
        .Field("noThanksButton", &LogicPuzzleUI::noThanksButton)
        .Method("LevelPassed", &LogicPuzzleUI::LevelPassed)
        .Method("LevelSkip", &LogicPuzzleUI::LevelSkip)
        .Method("ButtonSkipPopupSkip", &LogicPuzzleUI::ButtonSkipPopupSkip)
        .Method("ButtonNoThanks", &LogicPuzzleUI::ButtonNoThanks);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzleUI);

void LogicPuzzleUI::Awake() {
    // A second live frame destroys its whole object and the first stays in charge. Once the old
    // frame is gone the reference reads as null, so the next scene's frame can take its place.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<LogicPuzzleUI>(this);
}

void LogicPuzzleUI::Start() {
    // Outside a turn, or in a scene with another name, the strip is hidden and the turn's order is
    // left untouched.
    bool inTurn = STM::isLogicLevel && engine::SceneManager::GetActiveScene().name().starts_with("LogicPuzzle");
    if (!inTurn) {
        if (puzzleProgress) puzzleProgress->SetActive(false);
        return;
    }
    SetUpStrip();
    if (puzzleProgress) puzzleProgress->SetActive(true);
}

void LogicPuzzleUI::SetUpStrip() {
    if (STM::currentLogicLevelOrder == 1) {
        if (level1) level1->sprite = currentLevel;
        if (STM::currentLogicPuzzleNo() == LastPuzzle) {
            // The last puzzle ends its turn alone.
            if (level2) level2->gameObject()->SetActive(false);
            // Makes LevelPassed take its end-screen branch. Left at 1, puzzle 14 would go on to
            // open "LogicPuzzle15".
            STM::currentLogicLevelOrder = 2;
        } else if (level2) {
            level2->sprite = lockedLevel;
        }
        return;
    }
    if (level1) level1->sprite = passedLevel;
    if (level2) level2->sprite = currentLevel;
}

void LogicPuzzleUI::LevelPassed() {
    if (passed_) return;
    passed_ = true;
    if (STM::currentLogicLevelOrder != 1) {
        STM::OpenEndLevelScene(true);
        return;
    }
    // The state is written before the scene opens, because the next frame's Start reads it.
    // Passing puzzle 5 first in a turn sets the order to 2 and the number to 6, then opens
    // "LogicPuzzle6".
    STM::currentLogicLevelOrder = 2;
    int next = STM::currentLogicPuzzleNo() + 1;
    STM::setCurrentLogicPuzzleNo(next);
    STM::OpenScene("LogicPuzzle" + std::to_string(next));
}

void LogicPuzzleUI::LevelSkip() {
    if (passed_ || !skipPopup) return;
    skipPopup->SetActive(true);
}

void LogicPuzzleUI::ButtonSkipPopupSkip() {
    // This flag is never cleared, so after a skip press ButtonNoThanks no longer hides the popup
    // either.
    if (skipPressed_) return;
    skipPressed_ = true;
    for (engine::Button* b : {skipButton.tryGet(), noThanksButton.tryGet()})
        if (b) b->interactable = false;
    // A puzzle that passed on its own meanwhile is not reported as skipped.
    if (passed_) return;
    // Reported first, while the router's number still names the skipped puzzle; LevelPassed may
    // advance it.
    LevelAnalytics::Skipped("free");
    LevelPassed();
}

void LogicPuzzleUI::ButtonNoThanks() {
    if (skipPressed_ || !skipPopup) return;
    skipPopup->SetActive(false);
}

bool LogicPuzzleUI::TakeBackKey() {
    LogicPuzzleUI* frame = instance();
    if (!frame || !frame->isSkipPopupShown()) return false;
    // After a skip press this call changes nothing, yet the key still counts as taken while the
    // popup is shown.
    frame->ButtonNoThanks();
    return true;
}

}  // namespace game
