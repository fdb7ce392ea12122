/*
 * Runs the home screen's opening sequence and its buttons. Start launches a coroutine that shows
 * at most one requested popup, then the new-levels notice if the player's saved flags lack it,
 * waits until that notice is closed and only then starts the tutorial consent. The requests are
 * static flags, so they survive scene changes; ShowFlagPopup clears the one it serves. The
 * end-of-game panel and the new-levels notice both open through PopIn.
 */
#include "game/meta/Home.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/meta/PetsScene.h"
#include "platform/AndroidDevice.h"

namespace game {

void Home::Describe(engine::TypeBuilder<Home>& t) {
    t.Field("belirmeAudio", &Home::belirmeAudio)
        .Field("petsTutorial", &Home::petsTutorial)
        .Field("actionTutorial", &Home::actionTutorial)
        .Field("actionText", &Home::actionText)
        .Field("playNewLevelsBG", &Home::playNewLevelsBG)
        .Field("playNewLevels", &Home::playNewLevels)
        .Field("endGameCrossPromoBG", &Home::endGameCrossPromoBG)
        .Field("endGameCrossPromo", &Home::endGameCrossPromo)
        .Field("tutorialConsent", &Home::tutorialConsent)
        .Method("OpenLevelsScene", &Home::OpenLevelsScene)
        .Method("GoToSettings", &Home::GoToSettings)
        .Method("ButtonEndGameActionLevels", &Home::ButtonEndGameActionLevels)
        .Method("EndGameCrossPromoPlayNow", &Home::EndGameCrossPromoPlayNow);
}
ENGINE_REGISTER_COMPONENT(Home);

void Home::Start() { StartCoroutine(StartRoutine()); }

engine::Routine Home::StartRoutine() {
    MyAdManager::mainMenuStarted = true;
    if (AudioManager* audio = AudioManager::instance()) audio->ChangeMusic();
    ShowFlagPopup();
    if (!DataManager::playerData().flags.Contains(std::string(NewLevelPopupFlag))) ShowNewLevelsPopup();
    // An absent notice counts as closed, and so does one whose object is inactive, so a player who
    // has seen it before is not held up here.
    auto popupClosed = [this] { return !playNewLevels || !playNewLevels->gameObject()->activeSelf(); };
    co_await engine::WaitUntil(popupClosed);
    // Set whether or not a consent object exists: consentAsked() tells that the routine got this
    // far, not that a question was shown.
    consentAsked_ = true;
    if (TutorialConsent* consent = tutorialConsent.tryGet()) consent->Init();
}

// At most one flag per visit, in this order; the others wait for the next visit.
void Home::ShowFlagPopup() {
    // With both the pets and the action request set, this visit shows the pets tutorial and
    // openActionTutorial stays true for the next one.
    if (openPetsTutorial) {
        PetsScene::giveGems = true;
        openPetsTutorial = false;
        petsTutorial->SetActive(true);
    } else if (openActionTutorial) {
        openActionTutorial = false;
        actionTutorial->SetActive(true);
        Strings::SetText(actionText, Strings::Get("action_unlock"));
        // The new text can change the size the label needs, so the parent's layout is rebuilt at
        // once rather than left with the old measurements.
        if (engine::Transform* parent = actionText->transform()->parent())
            if (engine::RectTransform* rect = parent->gameObject()->rectTransform())
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    } else if (openEndGameText) {
        openEndGameText = false;
        ExtensionMethods::Play(belirmeAudio, false);
        PopIn(endGameCrossPromoBG.get(), endGameCrossPromo.get());
        if (AudioManager* audio = AudioManager::instance()) audio->GameFinishReturnToMainMenu();
    }
}

void Home::ShowNewLevelsPopup() {
    ExtensionMethods::Play(belirmeAudio, false);
    PopIn(playNewLevelsBG.get(), playNewLevels.get());
    // Recorded and saved as soon as the notice opens, not when it is closed, so leaving the game
    // with it still open does not bring it back.
    DataManager::playerData().flags.Add(std::string(NewLevelPopupFlag));
    DataManager::SavePlayerData();
}

void Home::PopIn(engine::RectTransform* background, ButtonExtended* popup) {
    // Scaled to zero before the popup is activated, so the background does not appear at full size
    // before it grows. The OutBack ease below overshoots 1 slightly and then settles.
    background->setLocalScale({0, 0, 0});
    popup->gameObject()->SetActive(true);
    engine::DOScale(background, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
    engine::Ref<ButtonExtended> button(popup);
    // For the new-levels notice this press also ends the wait in StartRoutine, which polls the
    // active state of the same object.
    popup->onPress.AddListener([button] {
        if (button) button->gameObject()->SetActive(false);
    });
}

void Home::OpenLevelsScene() { SceneNavigator::Get().OpenScene("AllLevels"); }

void Home::GoToSettings() {
    AudioManager::PlayButton();
    SceneNavigator::Get().OpenScene("Settings");
}

void Home::ButtonEndGameActionLevels() {
    AudioManager::PlayClick();
    // Set before the scene change, so that the flag already holds when ActionMain starts.
    DataManager::playingActionLevels = true;
    SceneNavigator::Get().OpenScene("ActionMain");
}

void Home::EndGameCrossPromoPlayNow(std::string link) { platform::AndroidDevice::OpenUrl(link); }

}  // namespace game
