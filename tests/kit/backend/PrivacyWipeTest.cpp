// The player's data deletion against the loopback back end, over a preference file and a data
// folder laid out as the program lays them out (the preference file inside the data folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "kit/backend/BackendTest.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/privacy/LocalDataWiper.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "platform/Analytics.h"
#include "platform/AppProcess.h"
#include "platform/Attribution.h"
#include "platform/Clipboard.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "platform/ConsentInformation.h"
#include "platform/StandIns.h"

namespace {

namespace fs = std::filesystem;
using kit::LocalDataWiper;
using kit::ZelvoPrivacy;

class PrivacyWipeTest : public test::BackendTest {
protected:
    // Its task stays open until a test sets the result, so it can play a hook that never ends or
    // one that ends late.
    engine::TaskCompletionSource<> hangingHook;
    // Lets a test wait until the deletion has reached the game's hook before it moves the clock or
    // simulates a kill.
    int hookCalls = 0;

    void SetUp() override {
        BackendTest::SetUp();
        kit::ZelvoFirebaseService::ResetForTests();  // Firebase not up, whatever an earlier test started
        platform::StandIns::ResetForTests();
        ZelvoPrivacy::ResetForTests();
        OpenStore();
    }
    // The workers end before the state they use is reset, and the store is released before the
    // base class tears down, since its file lies inside dir.
    void TearDown() override {
        kit::BackendWorkers::JoinAll();
        ZelvoPrivacy::ResetForTests();
        engine::PlayerPrefs::Use(nullptr);
        platform::StandIns::ResetForTests();
        BackendTest::TearDown();
    }
    // The preference file as the program opens it; opening again is the next start.
    void OpenStore() { engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(dir / "prefs.sqlite")); }
    void Restart() {
        ZelvoPrivacy::ResetForTests();
        engine::PlayerPrefs::Use(nullptr);
        OpenStore();
    }
    void PlantPlayerData() {
        // The start's workers may still be writing the account files: they end first, so
        // that the erase does not race a file being written.
        kit::BackendWorkers::JoinAll();
        engine::PlayerPrefs::SetInt("coins", 500);
        // Saved explicitly, so that the value is in the file and a later check of it after
        // Restart() means something.
        engine::PlayerPrefs::Save();
        std::ofstream(dir / "save.dat") << "progress";
        // The folders must exist first: an ofstream does not create them and would fail without a
        // word.
        fs::create_directories(dir / "cache" / "deep");
        std::ofstream(dir / "cache" / "deep" / "v.mp4") << "video";
    }
    // The hook captures this, so it must not outlive the fixture; the reset in TearDown drops it.
    void HookThatHangs() {
        ZelvoPrivacy::SetDeleteGameDataAsync([this] {
            ++hookCalls;
            return hangingHook.task();
        });
    }
    // Returns the outcome instead of asserting, so that the caller can stop with ASSERT_TRUE
    // before reading Result() of an unfinished task.
    bool Finished(const engine::Task<bool>& t) {
        return WaitFor([&] { return t.IsCompleted(); });
    }
    // Everything left in the data folder but the preference file and its journal.
    std::vector<std::string> LeftInFolder() const {
        std::vector<std::string> left;
        // Folders are listed as entries of their own. The planted data alone gives four: save.dat,
        // cache, cache/deep and cache/deep/v.mp4.
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // A prefix test, so that the files SQLite keeps beside the database, such as
            // prefs.sqlite-journal, are left out as well.
            if (name.rfind("prefs.sqlite", 0) != 0) left.push_back(fs::relative(e.path(), dir).string());
        }
        return left;
    }
    // The kit's Firebase service started, its SDKs answering at once.
    static void StartFirebase() {
        // With both answers given at once, the start is complete when InitializeAsync returns, so
        // its task can be dropped and the state checked on the next line.
        platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
        platform::RemoteConfig::SetAnswer({platform::AnswerMode::AtOnce});
        (void)kit::ZelvoFirebaseService::InitializeAsync();
        ASSERT_TRUE(kit::ZelvoFirebaseService::IsInitialized());
    }
    // Gives 0 for a missing key too; tests that need to know the mark was removed ask HasKey
    // instead.
    static int Pending() { return engine::PlayerPrefs::GetInt(LocalDataWiper::PendingKey, 0); }
    // A second mark, apart from PendingKey: the local erase can be finished while the game's cloud
    // deletion is still owed.
    static bool GameDataPending() { return LocalDataWiper::IsGameDataPending(); }
};

TEST_F(PrivacyWipeTest, ADoubleTapFilesOneRequestAndErasesThePreferencesTheFolderAndTheSdkData) {
    ASSERT_TRUE(StartUp());
    PlantPlayerData();
    // Both calls are made before a frame runs, so the first deletion is still under way when the
    // second arrives.
    auto first = ZelvoPrivacy::DeleteMyDataAsync();
    auto second = ZelvoPrivacy::DeleteMyDataAsync();
    EXPECT_EQ(first.state(), second.state()) << "the second tap joins the running deletion";
    ASSERT_TRUE(Finished(first));
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(Count("/v1/deletion-requests"), 1u);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Privacy: deletion request created id="));
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Privacy: local data wiped"));

    EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(LeftInFolder(), std::vector<std::string>{}) << "the save, the cache and the account files are gone";
    // The mark is still set after a successful wipe. Only the erase at the next start removes it,
    // which also catches files written between the wipe and the end of the process.
    EXPECT_EQ(Pending(), 1);

    const auto attribution = platform::Attribution::Calls();
    EXPECT_NE(std::find(attribution.begin(), attribution.end(), "GdprForgetMe"), attribution.end());
    const auto consent = platform::ConsentInformation::Calls();
    EXPECT_NE(std::find(consent.begin(), consent.end(), "Reset"), consent.end());
    // Firebase was never started in this test, so the analytics step is skipped with a log line
    // while the attribution and consent steps still run.
    EXPECT_TRUE(logs().Contains("skipped: Analytics.ResetAnalyticsData, Firebase is not initialized"));

    // The mark reached the file the next start reads, so the erase repeats there and then ends.
    Restart();
    EXPECT_EQ(Pending(), 1);
    // True means that an erase was pending and has been carried out.
    EXPECT_TRUE(LocalDataWiper::OnBeforeSceneLoad());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LocalDataWiper::PendingKey));
    // The second restart reads the file again, which proves that the removal of the mark was
    // stored and not just held in memory.
    Restart();
    EXPECT_FALSE(LocalDataWiper::OnBeforeSceneLoad()) << "a later start finds nothing to do";
}

TEST_F(PrivacyWipeTest, NotAuthenticatedAnswersFalseAndTouchesNothing) {
    PlantPlayerData();  // no start-up: the device has no account
    auto result = ZelvoPrivacy::DeleteMyDataAsync();
    ASSERT_TRUE(Finished(result));
    EXPECT_FALSE(result.Result());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Privacy: deletion request failed: not authenticated", engine::LogType::Error));
    // The missing account is noticed on the device, before a request is sent.
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 500);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LocalDataWiper::PendingKey));
    // Exactly the four planted entries; without a start-up there are no account files to add to
    // them.
    EXPECT_EQ(LeftInFolder().size(), 4u);
    EXPECT_TRUE(platform::Attribution::Calls().empty());
    // Without an account there is no id, and the copy below leaves the clipboard empty.
    EXPECT_FALSE(ZelvoPrivacy::UserId());
    ZelvoPrivacy::CopyUserIdToClipboard();
    EXPECT_EQ(platform::Clipboard::Text(), "");
}

TEST_F(PrivacyWipeTest, ARefusedRequestIsAnErrorAndAFreshTapFilesAgain) {
    ASSERT_TRUE(StartUp());
    PlantPlayerData();
    // The script covers a single answer, so the second tap further down gets the back end's
    // ordinary one.
    server.Script("POST", "/v1/deletion-requests", {500, R"({"error":"boom"})", "application/json", {}});
    auto refused = ZelvoPrivacy::DeleteMyDataAsync();
    ASSERT_TRUE(Finished(refused));
    EXPECT_FALSE(refused.Result());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Privacy: deletion request failed: Error calling CreateDeletionRequest",
                                engine::LogType::Error));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 500);
    // A refused request must leave no mark, or the next start would erase data whose deletion was
    // never filed.
    EXPECT_EQ(Pending(), 0);

    auto again = ZelvoPrivacy::DeleteMyDataAsync();
    ASSERT_TRUE(Finished(again));
    EXPECT_TRUE(again.Result());
    // The refused request counts too: one refused and one accepted make two.
    EXPECT_EQ(Count("/v1/deletion-requests"), 2u);
}

TEST_F(PrivacyWipeTest, AHangingGameHookIsCutAtFifteenSecondsAndItsDeletionIsRepeatedAtTheNextStart) {
    ASSERT_TRUE(StartUp());
    PlantPlayerData();
    HookThatHangs();
    auto result = ZelvoPrivacy::DeleteMyDataAsync();
    // The limit runs from the hook's start, so the clock is moved only once the hook has been
    // called.
    ASSERT_TRUE(WaitFor([&] { return hookCalls == 1; }));
    Seconds(14.5);
    EXPECT_FALSE(result.IsCompleted()) << "the hook is waited for up to 15 s";
    // Together with the 14.5 s before it this makes 15.5 s, just past the limit.
    Seconds(1);
    ASSERT_TRUE(result.IsCompleted());
    // A hook that times out does not fail the deletion: the request was filed and the local erase
    // went ahead.
    EXPECT_TRUE(result.Result());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Privacy: game data delete timed out after 15s, continuing", engine::LogType::Error));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(GameDataPending()) << "the erase keeps the mark that repeats the cloud deletion";

    // The next start: the erase finishes and, once the back end is up, the game deletes again.
    Restart();
    // Restart() leaves the back end client as it was; it is reset here so that StartUp() below is
    // a true first start.
    kit::ZelvoApi::ResetForTests();
    int repeats = 0;
    ZelvoPrivacy::SetDeleteGameDataAsync([&] {
        ++repeats;
        return engine::CompletedTask();
    });
    // The local erase is done within this call, but the game's hook waits until the back end has
    // started, since the cloud deletion needs it.
    ZelvoPrivacy::FinishPendingDeletionAtStart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LocalDataWiper::PendingKey));
    EXPECT_TRUE(GameDataPending());
    EXPECT_EQ(repeats, 0) << "not before the back end has started";
    ASSERT_TRUE(StartUp());
    Frames(2);
    EXPECT_EQ(repeats, 1);
    EXPECT_FALSE(GameDataPending());
}

TEST_F(PrivacyWipeTest, AFailedGameHookIsAnErrorAndItsMarkOutlivesTheErase) {
    ASSERT_TRUE(StartUp());
    ZelvoPrivacy::SetDeleteGameDataAsync([]() -> engine::Task<> {
        throw std::runtime_error("cloud unreachable");
        // Never reached, but it makes the lambda a coroutine, so the exception ends up in the
        // returned task instead of leaving the call itself.
        co_return;
    });
    auto result = ZelvoPrivacy::DeleteMyDataAsync();
    ASSERT_TRUE(Finished(result));
    // A failing hook is logged and leaves its mark, but the deletion as a whole still succeeds.
    EXPECT_TRUE(result.Result());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Privacy: game data delete failed: cloud unreachable", engine::LogType::Error));
    EXPECT_TRUE(GameDataPending());
    Restart();
    EXPECT_TRUE(LocalDataWiper::OnBeforeSceneLoad());
    EXPECT_TRUE(GameDataPending()) << "the start's erase carries it over too";

    // A hook that succeeds, even after the 15 s, clears it.
    ASSERT_TRUE(StartUp());
    HookThatHangs();
    auto repeat = ZelvoPrivacy::RepeatPendingGameDataDeletionAsync();
    // One second past the limit: the repeat gives up and answers false, yet it keeps watching the
    // hook's task.
    Seconds(16);
    ASSERT_TRUE(repeat.IsCompleted());
    EXPECT_FALSE(repeat.Result());
    EXPECT_TRUE(GameDataPending());
    // The late success clears the mark at once, without another frame.
    hangingHook.SetResult();
    EXPECT_FALSE(GameDataPending());
}

TEST_F(PrivacyWipeTest, AKillRightAfterTheRequestErasesAtTheNextStart) {
    ASSERT_TRUE(StartUp());
    PlantPlayerData();
    HookThatHangs();
    auto result = ZelvoPrivacy::DeleteMyDataAsync();
    // Once the hook is running, the request has been filed and the mark stored, while the local
    // erase is still to come.
    ASSERT_TRUE(WaitFor([&] { return hookCalls == 1; }));
    // Killed while the game's hook runs: nothing local was erased yet.
    Restart();
    // The mark must be written before the hook is called; otherwise a kill during the hook would
    // lose the erase.
    EXPECT_EQ(Pending(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 500);
    // At least four, because the account files of the start-up may lie beside the planted ones.
    EXPECT_GE(LeftInFolder().size(), 4u);

    // No StartUp() comes before this: the local erase needs no back end.
    ZelvoPrivacy::FinishPendingDeletionAtStart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LocalDataWiper::PendingKey));
    EXPECT_EQ(LeftInFolder(), std::vector<std::string>{});
    // The preference file lies inside the erased folder, so the erase must empty it through the
    // open store instead of deleting it from under that store.
    engine::PlayerPrefs::SetInt("afterwards", 1);  // the store still writes to its file
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("afterwards"), 1);
}

TEST_F(PrivacyWipeTest, EachOutsideSdkStepRunsWhenAnotherFails) {
    struct Case {
        const char* failing;
        std::function<void()> fail;
    };
    // Each row makes one SDK fail; its name is also the text expected at the end of the error
    // line.
    const Case cases[] = {
        {"Attribution.GdprForgetMe", [] { platform::Attribution::SetForgetFailure("adjust down"); }},
        {"Analytics.ResetAnalyticsData", [] { platform::Analytics::SetResetFailure("firebase down"); }},
        {"ConsentInformation.Reset", [] { platform::ConsentInformation::SetResetFailure("ump down"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Clears the calls and the planted failure of the previous row, so that the calls checked
        // below belong to this pass alone.
        platform::StandIns::ResetForTests();
        logs().Clear();
        kit::ZelvoFirebaseService::ResetForTests();
        // Firebase has to be up here, or the analytics step would be skipped and could not fail.
        StartFirebase();
        c.fail();
        ZelvoPrivacy::EraseThirdPartyDataOnDevice();
        EXPECT_TRUE(logs().Contains(std::string("[ZelvoSdkCheck] Privacy: third party erase step failed: ") + c.failing,
                                    engine::LogType::Error));
        const auto attribution = platform::Attribution::Calls();
        const auto analytics = platform::Analytics::Calls();
        const auto consent = platform::ConsentInformation::Calls();
        // All three calls are expected in every row; the failing one is recorded as well, since it
        // was attempted.
        EXPECT_NE(std::find(attribution.begin(), attribution.end(), "GdprForgetMe"), attribution.end());
        EXPECT_NE(std::find(analytics.begin(), analytics.end(), "ResetAnalyticsData()"), analytics.end());
        EXPECT_NE(std::find(consent.begin(), consent.end(), "Reset"), consent.end());
    }
}

TEST_F(PrivacyWipeTest, TheUserIdIsTheAccountsAndTheRestartIsRequestedOrTheAppQuits) {
    ASSERT_TRUE(StartUp());
    const auto id = ZelvoPrivacy::UserId();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 36u);
    ZelvoPrivacy::CopyUserIdToClipboard();
    EXPECT_EQ(platform::Clipboard::Text(), *id);

    ZelvoPrivacy::RestartApp();
    EXPECT_EQ(platform::AppProcess::RestartRequests(), 1);
    // A restart that could be requested must not quit the app too; quitting is the fallback, taken
    // below once the restart fails.
    EXPECT_FALSE(engine::Application::quitRequested());
    platform::AppProcess::SetRestartFailure("no launcher");
    ZelvoPrivacy::RestartApp();
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Privacy: restart failed, quitting: no launcher", engine::LogType::Error));
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
