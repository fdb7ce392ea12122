#pragma once
// The settings screen: sound, music and notification switches, the language shown, links to
// the studio's social pages that pay a one-time bonus on the return from them, sharing the
// game (with its own one-time bonus), the support mail, the interstitial count when remote
// configuration allows it, the privacy-rights popup, the other games and the way home.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class SettingsPanel : public engine::Behaviour {
public:
    static constexpr std::string_view smartURL = "https://pelmora.games/get";
    static constexpr std::string_view SupportAddress = "support@pelmora.games";
    static constexpr std::string_view ShareTitle = "Pelmora 3";
    static constexpr int AdjustIdWaitMilliseconds = 1000;

    // --- scene ---
    engine::Ref<engine::Button> soundButton, musicButton, notificationButton, adStatsButton;
    engine::Ref<engine::GameObject> facebookBonusIcon, instagramkBonusIcon, youtubeBonusIcon, tiktokBonusIcon, shareBonusIcon;
    engine::Ref<engine::GameObject> adStatsOnPanel;
    engine::Ref<engine::Text> adStatsButtonText, adStatsText, languageValueTextField;
    engine::Ref<engine::Button> privacyRightsButton;
    std::vector<engine::Ref<engine::Text>> givingBulbTextsForSocialMedia;
    engine::Sprite soundOnSprite, soundOffSprite, musicOnSprite, musicOffSprite, notifOnSprite, notifOffSprite;

    // A link was followed and its bonus waits for the return.
    bool faceClicked = false, instaClicked = false, twitterClicked = false, youtubeClicked = false, tiktokClicked = false,
         shareClicked = false;
    // The application was left since the last link was opened.
    bool leftApp = false;

    // The in-game notification switch, read by the push messaging.
    static bool IsNotificationsOn();

    void OpenFacebook();
    void OpenInstagram();
    void OpenTwitter();
    void OpenYoutube();
    void OpenTiktok();
    void Share();
    void SendEmail();
    void OpenOtherGames();
    void Close();
    void OpenAdStats();
    void RefreshNotificationButtonState();

    // The attribution id, or none when it is missing or takes longer than a second.
    static engine::Task<std::optional<std::string>> AdjustIdForEmailAsync();
    // The text percent-encoded for a mail draft: every byte but the unreserved characters.
    static std::string MyEscapeURL(std::string_view url);
    // The support mail's address with its subject and body.
    static std::string SupportMailAddress(const std::optional<std::string>& adjustId);

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    static void Describe(engine::TypeBuilder<SettingsPanel>& t);

private:
    struct Link;
    static const std::vector<Link>& Links();
    void Follow(const Link& link);
    void PayReturnBonus();
    void ToggleSound();
    void ToggleMusic();
    void ToggleNotifications();
    static engine::Task<> SendEmailAsync();
    void ShowBonusAmounts();
};

}  // namespace game
