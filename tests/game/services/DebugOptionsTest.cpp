// The game's developer options: listed for a debug panel only in builds with the development
// option (and then only while the kit's development setting is on), with the effects of each
// option on the player's data, the ads' test switches, notifications and the ad SDKs' screens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/services/DebugOptions.h"
#include "game/services/GameDebugOptions.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/RewardedProgress.h"
#include "game/services/SocialLoginService.h"
#include "game/services/debug/GameDebugPanels.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/Authentication.h"
#include "kit/backend/BackendAddress.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/debug/DebugOptionRegistry.h"
#include "platform/LocalNotifications.h"
#include "platform/SocialIdentity.h"
#include "platform/gma/GoogleMobileAds.h"
#include "platform/gma/MobileAds.h"
#include "platform/max/MaxSdk.h"
#include "support/GameTest.h"
#include "kit/backend/RecordingLogger.h"

namespace {

using game::DebugOptions;
using game::GameDebugOptions;
using game::TestModeFeatures;
using kit::DebugOptionRegistry;

class DebugOptionsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        GameTest::TearDown();
    }
    // Leaves the development setting off. A test that goes through the registry must turn it on
    // itself; tests that call DebugOptions functions directly work without it.
    static void Reset() {
        DebugOptions::ResetForTests();
        GameDebugOptions::Instance().ResetForTests();
        DebugOptionRegistry::ResetForTests();
        kit::ZelvoConfig::SetDevelopmentBuild(false);
        // The ad SDK stand-ins count calls across tests: each test counts its own.
        platform::max::MaxSdk::ResetForTests();
    }
    // Asks the data manager on each call, so no test has to hold a reference across a reset of the
    // player data.
    static game::PlayerData& Data() { return game::DataManager::playerData(); }
    // Keeps the order of the list it is given and returns the shown names, so comparing the result
    // with a vector checks the labels, their order and that nothing extra is in the category.
    static std::vector<std::string> NamesIn(const std::vector<game::DebugOption>& options, const std::string& category) {
        std::vector<std::string> names;
        for (const auto& o : options)
            if (o.category == category) names.push_back(o.ShownName());
        return names;
    }
};

// Release builds carry neither the option lists nor anything a panel could press; development
// builds list them in the panel's order and run them while the development setting is on.
TEST_F(DebugOptionsTest, TheOptionsExistOnlyInDevelopmentBuilds) {
    // On from the start, so that in a build without the options the empty lists below come from
    // the build alone and not from the setting.
    kit::ZelvoConfig::SetDevelopmentBuild(true);
    game::GameDebugPanels::Register();
    // One test covers both kinds of build. Where the options are not compiled in, lists and
    // registry must be empty and a press must be refused; the test then returns, since the rest
    // presses options that do not exist there.
    if (!DebugOptionRegistry::CompiledIn()) {
        EXPECT_TRUE(DebugOptions::Options().empty());
        EXPECT_TRUE(GameDebugOptions::Instance().Options().empty());
        EXPECT_TRUE(DebugOptionRegistry::Categories().empty());
        EXPECT_FALSE(DebugOptionRegistry::Press("1. Currency", "Get 5K Gems"));
        return;
    }
    // The list is put in panel order before its names are compared, because the comparisons below
    // depend on order.
    const auto options = game::GameDebugPanels::InPanelOrder(DebugOptions::Options());
    EXPECT_EQ(NamesIn(options, "5. Ads"),
              (std::vector<std::string>{"Interstitial Ads Enabled", "Rewarded Ads Enabled", "Mode B Interstitial", "Tall Banner Layout",
                                        "Rewarded Shortcut", "Set Rewarded Bar = 19", "MAX Mediation Debugger"}));
    // Only the number of mini game entries is fixed here, not their names.
    EXPECT_EQ(NamesIn(options, "Mini Games Test").size(), 8u);
    EXPECT_EQ(NamesIn(options, "2. Progression"),
              (std::vector<std::string>{"Unlock All Levels", "Unlock All Hints", "Reset Progress (Fresh Install)"}));
    EXPECT_EQ(NamesIn(options, "Social Login"),
              (std::vector<std::string>{"GoogleSignIn", "FacebookSignIn", "AppleSignIn", "PrintSocialLoginState", "PrintAuthTokenState",
                                        "PrintProgressSnapshot", "PrintUnlockState", "VerifyUnlockRoundTrip", "ForceProgressUpload"}));

    // The number fields written below live in this category, so the test stops here if it was not
    // registered.
    ASSERT_NE(DebugOptionRegistry::Find("Game / Debug"), nullptr);
    // The balance is read first, so the check measures the 5000 gems added and does not depend on
    // what a new player starts with.
    int gems = Data().Gems();
    EXPECT_TRUE(DebugOptionRegistry::Press("1. Currency", "Get 5K Gems"));
    EXPECT_EQ(Data().Gems(), gems + 5000);
    // The registry passes values as text in both directions: a switch is written and read back as
    // "True", a number as its digits.
    EXPECT_TRUE(DebugOptionRegistry::Write("5. Ads", "Tall Banner Layout", "True"));
    EXPECT_EQ(DebugOptionRegistry::Read("5. Ads", "Tall Banner Layout"), "True");
    // Write answers true here and for "lots" below, so its result does not tell whether the value
    // was taken as given. The -5 is raised to the lowest level, 1, while "lots" leaves the amount
    // at 1000.
    EXPECT_TRUE(DebugOptionRegistry::Write("Game / Debug", "Selected Level", "-5"));
    EXPECT_EQ(DebugOptionRegistry::Read("Game / Debug", "Selected Level"), "1");
    EXPECT_TRUE(DebugOptionRegistry::Write("Game / Debug", "Coin Amount", "lots"));
    EXPECT_EQ(DebugOptionRegistry::Read("Game / Debug", "Coin Amount"), "1000") << "a text that is no number changes nothing";

    // The setting is looked at when an option is pressed, not just when it is registered: the same
    // press that worked above is now refused, and the balance stays at 5000 over the start instead
    // of 10000.
    kit::ZelvoConfig::SetDevelopmentBuild(false);
    EXPECT_FALSE(DebugOptionRegistry::Press("1. Currency", "Get 5K Gems"));
    EXPECT_EQ(Data().Gems(), gems + 5000);
}

TEST_F(DebugOptionsTest, NumberFieldsKeepTheirBoundsAndTheBannerSwitchSetsItsHeight) {
    auto& game = GameDebugOptions::Instance();
    // Each row pairs a setter with its getter through member pointers, so one loop can check every
    // field.
    struct Case {
        void (GameDebugOptions::*set)(int);
        int (GameDebugOptions::*get)() const;
        int written, read;
    };
    // Levels are held at 1 or more and amounts at 0 or more; values inside the range come back
    // unchanged. The rows run in order on one shared object, so the last row for a field decides
    // what it holds afterwards.
    const Case cases[] = {
        {&GameDebugOptions::SetSelectedLevel, &GameDebugOptions::SelectedLevel, 0, 1},
        {&GameDebugOptions::SetSelectedLevel, &GameDebugOptions::SelectedLevel, -5, 1},
        {&GameDebugOptions::SetSelectedLevel, &GameDebugOptions::SelectedLevel, 12, 12},
        {&GameDebugOptions::SetCoinAmount, &GameDebugOptions::CoinAmount, -1, 0},
        {&GameDebugOptions::SetCoinAmount, &GameDebugOptions::CoinAmount, 250, 250},
        {&GameDebugOptions::SetBoosterAmount, &GameDebugOptions::BoosterAmount, -3, 0},
    };
    for (const Case& c : cases) {
        (game.*c.set)(c.written);
        EXPECT_EQ((game.*c.get)(), c.read) << c.written;
    }
    // Uses the 250 left by the last coin row of the table. A coin row added after it would change
    // the line expected here.
    game.AddCoin();
    EXPECT_TRUE(logs().Contains("Add 250 coins"));

    // The switch acts through a static height: 210 units when on, 0 when off. Turning it off again
    // checks the way back and also leaves no simulated banner behind for later tests.
    DebugOptions::SetTallBannerLayout(true);
    EXPECT_EQ(TestModeFeatures::SimulatedBannerHeightUnits, 210);
    EXPECT_TRUE(DebugOptions::TallBannerLayout());
    DebugOptions::SetTallBannerLayout(false);
    EXPECT_EQ(TestModeFeatures::SimulatedBannerHeightUnits, 0);
    EXPECT_FALSE(DebugOptions::TallBannerLayout());
}

// Hints open level by level up to the first index the table lacks; "hint_" keys become flags.
TEST_F(DebugOptionsTest, UnlockAllHintsFollowsTheTextTable) {
    // Level 1 has indexes 0 and 1, then a gap before 3; level 2 has a dialog but no hints; level 3
    // has a single hint. The last three keys carry no level number.
    engine::Resources::Override("Localization/strings_en",
                                R"({"hint1_0": "a", "hint1_1": "b", "hint1_3": "after a gap", "dialog2_0": "no hints here",
                                    "hint3_0": "c", "hint_tip": "t", "hint_coins": "u", "home_play": "Play"})");
    // Drops a table that may already be loaded, so that the text is taken from the override.
    game::Strings::ResetForTests();
    // If the table were not the one above, the empty result for level 2 further down would prove
    // nothing, so the test stops here.
    ASSERT_EQ(game::Strings::GetTotalLevelCount(), 3);
    DebugOptions::UnlockAllHints();
    // A level without an entry gives a null set; the lambda turns that into an empty list, so "no
    // entry" and "no hints" compare the same.
    auto opened = [](int level) {
        std::vector<int> hints;
        if (const auto* set = Data().hintsOpened.Find(level))
            for (int h : *set) hints.push_back(h);
        return hints;
    };
    // Index 2 is missing, so the run for level 1 ends after 0 and 1, and hint1_3 stays closed
    // although the table has it.
    EXPECT_EQ(opened(1), (std::vector<int>{0, 1}));
    EXPECT_TRUE(opened(2).empty());
    EXPECT_EQ(opened(3), (std::vector<int>{0}));
    EXPECT_TRUE(Data().flags.Contains("hint_tip"));
    EXPECT_TRUE(Data().flags.Contains("hint_coins"));
    EXPECT_FALSE(Data().flags.Contains("home_play"));
    EXPECT_TRUE(logs().Contains("UnlockAllHints: done."));
}

TEST_F(DebugOptionsTest, PetsUnlockWithEveryCostumeAndLockToNone) {
    using Pet = game::PlayerData::PetType;
    // Unlocking gives each pet seven costumes and selects costume 0. Locking empties the set and
    // selects -1, which stands for no costume, since 0 is a real one.
    DebugOptions::UnlockAllPets();
    for (Pet pet : game::PlayerData::AllPets) {
        EXPECT_EQ(Data().unlockedPets[pet].Count(), 7u);
        EXPECT_EQ(Data().selectedPets[pet], 0);
    }
    DebugOptions::LockAllPets();
    for (Pet pet : game::PlayerData::AllPets) {
        EXPECT_EQ(Data().unlockedPets[pet].Count(), 0u);
        EXPECT_EQ(Data().selectedPets[pet], -1);
    }
    game::DataManager::ResetPlayerData();
    EXPECT_EQ(Data().selectedPets[Pet::cat], -1) << "saved";
}

TEST_F(DebugOptionsTest, TheTestNotificationNeedsThePermissionAndTheStartedPackage) {
    using Manager = game::LocalNotificationManager;
    // The permission and the started package are both missing here. The permission is checked
    // first, so its warning is the one expected; once it is granted, the same call gets as far as
    // the second check.
    DebugOptions::Local_Notification_Test();
    EXPECT_TRUE(logs().Contains("====> Local_Notification_Test Not Permitted", engine::LogType::Warning));
    Manager::SetNotificationPermission(Manager::PermissionType::Granted);
    DebugOptions::Local_Notification_Test();
    EXPECT_TRUE(logs().Contains("====> Local_Notification_Test gameNotificationsManager not initialized", engine::LogType::Warning));
    // Neither of the two refused calls may leave anything scheduled.
    EXPECT_TRUE(platform::LocalNotifications::Scheduled().empty());

    platform::LocalNotifications::Initialize({});
    // Taken before the call, so the delivery time is measured from just before the scheduling. The
    // notification is due after five minutes, 300 seconds, and the bounds below allow one second
    // to either side.
    const engine::DateTime before = engine::DateTime::Now();
    DebugOptions::Local_Notification_Test();
    // Stops the test if the id is absent, because at(999) on the next line would throw.
    ASSERT_EQ(platform::LocalNotifications::Scheduled().count(999), 1u);
    const auto& n = platform::LocalNotifications::Scheduled().at(999);
    EXPECT_EQ(n.title, "TEST NOTIFICATION TITLE");
    EXPECT_EQ(n.subtitle, "TEST NOTIFICATION SUBTITLE");
    // The body is one of three reminder texts, and the test accepts whichever was picked. They are
    // fetched through the string table, so a change of wording does not break the test.
    const std::vector<std::string> reminders = {game::Strings::Get("noti_text1"), game::Strings::Get("noti_text2"),
                                                game::Strings::Get("noti_text3")};
    EXPECT_NE(std::find(reminders.begin(), reminders.end(), n.body), reminders.end()) << n.body;
    EXPECT_TRUE(n.autoCancel);
    EXPECT_GE((n.deliveryTime - before).TotalSeconds(), 299);
    EXPECT_LE((n.deliveryTime - before).TotalSeconds(), 301);
    DebugOptions::List_Notifications();
    EXPECT_TRUE(logs().Contains("ID = 999 --- Badge = 0 --- Body = " + n.body + " --- Time = "));
}

TEST_F(DebugOptionsTest, TheAdSdksScreensOpenOnceTheirSdkIsUp) {
    DebugOptions::EnableAdmobAdInspector();
    // The close report is logged even when nothing went wrong, with "No error" in place of a
    // message.
    EXPECT_TRUE(logs().Contains("Ad Inspector closed with error: No error"));
    platform::gma::MobileAds::SetAdInspectorError("Ad inspector failed to load");
    DebugOptions::EnableAdmobAdInspector();
    EXPECT_TRUE(logs().Contains("Ad Inspector closed with error: Ad inspector failed to load"));
    // The failed attempt counts too: both calls reached the SDK, and the error came back from
    // there.
    EXPECT_EQ(platform::gma::GoogleMobileAds::CountCalls("OpenAdInspector"), 2);

    // Unlike the inspector, this option checks first that its SDK is up. The count of 0 shows that
    // the debugger was not asked for at all.
    DebugOptions::ShowMaxMediationDebugger();
    EXPECT_TRUE(logs().Contains("MAX SDK not initialized yet. Wait for ads to initialize, then try again.", engine::LogType::Warning));
    EXPECT_EQ(platform::max::MaxSdk::CountCalls("ShowMediationDebugger"), 0);
    // Initialization finishes some time after this call, so the test waits for it before it tries
    // the option again.
    platform::max::MaxSdk::InitializeSdk();
    ASSERT_TRUE(Until([] { return platform::max::MaxSdk::IsInitialized(); }, 5));
    DebugOptions::ShowMaxMediationDebugger();
    EXPECT_TRUE(logs().Contains("Opening MAX Mediation Debugger..."));
    EXPECT_EQ(platform::max::MaxSdk::CountCalls("ShowMediationDebugger"), 1);
}

TEST_F(DebugOptionsTest, MiniGamesOpenInPlaceAndCanSkipTheirAd) {
    ASSERT_TRUE(Load("Home"));
    DebugOptions::OpenWizardHats();
    ASSERT_TRUE(Until([&] { return ActiveScene() == "MGG_WizardHats"; }, 5));
    // The mini game replaces the scene it was opened from; loading it on top would leave Home
    // valid.
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Home").IsValid());
    DebugOptions::PassRewardedAdsForMinigames();
    EXPECT_TRUE(DebugOptions::passRewaardedForMiniGames);

    DebugOptions::SetRewardedBar19();
    // Read under the key that RewardedProgress itself names, so the option is shown to change the
    // stored count and not a copy of its own.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::RewardedProgress::LevelCountKey), 19);
    EXPECT_TRUE(logs().Contains("Rewarded bar set to 19"));
}

TEST_F(DebugOptionsTest, TheSignInOptionsReportTheAttemptAndTheLinkState) {
    // The link is stored directly, so no sign-in has to succeed. The expected line shows the
    // masking of the address: the first two letters stay, the rest of the name becomes three stars
    // and the domain is printed whole.
    game::SocialLoginService::StoreLinkState(game::SocialLoginService::Provider::GOOGLE, "player.one@example.com");
    DebugOptions::PrintSocialLoginState();
    EXPECT_TRUE(logs().Contains("[SocialLogin] LinkedProvider=GOOGLE SavedEmail=pl***@example.com IsBusy=False"));
    struct Case {
        void (*option)();
        const char* provider;
    };
    for (const Case& c : {Case{&DebugOptions::GoogleSignIn, "GOOGLE"}, Case{&DebugOptions::FacebookSignIn, "FACEBOOK"},
                          Case{&DebugOptions::AppleSignIn, "APPLE"}}) {
        c.option();
        // The result arrives later, hence the wait. The match ends at "success=", so the test
        // passes whether the attempt succeeded or not; what it proves is that each provider
        // reports a result.
        ASSERT_TRUE(Until([&] { return logs().Contains(std::string("[SocialLogin] ") + c.provider + " result: success="); }, 200))
            << c.provider;
    }
    // The fixture's Reset does not touch the login service, so the link stored above is cleared
    // here.
    game::SocialLoginService::ResetForTests();
}

// The cloud-progress options print what a developer checks (the stored identity with its tokens
// described, never shown; the local record; its unlock part and that it reads back unchanged)
// and start an upload through the running sync service, or say that there is none.
TEST_F(DebugOptionsTest, TheCloudProgressOptionsPrintTheStateAndForceAnUpload) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("debug-options-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Comes before Authentication() is asked for below; tokens and user are then stored for the
    // options to read.
    kit::ApiUtil::Init("42", dir.string(), std::make_shared<test::RecordingLogger>());
    // Valid for 3600 seconds from now, which the option prints as "expIn=1.0h".
    const std::string access = platform::SocialIdentity::GoogleIdToken("k", "a", "s", "", platform::SocialIdentity::Now(), 3600);
    // Not in the three-part form of a JWT, so it is described by its length alone: 21 characters.
    const std::string refresh = "opaque-refresh-secret";
    auto auth = kit::ApiUtil::Authentication();
    auth->Tokens().SaveTokenResponse(api::authserver::model::TokenResponse(access, refresh));
    const api::Guid user = api::Guid::NewGuid();
    auth->Users().SaveUserWithSocialProvider(api::authserver::model::User(user, "u"), kit::UserManager::Provider::GOOGLE);
    Data().SetLastReachedLevel(7);
    Data().SetCoins(120);
    Data().unlockedPets[game::PlayerData::PetType::cat].Add(2);
    Data().SetHintOpen(3, 1, false);

    // The pets without unlocks are written as empty lists and -1, not left out, while the hints
    // list only the level that has one. The member order counts, as the text is compared as it
    // stands.
    const std::string unlocks = R"({"unlockedPets":{"cat":[2],"dog":[],"bird":[],"frog":[]},)"
                                R"("selectedPets":{"cat":-1,"dog":-1,"bird":-1,"frog":-1},"hintsOpened":{"3":[1]}})";
    using Type = engine::LogType;
    struct Case {
        void (*option)();
        std::string line;
        Type type;
    };
    // Two options appear twice because their line is checked in two pieces, which leaves the text
    // between them open. The upload row relies on the sync service not running yet and so expects
    // the error line.
    const Case cases[] = {
        {&DebugOptions::PrintAuthTokenState,
         "[AuthDiag:manual] userId=" + user.ToString() + " socialProvider=GOOGLE access=(JWT expIn=1.0h", Type::Log},
        {&DebugOptions::PrintAuthTokenState, "refresh=(NOT-JWT len=21)", Type::Log},
        {&DebugOptions::PrintProgressSnapshot, "[ProgressSync] Local snapshot: reached=7, ", Type::Log},
        {&DebugOptions::PrintProgressSnapshot, ", coins=120, gems=0, completed=0, savedAt=none", Type::Log},
        {&DebugOptions::PrintUnlockState, "[Unlocks] " + unlocks, Type::Log},
        {&DebugOptions::VerifyUnlockRoundTrip, "[UnlockRoundTrip] OK. json=" + unlocks, Type::Log},
        {&DebugOptions::ForceProgressUpload, "ProgressSyncService.Instance not initialized.", Type::Error},
    };
    for (const Case& c : cases) {
        c.option();
        EXPECT_TRUE(logs().Contains(c.line, c.type)) << c.line;
    }
    // Searches every entry logged so far, not just the options' own lines, for either token in
    // full.
    for (const auto& e : logs().Entries()) {
        EXPECT_EQ(e.message.find(access), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find(refresh), std::string::npos) << e.message;
    }

    // With the service running the upload goes out (here to a back end that is not there).
    kit::BackendAddress::PointAt("http://127.0.0.1:1");
    game::ProgressSyncService::Init();
    // One frame is run before the instance is expected to exist.
    Frames(1);
    ASSERT_NE(game::ProgressSyncService::Instance(), nullptr);
    DebugOptions::ForceProgressUpload();
    EXPECT_TRUE(WaitFor([&] { return logs().Contains("[ProgressSync] Upload failed (manual upload from the debug options): ", Type::Warning); }));
    // Joined before the service and the API set-up are taken down, so no upload is still running
    // while they go.
    kit::BackendWorkers::JoinAll();
    game::ProgressSyncService::ResetForTests();
    kit::ApiUtil::ResetForTests();
    // The address is shared by the whole process, so it is pointed away from the one used here
    // before other tests run.
    kit::BackendAddress::PointAt("https://backend.invalid");
    // With an error code the removal does not throw, so a leftover directory cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
