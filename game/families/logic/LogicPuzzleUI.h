#pragma once
// The frame of every logic-puzzle scene ("LogicPuzzle" + number): it leads from the first
// puzzle of a turn to the second and from the second to the win screen, shows the turn's two
// slots on its strip, and offers a free skip. The turn's state is the router's
// (currentLogicPuzzleNo, currentLogicLevelOrder, isLogicLevel).
//
// A puzzle (see LogicPuzzle) calls LevelPassed() when it is solved and LevelSkip() from its
// help. LevelPassed() acts once per scene: a second call (a double tap, a skip during a closing
// step) is ignored, so one puzzle never opens two scenes. The popup's buttons go off at the
// first press of its skip button.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class LogicPuzzleUI : public engine::Behaviour {
public:
    static constexpr int LastPuzzle = 14;

    // The strip, a child named "LogicPuzzleProgress" of the level screen.
    engine::Ref<engine::GameObject> puzzleProgress;
    engine::Ref<engine::Image> level1, level2;
    engine::Sprite currentLevel, passedLevel, lockedLevel;
    engine::Ref<engine::GameObject> skipPopup;
    engine::Ref<engine::Button> skipButton, noThanksButton;

    // The live frame of the current scene; null once its scene is gone.
    static LogicPuzzleUI* instance() { return instance_.tryGet(); }
    // The back key while the popup is shown: hides it and answers true.
    static bool TakeBackKey();

    void LevelPassed();
    void LevelSkip();
    void ButtonSkipPopupSkip();
    void ButtonNoThanks();

    bool hasPassed() const { return passed_; }
    bool isSkipPopupShown() const { return skipPopup && skipPopup->activeSelf(); }

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<LogicPuzzleUI>& t);

private:
    void SetUpStrip();
    static inline engine::Ref<LogicPuzzleUI> instance_;
    bool passed_ = false;
    bool skipPressed_ = false;
};

}  // namespace game
