#pragma once
// The game's developer options, as a debug panel lists them: actions and switches under a
// category, a display name and a sort order. Only builds with the development option list them
// (Options() is empty elsewhere), and the panel's registry refuses them while the kit's
// development setting is off; the switches below are read by the rest of the game in every build.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

struct DebugOption;

class DebugOptions {
public:
    // The markers an option carries.
    struct DisplayNameAttribute {
        std::string displayName;
    };
    struct SortAttribute {
        int priority = 0;  // lower first
    };
    struct NumberRangeAttribute {
        double min = 0, max = 0;
    };
    struct IncrementAttribute {
        double increment = 1;
    };

    // Every mini-game play starts without a rewarded ad.
    static inline bool passRewaardedForMiniGames = false;
    static inline bool RewardedAdShortcut = false;
    // Set by UnlockAllLevels: the map builds every node completed.
    static inline bool unlockAllLevels = false;

    static DebugOptions& Current();

    // (sender, property name) and the plain notification with the name alone.
    engine::Event<const DebugOptions&, const std::string&> PropertyChanged;
    engine::Event<const std::string&> PropertyChangedNotification;
    void OnPropertyChanged(const std::string& propertyName);

    // In declaration order; empty without the development option.
    static std::vector<DebugOption> Options();

    // Notification test.
    static void Local_Notification_Test();
    static void List_Notifications();
    // Mini games test.
    static void OpenSlotMachine();
    static void OpenKickTheChest();
    static void OpenLuckyBall();
    static void OpenShakeTheTree();
    static void OpenTrickyClown();
    static void OpenWheelScreen();
    static void OpenWizardHats();
    static void PassRewardedAdsForMinigames();
    // Ad networks.
    static void EnableAdmobAdInspector();
    static void ShowMaxMediationDebugger();
    // Currency, progression, pets, achievements.
    static void Get5KBulbs();
    static void Get5KGems();
    static void UnlockAllLevels();
    static void UnlockAllHints();
    static void UnlockAllPets();
    static void LockAllPets();
    static void ShowAchievements();
    // Ads switches.
    static bool InterstitialAdsEnabled();
    static void SetInterstitialAdsEnabled(bool on);
    static bool RewardedAdsEnabled();
    static void SetRewardedAdsEnabled(bool on);
    static bool InterstitialModeB();
    static void SetInterstitialModeB(bool on);
    static bool TallBannerLayout();
    static void SetTallBannerLayout(bool on);
    static bool RewardedShortcut();
    static void SetRewardedShortcut(bool on);
    static void SetRewardedBar19();
    // Social sign-in by hand.
    static void GoogleSignIn();
    static void FacebookSignIn();
    static void AppleSignIn();
    static void PrintSocialLoginState();
    // The cloud progress: the stored back-end identity (tokens described, never shown), the
    // local record, its unlock part and whether that part reads back unchanged, and an upload
    // now.
    static void PrintAuthTokenState();
    static void PrintProgressSnapshot();
    static void PrintUnlockState();
    static void VerifyUnlockRoundTrip();
    static void ForceProgressUpload();
    // The player's tag on the back end.
    static void EnableChangeTagPanel();
    // Deletes every preference and starts again from the boot scene: only in builds with the
    // development option.
    static void ResetProgress();

    static void ResetForTests();
};

// Switches for testing the ads by hand; nothing else reads them yet.
struct TestModeFeatures {
    static inline bool ShowInterstitialAds = false;
    static inline bool ShowRewardedAds = false;
    static inline bool ForceInterstitialModeB = false;
    static inline float SimulatedBannerHeightUnits = 0;
};

// One option of a container, as a panel reads it.
struct DebugOption {
    enum class Kind { Action, Bool, Int };

    std::string category;
    std::string member;
    std::optional<DebugOptions::DisplayNameAttribute> displayName;
    std::optional<DebugOptions::SortAttribute> sort;
    std::optional<DebugOptions::NumberRangeAttribute> numberRange;
    std::optional<DebugOptions::IncrementAttribute> increment;
    Kind kind = Kind::Action;
    // Erases or restarts.
    bool destructive = false;
    std::function<void()> run;  // actions
    // Properties, as text ("True"/"False" for switches).
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;

    // The display name, or the member's name without one.
    const std::string& ShownName() const { return displayName ? displayName->displayName : member; }
};

}  // namespace game
