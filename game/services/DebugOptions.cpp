/*
 * Carries out the debug panel's actions by calling the game's own services, mostly as static
 * methods without state of their own. Actions on the player's record change it in place and then
 * save it once, while the switches only set static variables that last as long as the process.
 * Actions that need a service to be ready check it first and log why they did nothing. Results of
 * the sign-in and progress actions go to SocialLoginLog, those of the others to the engine's log.
 */
#include "game/services/DebugOptions.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/time/DateTime.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/AchievementManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/ZelvoStudioPlayerTagChangePanelController.h"
#include "game/services/RewardedProgress.h"
#include "game/services/ProgressSnapshot.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/SocialLoginLog.h"
#include "game/services/SocialLoginService.h"
#include "kit/debug/SdkDebugScreens.h"
#include "platform/LocalNotifications.h"

namespace game {
namespace {

using Notifications = platform::LocalNotifications;

constexpr int TestNotificationId = 999;
constexpr float TallBannerHeightUnits = 210;

// Pads every part with zeros, so month 3 is written 03 and the times line up in the log.
std::string TimeText(const engine::DateTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
}

void OpenInPlace(const char* scene) { engine::SceneManager::LoadSceneAsync(scene); }

// The name is copied into the callback, which may run after this function has returned.
void DebugSignIn(SocialLoginService::Provider provider) {
    const std::string name(SocialLoginService::ProviderName(provider));
    SocialLoginService::SignIn(provider, [name](bool success, const std::string& payload) {
        SocialLoginLog::Log(fmt::format("[SocialLogin] {} result: success={} payload={}", name, success ? "True" : "False", payload));
    });
}

}  // namespace

// Built on the first call and kept until the process ends, so listeners added to its events stay
// until they are removed.
DebugOptions& DebugOptions::Current() {
    static DebugOptions current;
    return current;
}

// Listeners of the event with the sender are called before those that take the name alone.
void DebugOptions::OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Invoke(*this, propertyName);
    PropertyChangedNotification.Invoke(propertyName);
}

// Needs both the permission and an initialized notification system, and logs which of the two is
// missing. Every run uses the same id, and delivery is set five minutes ahead, which leaves time
// to put the game in the background.
void DebugOptions::Local_Notification_Test() {
    if (LocalNotificationManager::NotificationPermission() != LocalNotificationManager::PermissionType::Granted)
        return engine::Log::Warning("====> Local_Notification_Test Not Permitted");
    if (!Notifications::Initialized())
        return engine::Log::Warning("====> Local_Notification_Test gameNotificationsManager not initialized");
    Notifications::Notification n;
    n.id = TestNotificationId;
    n.title = "TEST NOTIFICATION TITLE";
    n.subtitle = "TEST NOTIFICATION SUBTITLE";
    // The random number completes the key of one of the game's own notification texts, so the test
    // shows a real body under its fixed title.
    n.body = Strings::Get("noti_text" + std::to_string(engine::Random::Range(1, 4)));
    n.autoCancel = true;
    n.deliveryTime = engine::DateTime::Now().AddMinutes(5);
    n.smallIcon = std::string(LocalNotificationManager::ICON_SMALL);
    n.largeIcon = std::string(LocalNotificationManager::ICON_LARGE);
    n.channelId = std::string(LocalNotificationManager::ChannelId);
    Notifications::Schedule(n);
}

// Logs one line for each scheduled notification, and nothing at all when none is scheduled.
void DebugOptions::List_Notifications() {
    for (const auto& [id, n] : Notifications::Scheduled())
        engine::Log::InfoF("ID = {} --- Badge = {} --- Body = {} --- Time = {}", id, n.badgeNumber, n.body, TimeText(n.deliveryTime));
}

void DebugOptions::OpenSlotMachine() { OpenInPlace("MGG_SlotMachine"); }
void DebugOptions::OpenKickTheChest() { OpenInPlace("MGG_KickTheChest"); }
void DebugOptions::OpenLuckyBall() { OpenInPlace("MGG_LuckyBall"); }
void DebugOptions::OpenShakeTheTree() { OpenInPlace("MGG_ShakeTheTree"); }
void DebugOptions::OpenTrickyClown() { OpenInPlace("MGG_TrickyClown"); }
void DebugOptions::OpenWheelScreen() { OpenInPlace("MGG_WheelScreen"); }
void DebugOptions::OpenWizardHats() { OpenInPlace("MGG_WizardHats"); }

// Only turns the flag on; unlike the ads switches below, it has no setter to turn it off.
void DebugOptions::PassRewardedAdsForMinigames() { passRewaardedForMiniGames = true; }

void DebugOptions::EnableAdmobAdInspector() {
    kit::SdkDebugScreens::OpenAdMobAdInspector([](std::optional<std::string> error) {
        // Without an error the line still reads "closed with error:", followed by "No error".
        engine::Log::Info("Ad Inspector closed with error: " + error.value_or("No error"));
    });
}

void DebugOptions::ShowMaxMediationDebugger() {
    if (!kit::SdkDebugScreens::MaxInitialized())
        return engine::Log::Warning("MAX SDK not initialized yet. Wait for ads to initialize, then try again.");
    engine::Log::Info("Opening MAX Mediation Debugger...");
    kit::SdkDebugScreens::OpenMaxMediationDebugger();
}

// The amount is handed to the coin animator and no count is changed here, so nothing happens in a
// scene without an animator.
void DebugOptions::Get5KBulbs() {
    if (CommonCoinAnimator* animator = CommonCoinAnimator::instance()) animator->AnimFromBottom(5000, nullptr);
}

// Adds to the record directly, without an animation: 120 gems become 5120 and are saved at once.
void DebugOptions::Get5KGems() {
    PlayerData& data = DataManager::playerData();
    data.SetGems(data.Gems() + 5000);
    DataManager::SavePlayerData();
}

// The flag has to be set before Home loads, because the map reads it while building its nodes. The
// player's record is not touched here.
void DebugOptions::UnlockAllLevels() {
    unlockAllLevels = true;
    engine::SceneManager::LoadScene("Home");
}

// Opens two families of hints, found by probing the string table, so newly added hint texts are
// covered without a change here. The record is saved once at the end and not after each hint.
void DebugOptions::UnlockAllHints() {
    PlayerData& data = DataManager::playerData();
    const int total = Strings::GetTotalLevelCount();
    // Levels count from 1 and hints from 0. The first missing key ends a level: with hint3_0 and
    // hint3_1 present and hint3_2 absent, level 3 gets hints 0 and 1. A gap in the numbering would
    // hide the hints after it.
    for (int level = 1; level <= total; ++level)
        for (int index = 0; Strings::TryGet(fmt::format("hint{}_{}", level, index)); ++index) data.SetHintOpen(level, index, false);
    for (const auto& [key, text] : Strings::cur())
        if (key.starts_with("hint_")) data.flags.Add(key);
    DataManager::SavePlayerData();
    engine::Log::Info("UnlockAllHints: done. Reopen the level / hint panel to see them.");
}

void DebugOptions::UnlockAllPets() {
    PlayerData& data = DataManager::playerData();
    for (PlayerData::PetType pet : PlayerData::AllPets) {
        // Seven forms, 0 to 6, are added for each pet, and form 0 becomes the selected one. A pet
        // with a form above 6 would need this limit raised.
        for (int form = 0; form <= 6; ++form) data.unlockedPets[pet].Add(form);
        data.selectedPets.Set(pet, 0);
    }
    DataManager::SavePlayerData();
    engine::Log::Info("All pets + costumes unlocked.");
}

void DebugOptions::LockAllPets() {
    PlayerData& data = DataManager::playerData();
    for (PlayerData::PetType pet : PlayerData::AllPets) {
        data.unlockedPets[pet].Clear();
        // -1 lies outside the forms 0 to 6, so no pet keeps a selected form that has just been
        // locked.
        data.selectedPets.Set(pet, -1);
    }
    DataManager::SavePlayerData();
    engine::Log::Info("All pets locked (locking the cat also hides the Pets page).");
}

void DebugOptions::ShowAchievements() {
    // The achievements screen belongs to Play Games and needs a signed-in player, so without one
    // only the reason is logged.
    if (!AchievementManager::IsAuthenticated())
        return engine::Log::Warning(
            "ShowAchievements: not signed in to Play Games. Needs a Play-signed build (registered SHA-1 or internal testing).");
    AchievementManager::ShowAchievementsUI();
}

bool DebugOptions::InterstitialAdsEnabled() { return TestModeFeatures::ShowInterstitialAds; }
void DebugOptions::SetInterstitialAdsEnabled(bool on) { TestModeFeatures::ShowInterstitialAds = on; }
bool DebugOptions::RewardedAdsEnabled() { return TestModeFeatures::ShowRewardedAds; }
void DebugOptions::SetRewardedAdsEnabled(bool on) { TestModeFeatures::ShowRewardedAds = on; }
bool DebugOptions::InterstitialModeB() { return TestModeFeatures::ForceInterstitialModeB; }
void DebugOptions::SetInterstitialModeB(bool on) { TestModeFeatures::ForceInterstitialModeB = on; }
// The switch is stored as a height: turning it on writes 210 and turning it off writes 0, and any
// height above 0 reads back as on.
bool DebugOptions::TallBannerLayout() { return TestModeFeatures::SimulatedBannerHeightUnits > 0; }
void DebugOptions::SetTallBannerLayout(bool on) { TestModeFeatures::SimulatedBannerHeightUnits = on ? TallBannerHeightUnits : 0; }
bool DebugOptions::RewardedShortcut() { return RewardedAdShortcut; }
void DebugOptions::SetRewardedShortcut(bool on) { RewardedAdShortcut = on; }

// Writes the preference directly under the key that RewardedProgress defines, so the two stay in
// step if the key changes.
void DebugOptions::SetRewardedBar19() {
    engine::Log::Info("Rewarded bar set to 19");
    engine::PlayerPrefs::SetInt(RewardedProgress::LevelCountKey, 19);
}

void DebugOptions::GoogleSignIn() { DebugSignIn(SocialLoginService::Provider::GOOGLE); }
void DebugOptions::FacebookSignIn() { DebugSignIn(SocialLoginService::Provider::FACEBOOK); }
void DebugOptions::AppleSignIn() { DebugSignIn(SocialLoginService::Provider::APPLE); }

void DebugOptions::PrintSocialLoginState() {
    SocialLoginLog::Log("[SocialLogin] LinkedProvider=" + SocialLoginService::LinkedProvider() + " " +
                        fmt::format("SavedEmail={} IsBusy={}", SocialLoginService::SavedEmail(), SocialLoginService::IsBusy() ? "True" : "False"));
}

void DebugOptions::PrintAuthTokenState() { SocialLoginService::LogAuthTokenState("manual"); }

void DebugOptions::PrintProgressSnapshot() {
    SocialLoginLog::Log("[ProgressSync] Local snapshot: " + ProgressSnapshot::CaptureLocal().Summary());
}

// CaptureLocal() gives nothing while the player's record is not ready, which is logged as an error
// and not as an empty state.
void DebugOptions::PrintUnlockState() {
    const std::optional<UnlockState> unlocks = UnlockState::CaptureLocal();
    if (!unlocks) return SocialLoginLog::Error("[Unlocks] playerData not ready.");
    SocialLoginLog::Log("[Unlocks] " + unlocks->ToJson());
}

// Writes the unlocks as JSON, reads them back and writes them again, then compares the two texts.
// Entries that merely come back in another order count as a mismatch, while a field that ToJson()
// leaves out would not be noticed.
void DebugOptions::VerifyUnlockRoundTrip() {
    const std::optional<UnlockState> unlocks = UnlockState::CaptureLocal();
    if (!unlocks) return SocialLoginLog::Error("[UnlockRoundTrip] playerData not ready.");
    const std::string before = unlocks->ToJson();
    const std::string after = UnlockState::FromJson(before).ToJson();
    if (before == after) return SocialLoginLog::Log("[UnlockRoundTrip] OK. json=" + before);
    SocialLoginLog::Error("[UnlockRoundTrip] MISMATCH.\nbefore=" + before + "\nafter=" + after);
}

void DebugOptions::ForceProgressUpload() {
    ProgressSyncService* sync = ProgressSyncService::Instance();
    if (!sync) return SocialLoginLog::Error("ProgressSyncService.Instance not initialized.");
    // Forget lets the upload run on without being awaited, so this returns before the result is
    // known.
    engine::Forget(sync->UploadLocalAsync("manual upload from the debug options"), "upload");
}

void DebugOptions::EnableChangeTagPanel() { ZelvoStudioPlayerTagChangePanelController::Open(); }

// The events belong to the one shared instance, so listeners left by one test would still be
// called in the next.
void DebugOptions::ResetForTests() {
    passRewaardedForMiniGames = false;
    RewardedAdShortcut = false;
    TestModeFeatures::ShowInterstitialAds = false;
    TestModeFeatures::ShowRewardedAds = false;
    TestModeFeatures::ForceInterstitialModeB = false;
    TestModeFeatures::SimulatedBannerHeightUnits = 0;
    Current().PropertyChanged.RemoveAllListeners();
    Current().PropertyChangedNotification.RemoveAllListeners();
}

}  // namespace game
