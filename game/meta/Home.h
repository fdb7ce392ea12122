#pragma once
// The home screen: the one-time popups other parts of the game ask for (a pet unlocked, all
// levels done, the action levels opened), the new-levels notice once per player, then the
// tutorial question. Its process-wide flags are the requests for those popups.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/services/MyAdManager.h"
#include "game/services/TutorialConsent.h"

namespace game {

class Home : public engine::Behaviour {
public:
    static constexpr std::string_view NewLevelPopupFlag = "new_level_popup_showed";
    static constexpr float PopSeconds = 0.5f;

    // A pet was unlocked: the pets tutorial at the next visit.
    static inline bool openPetsTutorial = false;
    // The action levels' unlock notice at the next visit.
    static inline bool openActionTutorial = false;
    // The level order is exhausted: the end-of-game panel at the next visit.
    static inline bool openEndGameText = false;

    // Editor-set.
    engine::AudioClip belirmeAudio;
    engine::Ref<engine::GameObject> petsTutorial, actionTutorial;
    engine::Ref<engine::Text> actionText;
    engine::Ref<engine::RectTransform> playNewLevelsBG;
    engine::Ref<ButtonExtended> playNewLevels;
    engine::Ref<engine::RectTransform> endGameCrossPromoBG;
    engine::Ref<ButtonExtended> endGameCrossPromo;
    engine::Ref<TutorialConsent> tutorialConsent;

    // --- bound to controls in the scene ---
    void OpenLevelsScene();
    void GoToSettings();
    void ButtonEndGameActionLevels();
    void EndGameCrossPromoPlayNow(std::string link);

    // The start routine has handed over to the tutorial question.
    bool consentAsked() const { return consentAsked_; }

    void Start() override;
    static void Describe(engine::TypeBuilder<Home>& t);
    static void ResetForTests() {
        openPetsTutorial = openActionTutorial = openEndGameText = false;
        MyAdManager::mainMenuStarted = false;
    }

private:
    engine::Routine StartRoutine();
    void ShowFlagPopup();
    void ShowNewLevelsPopup();
    // Grows `background` from nothing and hides `popup` when it is pressed.
    void PopIn(engine::RectTransform* background, ButtonExtended* popup);
    bool consentAsked_ = false;
};

}  // namespace game
