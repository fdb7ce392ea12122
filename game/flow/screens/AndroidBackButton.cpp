/*
 * Turns a release of the Escape key into one decision per frame. Update runs a fixed chain of
 * questions and stops at the first that claims or blocks the key, so the order of its lines is the
 * priority between popups. Other code joins the chain through AddKeyTaker, whose callbacks sit in
 * two lists shared by all instances. When nobody claims the key, the active scene's name decides
 * between the exit popup and GoToPreviousScene.
 */
#include "game/flow/screens/AndroidBackButton.h"

#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/HintPanel.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/meta/SelectLanguagePanel.h"
#include "game/flow/screens/LastLevelScene.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/flow/hints/CanvasUIController.h"
#include "game/meta/HomeButton.h"
#include "game/meta/InGameIntegratedShopPanel.h"
#include "game/services/CloudSaveConflictPopup.h"
#include "game/services/MyInternetCheckManager.h"
#include "game/services/PopupRewarded.h"
#include "game/meta/PopupRewardedGem.h"
#include "game/services/PrivacyRightsPopup.h"
#include "game/services/UiAnalytics.h"

namespace game {

using STM = SceneTransitionManager;

void AndroidBackButton::Describe(engine::TypeBuilder<AndroidBackButton>& t) {
    t.Field("openLastLevel", &AndroidBackButton::openLastLevel)
        .Field("previousSceneName", &AndroidBackButton::previousSceneName)
        .Field("arrowAudio", &AndroidBackButton::arrowAudio)
        .Field("exitPopup", &AndroidBackButton::exitPopup)
        .Method("GoToPreviousScene", &AndroidBackButton::GoToPreviousScene)
        .Method("ExitPopupNo", &AndroidBackButton::ExitPopupNo)
        .Method("ExitPopupYes", &AndroidBackButton::ExitPopupYes);
}
ENGINE_REGISTER_COMPONENT(AndroidBackButton);

namespace {

// The lists are function-local statics, built on first use, so a taker can be added even while
// other source files are still being initialised. Entries are never removed: whatever a taker
// captures has to stay valid across scene changes.
std::vector<std::function<bool()>>& BackKeyTakers(AndroidBackButton::KeyTurn turn) {
    static std::vector<std::function<bool()>> first, afterLevelPopups;
    return turn == AndroidBackButton::KeyTurn::First ? first : afterLevelPopups;
}

// Asks in order of registration and stops at the first true. A taker must not add another one for
// the same turn while it runs, since growing the vector would invalidate this loop.
bool BackKeyTaken(AndroidBackButton::KeyTurn turn) {
    for (const auto& take : BackKeyTakers(turn))
        if (take()) return true;
    return false;
}

// The level's hint panel and its coin shop hold the level's time still while open: the key
// closes them, as it closes the skip offer, rather than leaving a stopped scene behind.
bool CloseLevelPopup() {
    if (HintPanel* hints = HintPanel::cur(); hints && hints->gameObject()->activeInHierarchy()) {
        hints->ClosePanel();
        return true;
    }
    CanvasUIController* canvas = CanvasUIController::instance();
    InGameIntegratedShopPanel* shop = canvas ? canvas->inGameIntegratedShopPanel.tryGet() : nullptr;
    if (shop && shop->gameObject()->activeInHierarchy()) {
        canvas->EnableDisableShopPanel(false);
        return true;
    }
    return false;
}

}  // namespace

void AndroidBackButton::AddKeyTaker(KeyTurn turn, std::function<bool()> take) {
    BackKeyTakers(turn).push_back(std::move(take));
}

void AndroidBackButton::Update() {
    bool released = engine::Input::GetKeyUp(engine::KeyCode::Escape);
    // Testing released first keeps the takers from running on frames without a key release. The
    // conflict popup ends the frame whether or not the key was released.
    if ((released && BackKeyTaken(KeyTurn::First)) || CloudSaveConflictPopup::IsOpen()) return;
    if (PrivacyRightsPopup::IsOpen()) {
        if (released) PrivacyRightsPopup::Back();
        return;
    }
    if (!released) return;
    // These popups are not closed from here; the release is simply dropped while one of them is
    // up.
    if (PopupRewarded::isOpen || PopupRewardedGem::isOpen || MyInternetCheckManager::IsBlocking()) return;
    // An open skip offer closes on this release itself; the key must not also leave the level.
    if (SkipLevelPanel::isOpened) return;
    // A bought skip plays on to its win: leaving now would lose what was paid for.
    if (SkipLevelPanel* skip = SkipLevelPanel::instance(); skip && skip->isSkipped) return;
    if (CloseLevelPopup()) return;
    // A logic puzzle's skip popup only closes.
    if (BackKeyTaken(KeyTurn::AfterLevelPopups)) return;
    if (engine::SceneManager::GetActiveScene().name() != "Home") {
        GoToPreviousScene();
        return;
    }
    if (exitPopup) ToggleExitPopup();
}

// Needs exitPopup to be set, which Update checks before calling. Only the opening is reported
// here; closing with the key sends no event.
void AndroidBackButton::ToggleExitPopup() {
    if (exitPopup->activeSelf()) {
        exitPopup->SetActive(false);
        return;
    }
    exitPopup->SetActive(true);
    UiAnalytics::ExitPopup("open");
}

void AndroidBackButton::GoToPreviousScene() {
    ExtensionMethods::Play(arrowAudio, false);
    // Cleared ahead of the branches, so it is false on each way out, even when the language panel
    // keeps the player in the settings.
    DataManager::playingActionLevels = false;
    if (openLastLevel) {
        STM::OpenScene(LastLevelScene::Name());
        return;
    }
    std::string active = engine::SceneManager::GetActiveScene().name();
    if (active == "NextLevelWin") {
        HomeButton::OpenHome();
        return;
    }
    if (active == "Settings" && SelectLanguagePanel::isOpened) return;
    STM::OpenScene(previousSceneName);
}

void AndroidBackButton::ExitPopupNo() {
    if (engine::GameObject* popup = exitPopup.tryGet()) popup->SetActive(false);
    UiAnalytics::ExitPopup("no");
}

void AndroidBackButton::ExitPopupYes() {
    if (engine::GameObject* popup = exitPopup.tryGet()) popup->SetActive(false);
    UiAnalytics::ExitPopup("yes");
    engine::Application::Quit();
}

}  // namespace game
