#pragma once
// A fresh phone and fresh game services for each test: the platform stand-ins at their
// defaults, an in-memory preference store, every service's static state cleared, and the
// start-up registration of the services done, as the program does before its first scene.
#include <memory>

#include "engine/io/Assets.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/core/save/Crypto.h"
#include "game/core/save/PlayerData.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/screens/NextLevelWin.h"
#include "game/core/toolkit/Accelerometer.h"
#include "game/meta/CoinsPanel.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/meta/GemsPanel.h"
#include "game/meta/DailyRewardController.h"
#include "game/meta/Home.h"
#include "game/meta/MapScript.h"
#include "game/meta/PetsScene.h"
#include "game/meta/ShopPanel.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcMouseTutorial.h"
#include "game/pc/PcPlatform.h"
#include "game/services/AchievementManager.h"
#include "game/services/AdAnalytics.h"
#include "game/services/AndroidVersion.h"
#include "game/services/AudioAdsController.h"
#include "game/services/CoreAccess.h"
#include "game/services/FCMNotificationManager.h"
#include "game/services/FirebaseController.h"
#include "game/core/util/PauseRequests.h"
#include "game/services/GDPRManager.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "game/services/PlayGamesStats.h"
#include "game/services/PopupRewarded.h"
#include "game/meta/PopupRewardedGem.h"
#include "game/services/PrivacyRightsPopup.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/ServicesStartup.h"
#include "game/services/SocialLoginService.h"
#include "game/services/TutorialConsent.h"
#include "game/levels/Level5/Level5.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "platform/StandIns.h"
#include "support/AdStandIns.h"
#include "support/EngineTest.h"

namespace test {

// A service that gains static state needs its reset added to this list, or the state passes on to
// the next test.
inline void ResetGameServices() {
    using namespace game;
    // The hooks are static too, so one left set would still be in place for the next test.
    PlayerData::Hooks::savePlayerData = nullptr;
    PlayerData::Hooks::coinsSpent = nullptr;
    PlayerData::Hooks::coinsEarned = nullptr;
    PlayerData::Hooks::hintUsed = nullptr;
    FirebaseController::ResetForTests();
    LevelAnalytics::ResetForTests();
    AdAnalytics::ResetForTests();
    PlayGamesStats::ResetForTests();
    AchievementManager::ResetForTests();
    AndroidVersion::ResetForTests();
    AdStandIns::ResetAdService();
    MyAdManager::ResetForTests();
    LocalNotificationManager::ResetForTests();
    FCMNotificationManager::ResetForTests();
    NetworkPopup::ResetForTests();
    PopupRewarded::ResetForTests();
    PrivacyRightsPopup::ResetForTests();
    ProgressSyncService::ResetForTests();
    SocialLoginService::ResetForTests();
    AudioAdsController::ResetForTests();
    CoreAccess::ResetForTests();
    SceneTransitionManager::ResetForTests();
    Home::ResetForTests();
    MapScript::ResetForTests();
    PetsScene::ResetForTests();
    PopupRewardedGem::ResetForTests();
    TutorialConsent::ResetForTests();
    GDPRManager::ResetForTests();
    PauseRequests::ResetForTests();
    ShopPanel::ResetForTests();
    DailyRewardController::ResetForTests();
    CommonCoinAnimator::ResetForTests();
    // Both flags are cleared directly, so an animation cut off by the end of a test does not read
    // as still playing in the next.
    CoinsPanel::animPlaying = GemsPanel::animPlaying = false;
    // Passes no value, so a platform set by an earlier test does not stay in force.
    PcPlatform::SetForTests(std::nullopt);
    PcMouseInput::ResetForTests();
    PcMotionSimulator::ResetForTests();
    PcMouseTutorial::ResetForTests();
    NextLevelWin::ResetForTests();
    Accelerometer::ResetForTests();
    Level5::ResetForTests();
    kit::ZelvoFirebaseService::ResetForTests();
    kit::ZelvoConsentState::ResetForTests();
    kit::ThreadDispatcher::ResetForTests();
}

// The service kit's Firebase service started as at the program's start, its SDKs answering at
// once, with a first fetch that never answers: each test decides when a fetch completes.
inline void StartKitFirebase() {
    using platform::RemoteConfig;
    // The answer modes are set before the kit starts, because initialization is what uses them.
    platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
    RemoteConfig::SetAnswer({platform::AnswerMode::AtOnce});
    RemoteConfig::SetFetchScript(RemoteConfig::FetchScript::Never);
    (void)kit::ZelvoFirebaseService::InitializeAsync();
    // Set back once the start-up fetch has begun, so a fetch that a test starts later succeeds
    // unless the test chooses another script.
    RemoteConfig::SetFetchScript(RemoteConfig::FetchScript::Success);
}

// A derived fixture that overrides SetUp or TearDown must call the one here, since the test
// framework runs only the most derived override.
class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset root and the resource overrides are static as well, so both are replaced
        // before anything loads.
        engine::Assets::SetRoot({});
        engine::Resources::ClearOverrides();
        // The new store goes in before the services are reset and started, so preferences they
        // touch from here on belong to this test alone.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        game::Crypto::ResetKey();
        engine::WallClock::UseSystem();
        platform::StandIns::ResetForTests();
        // Must come before the registration below: run after it, the reset would clear what the
        // services had just set up.
        ResetGameServices();
        game::ServicesStartup::BeforeFirstScene();
        // Comes after both resets, which would otherwise undo the answer modes it sets and the kit
        // service it starts.
        StartKitFirebase();
    }
    // Services are reset while the preference store and the engine are still there; the store goes
    // next to last and the engine's own teardown ends it.
    void TearDown() override {
        ResetGameServices();
        platform::StandIns::ResetForTests();
        engine::Resources::ClearOverrides();
        engine::WallClock::UseSystem();
        engine::PlayerPrefs::Use(nullptr);
        EngineTest::TearDown();
    }

    // Remote configuration as after a fetch through the kit (successful by default).
    void CompleteFirstFetch(bool success = true) {
        using platform::RemoteConfig;
        // Set again because the test may have chosen another answer mode since SetUp.
        RemoteConfig::SetAnswer({platform::AnswerMode::AtOnce});
        // The script stays set after the call, so later fetches in the same test end the same way
        // until another is chosen.
        RemoteConfig::SetFetchScript(success ? RemoteConfig::FetchScript::Success : RemoteConfig::FetchScript::Failure);
        (void)kit::ZelvoFirebaseService::FetchRemoteConfigAsync();
        // Runs a frame so that work the completed fetch leaves for the next frame is done before
        // the test looks at the result.
        Frames(1);
    }
};

}  // namespace test
