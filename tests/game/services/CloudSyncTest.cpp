// The cloud copy of the progress in the running game, against the loopback back end over real
// HTTP: the start-up check the loader waits for, the restore and its Home reload, the conflict
// popup answered by real input, the debounced upload, the resume check and the deletion.
#include <gtest/gtest.h>

#include <cstdlib>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "api/ApiException.h"
#include "api/Json.h"
#include "app/AppLifecycle.h"
#include "engine/input/InputDriver.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/core/DataManager.h"
#include "game/services/CloudSaveConflictPopup.h"
#include "game/services/ProgressSnapshot.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/SocialLoginService.h"
#include "game/levels/Level2/Level2.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/ZelvoUserSegmentationService.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "kit/startup/AppInitializer.h"
#include "engine/io/Application.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "kit/backend/BackendAddress.h"
#include "platform/SecureKeyStore.h"
#include "platform/Attribution.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "support/KitBackend.h"
#include "support/KitStartReset.h"
#include "support/SocialTokens.h"
#include "support/LevelPlay.h"

namespace {

using game::DataManager;
using game::ProgressSnapshot;
using game::ProgressSyncService;
using game::SocialLoginService;

class CloudSyncTest : public test::LevelPlayTest {
protected:
    std::unique_ptr<test::KitBackend> backend;
    void SetUp() override {
        LevelPlayTest::SetUp();
        // The back ends (this one and a program's) check sign-in tokens with this shared key.
        ::setenv(platform::SocialIdentity::KeyVariable, test::SocialTestKey, 1);
        backend = std::make_unique<test::KitBackend>();
    }
    void TearDown() override {
        kit::BackendWorkers::JoinAll();
        LevelPlayTest::TearDown();
        backend.reset();
    }

    // A start of the game from "StartingScene" until Home, the account known to the back end.
    // The same device again: its folder, preferences and account files as the last run left them.
    void Start() {
        kit::BackendWorkers::JoinAll();
        const std::string linked = SocialLoginService::LinkedProvider();  // the services' reset forgets it
        if (!kitStarted) {
            test::ForgetKitStart();
            test::ResetGameServices();
            game::ServicesStartup::BeforeFirstScene();
            platform::Attribution::SetAnswer({platform::AnswerMode::AtOnce});
            platform::Attribution::SetAdid(adid);
            platform::ConsentInformation::SetAnswer({platform::AnswerMode::AtOnce});
            platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
            platform::RemoteConfig::SetFetchOutcome(true, 0.1);
        } else {
            // The game again on the running kit: the service and what it keeps in memory anew.
            ProgressSyncService::ResetForTests();
        }
        kitStarted = true;
        if (!linked.empty()) engine::PlayerPrefs::SetString(SocialLoginService::ProviderPrefsKey, linked);
        ASSERT_TRUE(Load("StartingScene"));
        kit::ThreadDispatcher::Init();
        ProgressSyncService::Init();
        auto started = [&] {
            if (eachFrame) eachFrame();
            return (ActiveScene() == "Home" || ActiveScene() == "Intro") && Authenticated();
        };
        ASSERT_TRUE(WaitFor(started, 60)) << "scene " << ActiveScene() << ", services " << kit::ZelvoApi::IsServicesCreated()
                                          << ", authenticated " << Authenticated();
    }
    std::function<void()> eachFrame;
    std::string adid = "adid-1";
    bool kitStarted = false;
    // Another device: its own data folder, preferences and account files.
    void UseDevice(const std::filesystem::path& folder) {
        kit::BackendWorkers::JoinAll();
        std::filesystem::create_directories(folder);
        adid = "adid-" + folder.filename().string();
        engine::Application::setPersistentDataPath(folder);
        platform::SecureKeyStore::SetFolder(folder);
        engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(folder / "prefs.sqlite"));
        DataManager::ResetPlayerData();
        kitStarted = false;
    }
    static bool Authenticated() {
        return kit::ZelvoApi::IsServicesCreated() && kit::ZelvoApi::AuthenticationService().IsAuthenticated();
    }
    static ProgressSyncService& Service() { return *ProgressSyncService::Instance(); }

    // The account linked to a social identity, as a sign-in leaves it.
    static void Link(const std::string& who) {
        auto request = std::make_shared<api::authserver::model::SocialLoginRequest>(
            api::authserver::model::SocialLoginRequest::ProviderEnum::GOOGLE,
            platform::SocialIdentity::GoogleIdToken(test::SocialTestKey, "test-client", who, who + "@example.com",
                                                    platform::SocialIdentity::Now(), 3600));
        kit::ApiUtil::Authentication()->LinkSocialUser(request);
        SocialLoginService::StoreLinkState(SocialLoginService::Provider::GOOGLE, who + "@example.com");
    }
    // The account's cloud copy, as the wallet holds it; none when nothing is stored.
    static std::optional<ProgressSnapshot> Cloud() {
        try {
            api::Json value = kit::ApiUtil::WalletApi()->GetValue(std::string(ProgressSyncService::WalletKey));
            return ProgressSnapshot::FromJson(value.Dump());
        } catch (const api::ApiExceptionBase& e) {
            if (e.ErrorCode == 404) return std::nullopt;
            throw;
        }
    }
    // Another device's upload.
    static void PutCloud(const ProgressSnapshot& record) {
        auto body = std::make_shared<api::JsonObject>();
        (*body)[std::string(ProgressSyncService::WalletKey)] = api::Json::Parse(record.ToJson());
        kit::ApiUtil::WalletApi()->UpdateData(body);
    }
    static ProgressSnapshot Progress(int reached, int coins, const char* savedAt) {
        ProgressSnapshot s = ProgressSnapshot::CreateFresh();
        s.reachedLevel = reached;
        s.coinCount = coins;
        s.savedAtUtc = savedAt;
        return s;
    }
    static game::PlayerData& Player() { return DataManager::playerData(); }
    // A device that has played to `reached`, signed in as `who`, with nothing synced yet.
    void PlayedAndLinked(int reached, const std::string& who) {
        Start();
        Player().SetLastReachedLevel(reached);
        Player().SetCoins(80);
        Link(who);
        ASSERT_TRUE(WaitFor([] { return !ProgressSyncService::Instance()->syncInProgress(); }));
    }
    std::string SyncLines() {
        std::string all;
        for (const auto& e : logs().Entries())
            if (e.message.find("[ProgressSync]") != std::string::npos) all += e.message + "\n";
        return all;
    }
    bool Logged(std::string_view text) { return logs().Contains(text); }
    int Count(std::string_view text) {
        int n = 0;
        for (const auto& e : logs().Entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(CloudSyncTest, WithoutALinkNothingIsComparedOrUploaded) {
    Start();
    EXPECT_FALSE(ProgressSyncService::IsStartupCheckPending());
    EXPECT_TRUE(Service().cloudChecked());
    Player().SetCoins(99);
    Seconds(6);
    EXPECT_FALSE(Service().dirty());
    EXPECT_FALSE(Logged("[ProgressSync] Uploaded"));
    EXPECT_FALSE(Cloud());
}

TEST_F(CloudSyncTest, AStartWithNoCloudCopyUploadsTheDevicesProgress) {
    PlayedAndLinked(4, "player-404");
    Start();  // a signed-in start: the cloud answers 404
    ASSERT_TRUE(WaitFor([] { return ProgressSyncService::Instance()->cloudChecked(); }));
    ASSERT_TRUE(WaitFor([] { return !ProgressSyncService::Instance()->uploading(); }));
    std::optional<ProgressSnapshot> cloud = Cloud();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->reachedLevel, 4);
    EXPECT_EQ(cloud->coinCount, 80);
    EXPECT_TRUE(Logged("-> UploadLocal"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(ProgressSyncService::SyncedAtPrefsKey), cloud->savedAtUtc.value_or("?"));
}

TEST_F(CloudSyncTest, AFreshDeviceRestoresTheAccountBeforeTheLoaderChoosesItsScene) {
    PlayedAndLinked(1, "player-restore");
    PutCloud(Progress(9, 120, "2026-02-02T10:00:00.0000000Z"));
    // This device as new: its own progress gone, still signed in.
    DataManager::ResetPlayerData();
    Player() = game::PlayerData();
    DataManager::SavePlayerData();
    engine::PlayerPrefs::DeleteKey(ProgressSyncService::SyncedAtPrefsKey);
    engine::PlayerPrefs::DeleteKey(ProgressSyncService::SyncedUserPrefsKey);
    engine::PlayerPrefs::DeleteKey(ProgressSyncService::PendingUploadPrefsKey);
    for (const char* key : {"DR_LastDOY", "DR_LastRewardDay", "rate_shown", "rewarded_bar_level_count", "last_logic_puzzle"})
        engine::PlayerPrefs::DeleteKey(key);
    const size_t levelRecords = backend->server.Posted("/v2/progress").size();
    Start();
    ASSERT_TRUE(WaitFor([&] { return ActiveScene() == "Home" && Player().LastReachedLevel() == 9; }));
    EXPECT_TRUE(Logged("[ProgressSync] Cloud progress restored during loading"));
    EXPECT_EQ(Player().Coins(), 120);
    kit::BackendWorkers::JoinAll();
    Frames(2);
    EXPECT_EQ(backend->server.Posted("/v2/progress").size(), levelRecords) << "a restore is no level won";
}

TEST_F(CloudSyncTest, BothChangedAsksAfterTheStartAndThisDeviceUploadsOnce) {
    PlayedAndLinked(5, "player-conflict");
    PutCloud(Progress(9, 30, "2026-02-02T10:00:00.0000000Z"));
    engine::PlayerPrefs::DeleteKey(ProgressSyncService::SyncedAtPrefsKey);
    Start();
    ASSERT_TRUE(WaitFor([] { return game::CloudSaveConflictPopup::IsOpen(); }));
    game::CloudSaveConflictPopup* popup = game::CloudSaveConflictPopup::Current();
    ASSERT_TRUE(Until([&] { return popup->_content->activeSelf(); }, 2)) << "shown once the start-up scene is gone";
    EXPECT_EQ(popup->_device.level->text(), "Level 5");
    EXPECT_EQ(popup->_account.level->text(), "Level 9");
    EXPECT_EQ(popup->_account.bulbs->text(), "30");
    EXPECT_EQ(popup->_device.header->text(), "This Device");

    // Both buttons let go in one frame: one choice, the first.
    engine::InputDriver driver;
    engine::PointerHandle device = driver.Press(popup->_device.button->gameObject());
    engine::PointerHandle account = driver.Press(popup->_account.button->gameObject());
    Frames(1);
    engine::InputDriver::Release(device);
    engine::InputDriver::Release(account);
    Frames(2);
    ASSERT_TRUE(WaitFor([] { return !ProgressSyncService::Instance()->syncInProgress(); }));
    EXPECT_EQ(Count("[ProgressSync] Player chose"), 1);
    EXPECT_TRUE(Logged("[ProgressSync] Player chose this device."));
    EXPECT_FALSE(game::CloudSaveConflictPopup::IsOpen());
    EXPECT_EQ(Player().LastReachedLevel(), 5);
    ASSERT_TRUE(Cloud());
    EXPECT_EQ(Cloud()->reachedLevel, 5);
    EXPECT_EQ(ProgressSyncService::PendingSyncState(), 0);
}

TEST_F(CloudSyncTest, ChangesGoUpFiveSecondsAfterTheLastOne) {
    PlayedAndLinked(3, "player-debounce");
    ASSERT_TRUE(Service().cloudChecked());
    const int uploads = Count("[ProgressSync] Uploaded");
    for (int i = 0; i < 4; ++i) {
        Player().SetCoins(Player().Coins() + 5);
        Seconds(2);
    }
    EXPECT_EQ(Count("[ProgressSync] Uploaded"), uploads) << "each change pushes the upload back";
    Seconds(3.2);
    ASSERT_TRUE(WaitFor([] { return !ProgressSyncService::Instance()->uploading(); }));
    EXPECT_EQ(Count("[ProgressSync] Uploaded (debounced change)"), 1);
    EXPECT_EQ(Cloud()->coinCount, Player().Coins());
}

TEST_F(CloudSyncTest, APauseOfSixtySecondsComparesAgainAndOneSecondLessDoesNot) {
    PlayedAndLinked(3, "player-pause");
    ASSERT_TRUE(Service().cloudChecked());
    struct Case {
        double away;
        bool compares;
    };
    for (Case c : {Case{59, false}, Case{60, true}}) {
        const int syncs = Count("[ProgressSync] Sync (launch or return)");
        engine::WallClock::Set(engine::WallClock::UtcNow());
        app::LeaveApp(engine());
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(c.away));
        app::ReturnToApp(engine());
        EXPECT_EQ(Service().cloudChecked(), !c.compares) << c.away;
        ASSERT_TRUE(WaitFor([&] { return Service().cloudChecked() && !Service().syncInProgress(); })) << c.away;
        EXPECT_EQ(Count("[ProgressSync] Sync (launch or return)"), syncs + (c.compares ? 1 : 0)) << c.away;
    }
}

TEST_F(CloudSyncTest, ARestoreDuringALevelWaitsUntilTheLevelIsOver) {
    PlayedAndLinked(3, "player-level");
    engine::Task<> first = Service().UploadLocalAsync("first");
    ASSERT_TRUE(WaitFor([&] { return first.IsCompleted(); }));
    Open<game::Level2>("Level2");
    PutCloud(Progress(12, 70, "2026-03-03T10:00:00.0000000Z"));
    engine::Task<> sync = Service().SyncAfterSignInAsync(true, true);
    ASSERT_TRUE(WaitFor([&] { return sync.IsCompleted(); }));
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level2") << "nothing is reloaded under the level";
    EXPECT_EQ(Player().LastReachedLevel(), 3);
    EXPECT_TRUE(Service().restorePending());
    Player().SetCoins(Player().Coins() + 1);
    Seconds(6);
    EXPECT_FALSE(Logged("Uploaded (debounced change)")) << "no upload over the copy about to be restored";

    engine::SceneManager::LoadScene("Home");
    ASSERT_TRUE(Until([&] { return Player().LastReachedLevel() == 12; }, 5));
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(Player().Coins(), 70);
    EXPECT_FALSE(Service().restorePending());
}

TEST_F(CloudSyncTest, ADeletionWaitsForTheRunningUploadAndLeavesNoCopy) {
    PlayedAndLinked(6, "player-delete");
    ASSERT_TRUE(Service().cloudChecked());
    engine::Task<> upload = Service().UploadLocalAsync("test");
    ASSERT_TRUE(Service().uploading());
    engine::Task<> deletion = ProgressSyncService::DeleteCloudProgressAsync();
    EXPECT_TRUE(std::filesystem::exists(ProgressSyncService::PendingCloudDeletePath()));
    ASSERT_TRUE(WaitFor([&] { return deletion.IsCompleted(); }));
    EXPECT_TRUE(deletion.IsCompletedSuccessfully());
    EXPECT_TRUE(upload.IsCompleted());
    EXPECT_FALSE(Cloud()) << "the upload went first, the delete after it";
    EXPECT_FALSE(std::filesystem::exists(ProgressSyncService::PendingCloudDeletePath()));
    // From now on nothing goes up again in this run.
    Player().SetCoins(Player().Coins() + 10);
    Seconds(6);
    kit::BackendWorkers::JoinAll();
    Frames(2);
    EXPECT_FALSE(Cloud());
}

TEST_F(CloudSyncTest, AnUnfinishedDeleteIsDoneAtTheNextStartSignedInOrNot) {
    PlayedAndLinked(6, "player-mark");
    PutCloud(Progress(6, 80, "2026-04-04T10:00:00.0000000Z"));
    const std::string user = kit::ApiUtil::Authentication()->User().Id.ToString();
    std::ofstream(ProgressSyncService::PendingCloudDeletePath()) << user;
    SocialLoginService::ClearLinkState();  // the wipe forgot the sign-in
    Start();
    ASSERT_TRUE(WaitFor([] { return !std::filesystem::exists(ProgressSyncService::PendingCloudDeletePath()); }));
    EXPECT_FALSE(Cloud());
}

// The game program beside this test: `puzzle backend` on its own folder, and `puzzle run` as a
// second device.
std::filesystem::path PuzzleProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "puzzle";
}

// Runs the program to its end; answers its exit code and its standard output.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& args, const std::filesystem::path& out) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::FILE* f = std::freopen(out.c_str(), "w", stdout);
        (void)f;
        std::freopen((out.string() + ".err").c_str(), "w", stderr);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

class BackendProgram {
public:
    explicit BackendProgram(const std::filesystem::path& folder) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            const std::string program = PuzzleProgram().string(), data = folder.string();
            ::execl(program.c_str(), program.c_str(), "backend", "--data", data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::FILE* f = ::fdopen(fds[0], "r");
        char line[512];
        while (f && std::fgets(line, sizeof line, f)) {
            std::string text = line;
            if (auto at = text.find("http://127.0.0.1:"); at != std::string::npos) {
                url_ = text.substr(at, text.find_first_of(" \n", at) - at);
                break;
            }
        }
        pipe_ = f;
    }
    ~BackendProgram() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (pipe_) std::fclose(pipe_);
    }
    const std::string& url() const { return url_; }

private:
    pid_t pid_ = -1;
    std::string url_;
    std::FILE* pipe_ = nullptr;
};

class CloudTwoDevicesTest : public CloudSyncTest {
protected:
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("cloud-devices-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    void TearDown() override {
        CloudSyncTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Ends this process's run on a device, so that another process can open its folder.
    void PutDown() {
        kit::BackendWorkers::JoinAll();
        Frames(2);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        DataManager::ResetPlayerData();
    }
};

// What a player does on a device, as an input script of the program's run: no tutorial hints,
// then a sign-in with Google from the settings (the stand-in's account is the same on every
// device) and, once the comparison with the cloud that follows it has ended (a restore reloads
// the settings with the panel open again), the panel and the settings closed, back to Home.
constexpr const char* SignInFromTheSettings = R"(
wait 1
tap Canvas/TutorialConsent/Window/NoButton
wait 1
tap Canvas/SettingsButton
wait 2
tap Canvas/SaveProgressButton
wait 1
tap SocialLoginPanel/Accounts/GoogleRow/GoogleButton
settle
wait 2
tap SocialLoginPanel/CloseButton
wait 1
tap Canvas/CloseButton
wait 2
)";
// Then into the first level from Home, won by its skip; the run ends once the win is uploaded.
constexpr const char* SkipTheFirstLevel = R"(
tap Canvas/TapToStart
wait 3
tap CanvasUI/BottomButtons/HelpButton
wait 1
tap CanvasUI/SkipLevelPanel/Card/SkipButton
wait 20
settle
)";

// Devices A and B are processes of the program on one `puzzle backend`, each on a data folder
// of its own: A signs in and wins its first level; B, a fresh install signed in to the same
// account, restores A's progress and opens Home. Then, here on the same folders, both change;
// B's next start asks after "StartingScene", and a double tap on "This Device" makes one choice,
// uploaded.
TEST_F(CloudTwoDevicesTest, TwoDevicesOnOneBackendProgramShareTheirProgress) {
    BackendProgram server(root / "backend");
    ASSERT_FALSE(server.url().empty()) << "the back end did not start";
    kit::BackendAddress::PointAt(server.url());
    const auto a = root / "a", b = root / "b";
    auto play = [&](const std::filesystem::path& device, const std::string& script) {
        const auto file = root / (device.filename().string() + ".script");
        std::ofstream(file) << script;
        return RunProgram({PuzzleProgram().string(), "run", "--data", device.string(), "--backend", server.url(), "--input",
                           file.string()},
                          root / (device.filename().string() + ".out"));
    };
    auto errors = [&](const std::filesystem::path& device) {
        std::ifstream in(root / (device.filename().string() + ".out.err"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };

    auto [codeA, outA] = play(a, std::string(SignInFromTheSettings) + SkipTheFirstLevel);
    ASSERT_EQ(codeA, 0) << outA << errors(a);
    const std::string reachedTwo = "LastReachedLevel: 2";
    ASSERT_NE(outA.find(reachedTwo), std::string::npos) << outA;

    auto [codeB, outB] = play(b, SignInFromTheSettings);
    ASSERT_EQ(codeB, 0) << outB << errors(b);
    EXPECT_NE(outB.find("active scene: Home, " + reachedTwo), std::string::npos) << outB;
    const int reached = 2;

    UseDevice(a);
    Start();
    Player().SetCoins(Player().Coins() + 30);
    Seconds(ProgressSyncService::UploadDebounceSeconds + 0.5);
    ASSERT_TRUE(WaitFor([&] { return Cloud() && Cloud()->coinCount == Player().Coins(); }));
    const int coinsOfA = Player().Coins();
    PutDown();

    UseDevice(b);
    Player().SetGems(Player().Gems() + 4);  // played offline: not uploaded yet
    DataManager::SavePlayerData();
    engine::PlayerPrefs::SetInt(ProgressSyncService::PendingUploadPrefsKey, 1);
    bool shownDuringStart = false;
    eachFrame = [&] {
        auto* popup = game::CloudSaveConflictPopup::Current();
        if (popup && ActiveScene() == "StartingScene" && popup->_content->activeSelf()) shownDuringStart = true;
    };
    Start();
    eachFrame = nullptr;
    ASSERT_TRUE(WaitFor([] { return game::CloudSaveConflictPopup::IsOpen(); }))
        << SyncLines() << " linked " << SocialLoginService::LinkedProvider() << " checked " << Service().cloudChecked()
        << " pending " << ProgressSyncService::PendingSyncState() << " auth " << Authenticated();
    game::CloudSaveConflictPopup* popup = game::CloudSaveConflictPopup::Current();
    ASSERT_TRUE(Until([&] { return popup->_content->activeSelf(); }, 5));
    EXPECT_FALSE(shownDuringStart);
    EXPECT_EQ(popup->_account.bulbs->text(), std::to_string(coinsOfA));
    const int gemsOfB = Player().Gems();

    engine::InputDriver driver;
    engine::PointerHandle first = driver.Press(popup->_device.button->gameObject());
    engine::PointerHandle second = driver.Press(popup->_device.button->gameObject());
    Frames(1);
    engine::InputDriver::Release(first);
    engine::InputDriver::Release(second);
    Frames(2);
    ASSERT_TRUE(WaitFor([] { return !ProgressSyncService::Instance()->syncInProgress(); }));
    EXPECT_EQ(Count("[ProgressSync] Player chose"), 1);
    ASSERT_TRUE(WaitFor([&] { return Cloud() && Cloud()->gemCount == gemsOfB; }));
    EXPECT_EQ(Cloud()->reachedLevel, reached);
    PutDown();
}

}  // namespace
