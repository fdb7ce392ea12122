// Social sign-in as the player reaches it: the settings' save-progress button opens the sign-in
// panel, whose provider buttons are tapped through the input driver, against the loopback back
// end that checks the stand-ins' signed tokens; frames run on the simulated clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/services/ProgressSnapshot.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/ServicesStartup.h"
#include "game/services/SocialLoginPanelController.h"
#include "game/services/SocialLoginService.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/ZelvoUserSegmentationService.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "kit/social/FacebookService.h"
#include "kit/startup/AppInitializer.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/Attribution.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/GoogleSignInLauncher.h"
#include "platform/RemoteConfig.h"
#include "platform/SocialSdk.h"
#include "support/InputScript.h"
#include "support/HomeStartTest.h"
#include "support/RawHttp.h"
#include "support/ServicesFixture.h"
#include "support/SocialTokens.h"

namespace {

using game::SocialLoginService;
using platform::GoogleSignInLauncher;
// Path prefix of everything inside the panel. The panel object itself is looked up as
// "SocialLoginPanel" without the slash, which is how the tests ask whether it is open.
const std::string Panel = "SocialLoginPanel/";

class SocialSignInTest : public test::HomeStartTest {
protected:
    // Starts the game to Home with a device account, then opens the settings and taps the
    // save-progress button.
    void StartAndOpenPanel(const std::string& socialConfig = "{}") {
        StartToHome([&] {
            test::ShareSocialKey(backend->server);
            platform::Attribution::SetAdid("adid-1");
            platform::ConsentInformation::SetAnswer({platform::AnswerMode::AtOnce});
            SetRemote("social_login_config", socialConfig);
        });
        // A fatal assertion returns only from the function it stands in, so a failure inside
        // StartToHome has to be passed on here by hand.
        if (HasFatalFailure()) return;
        // The account is made in the background, so its id has to be awaited before it is
        // dereferenced below.
        ASSERT_TRUE(WaitFor([] { return kit::ZelvoPrivacy::UserId().has_value(); }, 20)) << "no device account";
        previousUser = *kit::ZelvoPrivacy::UserId();
        ASSERT_TRUE(Load("Settings"));
        ASSERT_NE(engine::GameObject::Find("Canvas/SaveProgressButton"), nullptr) << "the settings offer no sign-in";
        test::Tap(Find("Canvas/SaveProgressButton"));
        Frames(2);
        ASSERT_NE(engine::GameObject::Find("SocialLoginPanel"), nullptr) << "the panel did not open";
    }
    // Taps an object by its path below the panel, then runs one frame so that the panel can react
    // before the test reads it.
    void TapPanel(const std::string& path) {
        test::Tap(Find(Panel + path));
        Frames(1);
    }
    std::string Description() { return Get<engine::Text>(Panel + "Description")->text(); }
    // Reads the Google button alone, also in the Facebook test, so there it shows that the other
    // provider's button is released too.
    bool ProviderButtonsUsable() { return Get<engine::Button>(Panel + "Accounts/GoogleRow/GoogleButton")->interactable; }
    // The step of each recorded c_social_login event. An event without a step is kept as "-", so
    // an extra or missing event changes the list instead of passing unnoticed.
    static std::vector<std::string> SignInSteps() {
        std::vector<std::string> steps;
        for (const auto& e : platform::AnalyticsRecorder::Named("c_social_login")) steps.push_back(e.Text("step").value_or("-"));
        return steps;
    }

    // The device account's id before any sign-in. Comparing it with the current UserId tells
    // whether a link kept this account or switched the device to another.
    std::string previousUser;

    // The cloud progress service, made once the first scene has loaded, as the program makes it.
    static void CloudProgressAfterFirstScene() {
        // The listener has to know its own id to remove itself, but the id exists only once
        // AddListener has returned. The shared cell is captured first and filled afterwards, and
        // the captured copy keeps it alive after this function ends. Call this before the game
        // starts, or the first scene load is missed.
        auto id = std::make_shared<engine::Event<engine::Scene, engine::LoadSceneMode>::Id>();
        *id = engine::SceneManager::sceneLoaded().AddListener([id](engine::Scene, engine::LoadSceneMode) {
            // Removed on its first call, so the later load of the settings scene does not run Init
            // a second time.
            engine::SceneManager::sceneLoaded().RemoveListener(*id);
            game::ProgressSyncService::Init();
        });
    }
    // Another device's account, signed in with `subject` first, that uploaded this progress.
    std::string AccountLinkedElsewhere(const std::string& subject, int reached, int coins) {
        // Talks to the back end with raw requests instead of the kit's client, so the other
        // account is made without signing in the device under test.
        const int port = backend->server.Port();
        const std::map<std::string, std::string> json{{"X-GAME-ID", "puzzle"}, {"Content-Type", "application/json"}};
        auto bearer = [&](const std::string& token) {
            auto headers = json;
            headers["Authorization"] = "Bearer " + token;
            return headers;
        };
        // Three steps that depend on each other: make a device account, link the identity to it,
        // then upload progress with the token the link gave back.
        const std::string device = backend->server.NewAccount("device-a");
        const std::string link = nlohmann::json{{"provider", "GOOGLE"}, {"token", test::GoogleIdToken(backend->server, subject)}}.dump();
        const test::RawAnswer linked = test::RawExchange(port, test::RawRequest("POST", "/v1/social/link-user", link, bearer(device)));
        EXPECT_EQ(linked.status, 200) << linked.body;
        // The upload and the returned account id both rest on the token from the link's answer,
        // not on the device token, so they belong to the account the identity is linked to.
        const std::string token = nlohmann::json::parse(linked.body)["token"]["access_token"];
        game::ProgressSnapshot progress = game::ProgressSnapshot::CreateFresh();
        progress.reachedLevel = reached;
        progress.coinCount = coins;
        progress.savedAtUtc = "2026-03-01T09:00:00.0000000Z";
        // The snapshot's JSON is inserted without quotes, so the wallet holds an object under the
        // key and not a string of escaped JSON.
        const std::string body = "{\"" + std::string(game::ProgressSyncService::WalletKey) + "\":" + progress.ToJson() + "}";
        EXPECT_EQ(test::RawExchange(port, test::RawRequest("PUT", "/v1/wallet", body, bearer(token))).status, 200);
        return *backend->server.AccountOf(token);
    }
    // The cloud copy of the account this device is signed in to.
    std::optional<game::ProgressSnapshot> CloudCopy() {
        // Looks in the server's own store, by the access token in use now. After an account switch
        // this is therefore the new account's wallet.
        const auto wallet = backend->server.Wallet(kit::ApiUtil::Authentication()->AccessToken());
        auto stored = wallet.find(std::string(game::ProgressSyncService::WalletKey));
        // No entry means that this account never had progress uploaded, which the caller has to
        // tell apart from a copy with zero values.
        if (stored == wallet.end()) return std::nullopt;
        return game::ProgressSnapshot::FromJson(stored->second);
    }
};

// A first link from start to end, then the same identity again. The second round shows that
// wasLinked follows what the server knows, while sameUser stays true.
TEST_F(SocialSignInTest, GoogleLinksTheAccountStoresTheMaskedLinkAndHidesTheButton) {
    GoogleSignInLauncher::SetAccount("google-subject-1", "player.one@example.com");
    StartAndOpenPanel();
    EXPECT_EQ(engine::GameObject::Find(Panel + "Accounts/FacebookRow"), nullptr) << "Facebook is off by default";
    EXPECT_EQ(Description(), game::Strings::Get("_SAVE_PROGRESS_SUBTITLE"));
    // The card's height follows the number of provider rows: 582.5 with Google alone, 750 with
    // Facebook as well, so the second row adds 167.5.
    EXPECT_EQ(Get<engine::RectTransform>(Panel + "Card")->sizeDelta().y, 582.5f);

    TapPanel("Accounts/GoogleRow/GoogleButton");
    EXPECT_TRUE(SocialLoginService::IsBusy());
    EXPECT_FALSE(ProviderButtonsUsable());
    ASSERT_TRUE(WaitFor([] { return !SocialLoginService::IsBusy(); })) << "the sign-in did not end";

    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_provider"), "GOOGLE");
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_email"), "pl***@example.com");
    EXPECT_TRUE(logs().Contains("[SocialLogin] Linked. provider=GOOGLE wasLinked=False sameUser=True email=pl***@example.com"));
    // Goes through the whole log, since one message with the unmasked address from any service
    // would be enough to leak it.
    for (const auto& entry : logs().Entries())
        EXPECT_EQ(entry.message.find("player.one@"), std::string::npos) << entry.message;
    EXPECT_EQ(engine::GameObject::Find("Canvas/SaveProgressButton"), nullptr) << "the button stays after the link";
    EXPECT_TRUE(ProviderButtonsUsable());
    EXPECT_EQ(Get<engine::Text>(Panel + "Accounts/GoogleRow/GoogleButton/Label")->text(),
              game::Strings::Get("_SOCIAL_LOGIN_SWITCH_ACCOUNT"));
    // The kit's user record holds the provider apart from the game's preferences, so both places
    // are checked.
    EXPECT_EQ(kit::ApiUtil::Authentication()->Users().GetSocialProvider(),
              api::authserver::model::SocialLoginRequest::ProviderEnum::GOOGLE);
    EXPECT_EQ(*kit::ZelvoPrivacy::UserId(), previousUser) << "a first-seen identity joins the device's account";
    // The closing "-" is an event sent without parameters after the success, which the next line
    // confirms by its empty parameter list.
    EXPECT_EQ(SignInSteps(), (std::vector<std::string>{"initiated", "success", "-"}));
    EXPECT_EQ(platform::AnalyticsRecorder::Last("c_social_login")->parameters.size(), 0u);

    // The panel closes; the same identity on a second sign-in is already linked.
    TapPanel("CloseButton");
    EXPECT_EQ(engine::GameObject::Find("SocialLoginPanel"), nullptr);
    // Shown directly, because the settings button that opened the panel before is gone once an
    // account is linked.
    ASSERT_TRUE(game::SocialLoginPanelController::TryShow());
    Frames(1);
    TapPanel("Accounts/GoogleRow/GoogleButton");
    ASSERT_TRUE(WaitFor([] { return !SocialLoginService::IsBusy(); }));
    EXPECT_TRUE(logs().Contains("[SocialLogin] Linked. provider=GOOGLE wasLinked=True sameUser=True email=pl***@example.com"));
}

// Runs the outcomes that end without a link one after another, then a success on the panel the
// last failure left behind.
TEST_F(SocialSignInTest, FacebookCancelledShowsNoErrorAndAFailureDoes) {
    StartAndOpenPanel(R"({"facebook":true})");
    ASSERT_NE(engine::GameObject::Find(Panel + "Accounts/FacebookRow"), nullptr);
    EXPECT_EQ(Get<engine::RectTransform>(Panel + "Card")->sizeDelta().y, 750.f);
    struct Case {
        platform::SocialSdk::LoginOutcome outcome;
        bool errorShown;
    } cases[] = {{platform::SocialSdk::LoginOutcome::Cancelled, false},
                 {platform::SocialSdk::LoginOutcome::Failed, true},
                 {platform::SocialSdk::LoginOutcome::NoResult, true}};
    for (const auto& c : cases) {
        platform::SocialSdk::SetLoginOutcome(c.outcome);
        // The panel is closed and shown again for each outcome. Otherwise the error text from
        // Failed could still be standing when NoResult is judged.
        game::SocialLoginPanelController::Find()->Hide();
        ASSERT_TRUE(game::SocialLoginPanelController::TryShow());
        Frames(1);
        TapPanel("Accounts/FacebookRow/FacebookButton");
        ASSERT_TRUE(Until([] { return !SocialLoginService::IsBusy(); }, 5));
        // One more frame after the attempt ends, so the panel has had its turn before its text is
        // read.
        Frames(1);
        EXPECT_EQ(Description(), game::Strings::Get(c.errorShown ? "_SOCIAL_LOGIN_ERROR" : "_SAVE_PROGRESS_SUBTITLE"))
            << static_cast<int>(c.outcome);
        EXPECT_TRUE(ProviderButtonsUsable());
        EXPECT_EQ(SocialLoginService::LinkedProvider(), "");
    }
    // A cancelled login is logged as a failure like the others; only the panel treats it
    // differently.
    EXPECT_TRUE(logs().Contains("[FacebookSignIn] Failed: Login cancelled"));
    EXPECT_TRUE(logs().Contains("[FacebookSignIn] Failed: Login failed"));

    // A success afterwards restores the description and links Facebook, with no e-mail.
    platform::SocialSdk::SetLoginOutcome(platform::SocialSdk::LoginOutcome::Success);
    // The panel is not reopened this time. It still shows the error of NoResult, so finding the
    // subtitle afterwards proves that a new attempt clears it.
    TapPanel("Accounts/FacebookRow/FacebookButton");
    ASSERT_TRUE(WaitFor([] { return !SocialLoginService::IsBusy(); }));
    EXPECT_EQ(Description(), game::Strings::Get("_SAVE_PROGRESS_SUBTITLE"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_provider"), "FACEBOOK");
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_email"), "");
    EXPECT_TRUE(logs().Contains("email=none"));
}

// The provider never answers here, so no link request exists when time runs out and the attempt
// can end at once. The answer that comes later must change nothing.
TEST_F(SocialSignInTest, AnUnansweredProviderEndsAfter180SecondsAndALateSuccessIsIgnored) {
    GoogleSignInLauncher::SetOutcome(GoogleSignInLauncher::Outcome::Never);
    StartAndOpenPanel();
    TapPanel("Accounts/GoogleRow/GoogleButton");
    // Just short of the limit: 179 seconds leave the attempt running, and the 1.1 added further
    // down bring it to 180.1, past 180.
    Seconds(179);
    EXPECT_TRUE(SocialLoginService::IsBusy());
    bool refused = false;
    // The refusal arrives within the call itself; no frame runs before the flag is checked.
    SocialLoginService::SignIn(SocialLoginService::Provider::GOOGLE, [&](bool ok, const std::string& why) {
        refused = !ok && why == "Social login already in progress.";
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(SignInSteps(), std::vector<std::string>{"initiated"}) << "a refused start sends nothing";
    Seconds(1.1);
    EXPECT_FALSE(SocialLoginService::IsBusy());
    EXPECT_TRUE(logs().Contains("[SocialLogin] Sign-in timed out waiting for provider/link."));
    EXPECT_EQ(Description(), game::Strings::Get("_SOCIAL_LOGIN_ERROR"));
    EXPECT_TRUE(ProviderButtonsUsable());

    // Delivers the success that was held back. The assertion makes sure a launch was really still
    // pending, without which the checks below would prove nothing.
    ASSERT_TRUE(GoogleSignInLauncher::AnswerPendingLaunch());
    Frames(3);
    EXPECT_TRUE(logs().Contains("[SocialLogin] Ignoring stale/duplicate provider success callback."));
    // A link request would leave from a worker thread. Waiting for the workers first means that a
    // wrongly started one is already in the server's list when it is searched.
    kit::BackendWorkers::JoinAll();
    // Shows that the server does record requests, so the loop below cannot pass merely because its
    // list is empty.
    EXPECT_EQ(backend->server.RequestCount() > 0, true);
    for (const auto& r : backend->server.Requests()) EXPECT_EQ(r.Path.find("/v1/social/"), std::string::npos) << r.Path;
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "");
    EXPECT_EQ(SignInSteps(), (std::vector<std::string>{"initiated", "failed"}));
}

// Here the provider has answered and the link request is already with the server when time runs
// out. Unlike an unanswered provider, this keeps the attempt busy until the request returns, so
// that no second sign-in can overlap it.
TEST_F(SocialSignInTest, ALinkThatOutlivesItsTimeOutKeepsTheAttemptBusyAndStoresNothing) {
    StartAndOpenPanel();
    backend->server.Hold("/v1/social/link-user");
    TapPanel("Accounts/GoogleRow/GoogleButton");
    // The clock may only be moved on once the request has reached the server; earlier, the
    // time-out would hit an attempt without a running link.
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& r : backend->server.Requests())
            if (r.Path == "/v1/social/link-user") return true;
        return false;
    })) << "the link was not asked for";
    Seconds(181);
    EXPECT_EQ(Description(), game::Strings::Get("_SOCIAL_LOGIN_ERROR")) << "the time-out is reported at once";
    EXPECT_TRUE(SocialLoginService::IsBusy()) << "the attempt ended while its link still runs";
    std::string second;
    SocialLoginService::SignIn(SocialLoginService::Provider::GOOGLE, [&](bool, const std::string& why) { second = why; });
    EXPECT_EQ(second, "Social login already in progress.");

    // Lets the held request finish. From here on its answer belongs to an attempt already reported
    // as failed, so provider, e-mail, account and analytics must all stay as they were.
    backend->server.Hold("/v1/social/link-user", false);
    ASSERT_TRUE(WaitFor([] { return !SocialLoginService::IsBusy(); })) << "the late link never ended";
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("social_login_email"));
    EXPECT_EQ(*kit::ZelvoPrivacy::UserId(), previousUser) << "the device took the account of a given-up link";
    EXPECT_FALSE(kit::ApiUtil::Authentication()->Users().GetSocialProvider().has_value());
    EXPECT_EQ(SignInSteps(), (std::vector<std::string>{"initiated", "failed"}));
    // The panel frees its buttons on a frame after the attempt has ended, not at the same moment.
    Frames(1);
    EXPECT_TRUE(ProviderButtonsUsable()) << "the panel stays busy after the late link ended";
    EXPECT_NE(engine::GameObject::Find("Canvas/SaveProgressButton"), nullptr);
}

// The identity is new to the server and its account has no cloud copy, so the device's progress
// must go up and stay unchanged locally.
TEST_F(SocialSignInTest, AGoogleSignInKeepsTheProgressAndPutsItInTheAccountsCloudCopy) {
    GoogleSignInLauncher::SetAccount("google-subject-2", "second.player@example.com");
    CloudProgressAfterFirstScene();
    StartAndOpenPanel();
    ASSERT_NE(game::ProgressSyncService::Instance(), nullptr);
    // A coin count chosen by the test makes the uploaded copy recognisable; the reached level is
    // read back instead of assumed.
    game::DataManager::playerData().SetCoins(345);
    game::DataManager::SavePlayerData();
    const int reached = game::DataManager::playerData().LastReachedLevel();

    TapPanel("Accounts/GoogleRow/GoogleButton");
    ASSERT_TRUE(WaitFor([] { return !SocialLoginService::IsBusy(); })) << "the sign-in did not end";
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_provider"), "GOOGLE");
    EXPECT_TRUE(logs().Contains("[SocialLogin] Linked. provider=GOOGLE wasLinked=False sameUser=True email=se***@example.com"));
    EXPECT_EQ(engine::GameObject::Find("Canvas/SaveProgressButton"), nullptr) << "the button stays after the link";

    // The sign-in's cloud check has run to its end: the account had no copy, so this device's
    // progress went up, and nothing of it was replaced.
    const game::ProgressSyncService& sync = *game::ProgressSyncService::Instance();
    // No further waiting takes place: the check and the upload must already be over at the moment
    // the sign-in stops being busy.
    EXPECT_TRUE(sync.cloudChecked());
    EXPECT_FALSE(sync.syncInProgress());
    EXPECT_FALSE(sync.uploading());
    EXPECT_EQ(game::ProgressSyncService::PendingSyncState(), 0);
    std::optional<game::ProgressSnapshot> cloud = CloudCopy();
    ASSERT_TRUE(cloud) << "no progress in the account's wallet";
    EXPECT_EQ(cloud->coinCount, 345);
    EXPECT_EQ(cloud->reachedLevel, reached);
    EXPECT_EQ(game::DataManager::playerData().Coins(), 345);
    EXPECT_EQ(*kit::ZelvoPrivacy::UserId(), previousUser);
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::ProgressSyncService::SyncedUserPrefsKey), previousUser);
    // The stored sync time must equal the time inside the cloud copy. The "?" makes a copy without
    // a time fail, where an empty text could match an unset preference.
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::ProgressSyncService::SyncedAtPrefsKey), cloud->savedAtUtc.value_or("?"));
}

// The opposite direction: the identity already has an account with progress, so the device changes
// account and takes over level 12 and 500 coins.
TEST_F(SocialSignInTest, AnIdentityLinkedOnAnotherDeviceBringsItsAccountAndProgressAndTheOpenPanelBack) {
    GoogleSignInLauncher::SetAccount("google-subject-3", "third.player@example.com");
    const std::string otherAccount = AccountLinkedElsewhere("google-subject-3", 12, 500);
    CloudProgressAfterFirstScene();
    StartAndOpenPanel();
    // Without two different accounts the switch checked below could not be seen.
    ASSERT_NE(otherAccount, previousUser);

    TapPanel("Accounts/GoogleRow/GoogleButton");
    ASSERT_TRUE(WaitFor([] { return !SocialLoginService::IsBusy(); })) << "the sign-in did not end";
    EXPECT_TRUE(logs().Contains("[SocialLogin] Linked. provider=GOOGLE wasLinked=True sameUser=False"));
    EXPECT_EQ(*kit::ZelvoPrivacy::UserId(), otherAccount) << "the device did not switch to the identity's account";
    EXPECT_EQ(SignInSteps(), (std::vector<std::string>{"initiated", "account_switched", "success"}));

    // The account's progress replaces the fresh device's; the settings reload with the panel open.
    ASSERT_TRUE(Until([] { return game::DataManager::playerData().LastReachedLevel() == 12; }, 5));
    EXPECT_EQ(game::DataManager::playerData().Coins(), 500);
    EXPECT_TRUE(logs().Contains("[ProgressSync] Cloud progress restored: reached=12"));
    EXPECT_TRUE(logs().Contains("Loading Settings scene."));
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Settings");
    ASSERT_NE(engine::GameObject::Find("SocialLoginPanel"), nullptr) << "the panel did not open again";
    // The request to reopen is used up by the panel's return; left set, it would ask for the panel
    // again.
    EXPECT_FALSE(SocialLoginService::ReopenPanelAfterRestore());
    EXPECT_EQ(Get<engine::Text>(Panel + "Accounts/GoogleRow/GoogleButton/Label")->text(),
              game::Strings::Get("_SOCIAL_LOGIN_SWITCH_ACCOUNT"));
    EXPECT_TRUE(ProviderButtonsUsable());
    TapPanel("CloseButton");
    EXPECT_EQ(engine::GameObject::Find("SocialLoginPanel"), nullptr);
}

}  // namespace
