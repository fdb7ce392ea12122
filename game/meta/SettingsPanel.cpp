/*
 * Drives the settings screen: switches for sound, music and notifications, outside links with a
 * one-time bonus, sharing, support mail and an ad count. Awake binds buttons and draws the stored
 * state; a toggle writes the new state to its manager and redraws its own sprite. The outside
 * links share one table: Follow or Share marks a row as pending, and OnApplicationPause pays for
 * it when the player is back. leftApp connects the two, telling Follow's timer whether the first
 * address took the player out. Claims are kept in PlayerPrefs, so they outlast the panel.
 */
#include "game/meta/SettingsPanel.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/OutsideAddress.h"
#include "game/services/FirebaseController.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/PrivacyRightsPopup.h"
#include "game/services/UiAnalytics.h"
#include "game/core/text/AmountLabel.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/attribution/ZelvoAdjustService.h"
#include "platform/AndroidDevice.h"

namespace game {

using Address = std::string (*)(const SocialMediaUrls&);

// pending and icon are pointers to members, so the static table holds no panel and is applied to
// the running one, as in this->*link.pending. first and fallback are null for share, so that row
// must not be given to Follow, which calls both.
struct SettingsPanel::Link {
    const char* type;
    bool SettingsPanel::*pending;
    Address first;
    Address fallback;
    // The mere presence of this PlayerPrefs key means that the bonus has been paid.
    const char* key;
    engine::Ref<engine::GameObject> SettingsPanel::*icon;  // null: the link has none
};

// In the order a return pays them.
const std::vector<SettingsPanel::Link>& SettingsPanel::Links() {
    // Built on the first call. The Open methods pick rows by index, so adding or moving a row can
    // mean changing those numbers too.
    static const std::vector<Link> links = {
        {"facebook", &SettingsPanel::faceClicked, [](const SocialMediaUrls& u) { return u.facebook_intent; },
         [](const SocialMediaUrls& u) { return u.facebook_web_url; }, "facebookClaimed", &SettingsPanel::facebookBonusIcon},
        {"instagram", &SettingsPanel::instaClicked, [](const SocialMediaUrls& u) { return u.instagram_intent; },
         [](const SocialMediaUrls& u) { return u.instagram_web_url; }, "instagramClaimed", &SettingsPanel::instagramkBonusIcon},
        {"twitter", &SettingsPanel::twitterClicked, [](const SocialMediaUrls& u) { return u.twitter_intent; },
         [](const SocialMediaUrls& u) { return u.twitter_web_url; }, "twitterClaimed", nullptr},
        {"youtube", &SettingsPanel::youtubeClicked, [](const SocialMediaUrls&) { return FirebaseController::GetYoutubeWebUrl(); },
         [](const SocialMediaUrls&) { return FirebaseController::GetYoutubeWebUrl(); }, "youtubeClaimed", &SettingsPanel::youtubeBonusIcon},
        {"share", &SettingsPanel::shareClicked, nullptr, nullptr, "shareClaimed", &SettingsPanel::shareBonusIcon},
        {"tiktok", &SettingsPanel::tiktokClicked, [](const SocialMediaUrls& u) { return u.tiktok_intent; },
         [](const SocialMediaUrls& u) { return u.tiktok_web_url; }, "tiktokClaimed", &SettingsPanel::tiktokBonusIcon},
    };
    return links;
}

namespace {

void ShowSprite(engine::Button* button, const engine::Sprite& sprite) {
    if (!button) return;
    if (engine::Image* image = button->gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}

void Hide(const engine::Ref<engine::GameObject>& go) {
    if (engine::GameObject* g = go.tryGet()) g->SetActive(false);
}

}  // namespace

bool SettingsPanel::IsNotificationsOn() { return LocalNotificationManager::IsInGameNotificationsEnabled(); }

void SettingsPanel::Awake() {
    ShowSprite(soundButton.tryGet(), AudioManager::SoundOn() ? soundOnSprite : soundOffSprite);
    ShowSprite(musicButton.tryGet(), AudioManager::MusicOn() ? musicOnSprite : musicOffSprite);
    RefreshNotificationButtonState();
    engine::Ref<SettingsPanel> self(this);
    // A button the scene lacks is skipped. The listener holds a Ref instead of this, so a tap
    // after the panel is gone does nothing.
    auto bind = [self](const engine::Ref<engine::Button>& button, void (SettingsPanel::*action)()) {
        if (engine::Button* b = button.tryGet()) b->onClick.AddListener([self, action] {
                if (SettingsPanel* panel = self.tryGet()) (panel->*action)();
            });
    };
    bind(soundButton, &SettingsPanel::ToggleSound);
    bind(musicButton, &SettingsPanel::ToggleMusic);
    bind(notificationButton, &SettingsPanel::ToggleNotifications);
    // twitter has no icon, and its null member pointer must not be applied.
    for (const Link& link : Links())
        if (link.icon && engine::PlayerPrefs::HasKey(link.key)) Hide(this->*link.icon);
    if (languageValueTextField) Strings::SetText(languageValueTextField, Strings::Get("settings_english"));
    if (engine::Button* privacy = privacyRightsButton.tryGet()) privacy->onClick.AddListener([] {
            AudioManager::PlayButton();
            PrivacyRightsPopup::Show();
        });
    if (engine::Button* stats = adStatsButton.tryGet()) {
        bind(adStatsButton, &SettingsPanel::OpenAdStats);
        if (engine::Text* label = adStatsButtonText.tryGet()) label->setText(Strings::Get("ad_stats"));
        stats->gameObject()->SetActive(FirebaseController::GetShowAdStats());
    }
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), 0.1f, [self] {
        if (SettingsPanel* panel = self.tryGet()) panel->ShowBonusAmounts();
    });
}

void SettingsPanel::ShowBonusAmounts() {
    // PayReturnBonus calls the same function again when it pays, so labels and payout share one
    // source but read it at different moments.
    std::string amount = AmountLabel(FirebaseController::GetGivingBulbAmountForSocialMedia());
    for (const auto& text : givingBulbTextsForSocialMedia)
        if (engine::Text* t = text.tryGet()) t->setText(amount);
}

void SettingsPanel::OnEnable() { RefreshNotificationButtonState(); }

// The sync comes before the read, so that the sprite takes the system permission into account. It
// is repeated on each enable and after a return to the game, because the permission can change
// outside the game.
void SettingsPanel::RefreshNotificationButtonState() {
    LocalNotificationManager::SyncNotificationPermissionWithSystem();
    ShowSprite(notificationButton.tryGet(), LocalNotificationManager::IsInGameNotificationsEnabled() ? notifOnSprite : notifOffSprite);
}

void SettingsPanel::ToggleSound() {
    AudioManager::PlayButton();
    bool on = !AudioManager::SoundOn();
    AudioManager::SetSoundOn(on);
    UiAnalytics::Settings("sound", on);
    ShowSprite(soundButton.tryGet(), on ? soundOnSprite : soundOffSprite);
}

void SettingsPanel::ToggleMusic() {
    AudioManager::PlayButton();
    bool on = !AudioManager::MusicOn();
    AudioManager::SetMusicOn(on);
    UiAnalytics::Settings("music", on);
    ShowSprite(musicButton.tryGet(), on ? musicOnSprite : musicOffSprite);
}

void SettingsPanel::ToggleNotifications() {
    AudioManager::PlayButton();
    bool enabled = LocalNotificationManager::IsInGameNotificationsEnabled();
    // Three cases: switching off needs no permission; switching on with the permission goes
    // through; switching on without it opens the system's settings and leaves the game's own
    // setting as it was. The refresh in OnApplicationPause picks up the result of that visit.
    if (!enabled && !LocalNotificationManager::IsSystemNotificationPermissionGranted()) {
        LocalNotificationManager::OpenNotificationSettings();
        return;
    }
    LocalNotificationManager::SetInGameNotificationsEnabled(!enabled);
    UiAnalytics::Settings("notification", !enabled);
    ShowSprite(notificationButton.tryGet(), !enabled ? notifOnSprite : notifOffSprite);
}

void SettingsPanel::OpenFacebook() { Follow(Links()[0]); }
void SettingsPanel::OpenInstagram() { Follow(Links()[1]); }
void SettingsPanel::OpenTwitter() { Follow(Links()[2]); }
void SettingsPanel::OpenYoutube() { Follow(Links()[3]); }
// Row 4 is passed over, as it belongs to share and has no address.
void SettingsPanel::OpenTiktok() { Follow(Links()[5]); }

// The app's intent first; when it did not take the player out of the game within a second,
// the web page.
void SettingsPanel::Follow(const Link& link) {
    UiAnalytics::Settings(link.type, "clicked");
    // Marked before the address is opened, so that the return finds it. leftApp is cleared before
    // the opening too, or a pause that had already come would be wiped out and the web page opened
    // as well.
    this->*link.pending = true;
    kit::AppOpenAdAdapter::SetSafeExit(0);
    leftApp = false;
    SocialMediaUrls urls = FirebaseController::GetSocialMediaUrls();
    OutsideAddress::Open(link.first(urls));
    // Worked out now, so the timer needs only a string. youtube has the same address in both
    // places, so a first try that leaves the player in the game is repeated a second later.
    std::string fallback = link.fallback(urls);
    engine::Ref<SettingsPanel> self(this);
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), 1, [self, fallback] {
        SettingsPanel* panel = self.tryGet();
        if (panel && !panel->leftApp) OutsideAddress::Open(fallback);
    });
}

// With no addresses to try, this does Follow's bookkeeping itself: shareClicked makes the next
// return to the game pay the share bonus.
void SettingsPanel::Share() {
    UiAnalytics::Share("settings");
    kit::AppOpenAdAdapter::SetSafeExit(0);
    shareClicked = true;
    leftApp = false;
    platform::AndroidDevice::Share(Strings::Format("settings_share_text", smartURL), std::string(ShareTitle));
}

void SettingsPanel::OnApplicationPause(bool paused) {
    leftApp = true;
    if (paused) return;
    engine::Ref<SettingsPanel> self(this);
    // The player may be back from the system settings that ToggleNotifications opened, so the
    // button is refreshed after a tenth of a second; the bonus does not wait for it.
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), 0.1f, [self] {
        if (SettingsPanel* panel = self.tryGet()) panel->RefreshNotificationButtonState();
    });
    PayReturnBonus();
}

// One pending link per return, the first in order; its bonus once per player. The coins are
// saved before the claim is, so an end of the game in between pays again rather than never.
void SettingsPanel::PayReturnBonus() {
    for (const Link& link : Links()) {
        if (!(this->*link.pending)) continue;
        // Cleared before the claim is checked, so a link claimed earlier still uses up this
        // return. With facebook claimed, tiktok unclaimed and both pending, this return pays
        // nothing and the next one pays tiktok.
        this->*link.pending = false;
        if (engine::PlayerPrefs::HasKey(link.key)) return;
        PlayerData& player = DataManager::playerData();
        player.SetCoins(player.Coins() + FirebaseController::GetGivingBulbAmountForSocialMedia());
        DataManager::SavePlayerData();
        engine::PlayerPrefs::SetInt(link.key, 1);
        engine::PlayerPrefs::Save();
        if (link.icon) Hide(this->*link.icon);
        return;
    }
}

std::string SettingsPanel::MyEscapeURL(std::string_view url) { return OutsideAddress::Escape(url); }

// Gives nullopt when the fetch fails, brings an empty id or takes longer than
// AdjustIdWaitMilliseconds, so the mail is not held up much beyond that time.
engine::Task<std::optional<std::string>> SettingsPanel::AdjustIdForEmailAsync() {
    // Shared, because after a timeout this coroutine ends while the fetch may still be running and
    // write its result later; a plain local would be gone by then.
    auto id = std::make_shared<std::optional<std::string>>();
    // The pointer is a parameter and not a capture: parameters are kept in the coroutine's own
    // frame, while captures live in the lambda object, which ends with this function.
    auto fetch = [](std::shared_ptr<std::optional<std::string>> into) -> engine::Task<> {
        // A failure ends the fetch normally with no id, so it is not thrown into the wait below.
        try {
            *into = co_await kit::ZelvoAdjustService::GetAdjustIdAsync();
        } catch (const std::exception& e) {
            engine::Log::WarningF("Support mail: no attribution id ({})", e.what());
        }
    };
    std::vector<engine::Task<>> first;
    first.push_back(fetch(id));
    first.push_back(engine::Delay(AdjustIdWaitMilliseconds));
    // The index of the task that finished first: 0 is the fetch, 1 the delay.
    int winner = co_await engine::WhenAny(std::move(first));
    if (winner == 0 && *id && !(*id)->empty()) co_return **id;
    co_return std::nullopt;
}

// Subject and body are escaped separately, the body once it is complete, so that its line breaks
// or an & in a device name do not end the field early, while the ?, = and & that build the address
// stay as they are.
std::string SettingsPanel::SupportMailAddress(const std::optional<std::string>& adjustId) {
    std::string body = Strings::Format("settings_email_text", engine::SystemInfo::deviceModel(),
                                       engine::SystemInfo::operatingSystem(), engine::Application::version());
    body += "\nSystem Language: " + std::string(engine::ToString(engine::Application::systemLanguage()));
    body += "\nCurrent Language: " + std::string(LanguageName(Strings::curLang()));
    body += "\nAdjust ID: " + (adjustId && !adjustId->empty() ? *adjustId : std::string("N/A"));
    return "mailto:" + std::string(SupportAddress) + "?subject=" + MyEscapeURL("FEEDBACK/SUGGESTION for PELMORA 3") +
           "&body=" + MyEscapeURL(body);
}

// Returns at once while the task runs on; the mail opens after the wait for the id.
void SettingsPanel::SendEmail() {
    AudioManager::PlayButton();
    engine::Task<> mail = SendEmailAsync();
    engine::Forget(mail, "SettingsPanel.SendEmail");
}

engine::Task<> SettingsPanel::SendEmailAsync() {
    std::optional<std::string> id = co_await AdjustIdForEmailAsync();
    kit::AppOpenAdAdapter::SetSafeExit(4);
    platform::AndroidDevice::OpenUrl(SupportMailAddress(id));
}

void SettingsPanel::OpenAdStats() {
    engine::Button* stats = adStatsButton.tryGet();
    if (!stats) return;
    engine::Ref<engine::Transform> grow(stats->transform());
    // The button grows to 1.5 and shrinks back, 0.15 seconds each way. The second tween starts at
    // the end of the first and looks the button up again, as it may be destroyed by then.
    engine::DOScale(stats->transform(), 1.5f, 0.15f).OnComplete([grow] {
        if (engine::Transform* t = grow.tryGet()) engine::DOScale(t, 1.0f, 0.15f);
    });
    AudioManager::PlayButton();
    Hide(adStatsOnPanel);
    if (engine::Text* text = adStatsText.tryGet()) {
        text->gameObject()->SetActive(true);
        text->setText(fmt::format("{}: {}", Strings::Get("ad_stats_desc"), MyAdManager::InterstitialAdCount()));
    }
    // Shuts off further taps, so the text keeps the count read at this one.
    stats->interactable = false;
}

void SettingsPanel::OpenOtherGames() {
    AudioManager::PlayButton();
    SceneNavigator::Get().OpenScene("OtherGames");
}

void SettingsPanel::Close() {
    AudioManager::PlayButton();
    SceneNavigator::Get().OpenScene("Home");
}

// The toggles and OpenAdStats are absent from the methods, as Awake binds them in code; a toggle
// bound a second time would run twice on one tap and undo itself.
void SettingsPanel::Describe(engine::TypeBuilder<SettingsPanel>& t) {
    t.Field("soundButton", &SettingsPanel::soundButton)
        .Field("musicButton", &SettingsPanel::musicButton)
        .Field("notificationButton", &SettingsPanel::notificationButton)
        .Field("adStatsButton", &SettingsPanel::adStatsButton)
        .Field("facebookBonusIcon", &SettingsPanel::facebookBonusIcon)
        .Field("instagramkBonusIcon", &SettingsPanel::instagramkBonusIcon)
        .Field("youtubeBonusIcon", &SettingsPanel::youtubeBonusIcon)
        .Field("tiktokBonusIcon", &SettingsPanel::tiktokBonusIcon)
        .Field("shareBonusIcon", &SettingsPanel::shareBonusIcon)
        .Field("adStatsOnPanel", &SettingsPanel::adStatsOnPanel)
        .Field("adStatsButtonText", &SettingsPanel::adStatsButtonText)
        .Field("adStatsText", &SettingsPanel::adStatsText)
        .Field("languageValueTextField", &SettingsPanel::languageValueTextField)
        .Field("privacyRightsButton", &SettingsPanel::privacyRightsButton)
        .Field("givingBulbTextsForSocialMedia", &SettingsPanel::givingBulbTextsForSocialMedia)
        .Field("soundOnSprite", &SettingsPanel::soundOnSprite)
        .Field("soundOffSprite", &SettingsPanel::soundOffSprite)
        .Field("musicOnSprite", &SettingsPanel::musicOnSprite)
        .Field("musicOffSprite", &SettingsPanel::musicOffSprite)
        .Field("notifOnSprite", &SettingsPanel::notifOnSprite)
        .Field("notifOffSprite", &SettingsPanel::notifOffSprite)
        .Method("OpenFacebook", &SettingsPanel::OpenFacebook)
        .Method("OpenInstagram", &SettingsPanel::OpenInstagram)
        .Method("OpenTwitter", &SettingsPanel::OpenTwitter)
        .Method("OpenYoutube", &SettingsPanel::OpenYoutube)
        .Method("OpenTiktok", &SettingsPanel::OpenTiktok)
        .Method("Share", &SettingsPanel::Share)
        .Method("SendEmail", &SettingsPanel::SendEmail)
        .Method("OpenOtherGames", &SettingsPanel::OpenOtherGames)
        .Method("Close", &SettingsPanel::Close);
}
ENGINE_REGISTER_COMPONENT(SettingsPanel);

}  // namespace game
