// The debug panels: the registry a panel draws, the kit's options with their masked dumps, the QA
// pairing options against the loopback back end, and nothing at all while the kit's development
// setting is off.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/backend/BackendTest.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/debug/DebugOptionRegistry.h"
#include "kit/debug/DebugSettingsDump.h"
#include "kit/debug/QaPairingDebugOptions.h"
#include "kit/debug/ZelvoDebugOptions.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/Clipboard.h"
#include "platform/StandIns.h"
#include "platform/max/MaxSdk.h"

namespace {

using kit::DebugOptionRegistry;
using kit::QaPairingDebugOptions;
using kit::ZelvoDebugOptions;

// Adds the panel's own static state to the back-end fixture: registry, pairing options, log
// delivery, logging collector, privacy and preferences.
class DebugPanelTest : public test::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A new store in memory for each test, so preferences neither reach the disk nor pass from
        // one test to the next.
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        platform::StandIns::ResetForTests();
        Reset();
    }
    void TearDown() override {
        // Workers end first, while the server and the services they may be using still exist; the
        // resets below would otherwise run under them.
        kit::BackendWorkers::JoinAll();
        Reset();
        platform::StandIns::ResetForTests();
        engine::PlayerPrefs::Use(nullptr);
        BackendTest::TearDown();
    }
    // Runs at both ends of a test, so options left registered by a test outside this fixture do
    // not show up here either.
    static void Reset() {
        DebugOptionRegistry::ResetForTests();
        QaPairingDebugOptions::ResetForTests();
        kit::LogDeliveryService::ResetForTests();
        kit::ZelvoLoggingCollector::ResetForTests();
        kit::ZelvoPrivacy::ResetForTests();
    }
    static void RegisterAll(bool development) {
        // The setting has to come before the two Register calls: with it off they leave the
        // registry empty. The pairing options go first, which is why their category heads the
        // expected list.
        kit::ZelvoConfig::SetDevelopmentBuild(development);
        QaPairingDebugOptions::Register();
        ZelvoDebugOptions::Register();
    }
    static std::vector<std::string> CategoryNames() {
        std::vector<std::string> names;
        for (const auto& c : DebugOptionRegistry::Categories()) names.push_back(c.name);
        return names;
    }
    // False means the registry refused the press, and then nothing is waited for. After an
    // accepted press the workers are joined before the frames run, so that results they leave for
    // the main thread are handled before the test looks.
    bool Press(const char* category, const char* button) {
        if (!DebugOptionRegistry::Press(category, button)) return false;
        kit::BackendWorkers::JoinAll();
        Frames(2);
        return true;
    }
    const char* QA = QaPairingDebugOptions::QaPairingCategory;
};

TEST_F(DebugPanelTest, TheRegistryListsTheCategoriesWithTheirFieldsAndButtons) {
    if (!DebugOptionRegistry::CompiledIn()) GTEST_SKIP() << "a build without the development option";
    RegisterAll(true);
    EXPECT_EQ(CategoryNames(), (std::vector<std::string>{"Zelvo / QA Pairing", "Zelvo / Device", "Zelvo / Firebase",
                                                         "Zelvo / Config", "Zelvo / Ads", "Zelvo / Privacy"}));
    EXPECT_TRUE(DebugOptionRegistry::HasButton("Zelvo / Privacy", "Delete My Data"));
    EXPECT_TRUE(DebugOptionRegistry::HasButton("Zelvo / Privacy", "Restart App"));
    EXPECT_TRUE(DebugOptionRegistry::HasButton("Zelvo / Ads", "Show MAX Mediation Debugger"));
    EXPECT_EQ(DebugOptionRegistry::Find(QA)->buttons.size(), 8u);

    // The field keeps the text as typed, spaces included. Trimming belongs to pairing, where "
    // 4321 " is sent as "4321".
    EXPECT_EQ(DebugOptionRegistry::Read(QA, "Pairing Code"), "");
    EXPECT_TRUE(DebugOptionRegistry::Write(QA, "Pairing Code", " 1234 "));
    EXPECT_EQ(DebugOptionRegistry::Read(QA, "Pairing Code"), " 1234 ");
    // Before anything is written, the alias reads as the device model.
    EXPECT_EQ(DebugOptionRegistry::Read(QA, "Device Alias"), engine::SystemInfo::deviceModel());
    EXPECT_FALSE(DebugOptionRegistry::Press("Zelvo / Ads", "No Such Button"));

    RegisterAll(true);  // registering again replaces, never doubles
    EXPECT_EQ(DebugOptionRegistry::Find(QA)->buttons.size(), 8u);
}

TEST_F(DebugPanelTest, WithTheDevelopmentSettingOffThereIsNothingToPress) {
    // The facade is started so that a deletion request could really go out; without that, the zero
    // count at the end would prove little.
    ASSERT_TRUE(StartUp());
    RegisterAll(false);
    EXPECT_TRUE(DebugOptionRegistry::Categories().empty());
    EXPECT_FALSE(DebugOptionRegistry::HasButton("Zelvo / Privacy", "Delete My Data"));
    EXPECT_FALSE(DebugOptionRegistry::Press("Zelvo / Privacy", "Delete My Data"));
    // A button added directly is refused as well, so the setting guards the registry itself and
    // not just the kit's own Register calls.
    EXPECT_FALSE(DebugOptionRegistry::AddButton("Zelvo / Privacy", {"Wipe", [] {}, true}));

    // Switched off after registration: the buttons no longer run.
    if (DebugOptionRegistry::CompiledIn()) {
        RegisterAll(true);
        kit::ZelvoConfig::SetDevelopmentBuild(false);
        // The registry was filled a moment ago, so this refusal comes from the setting at the time
        // of the press, not from a missing button.
        EXPECT_FALSE(Press("Zelvo / Privacy", "Delete My Data"));
        EXPECT_FALSE(DebugOptionRegistry::Write(QA, "Pairing Code", "1"));
    }
    // Covers both halves of the test: the press on the empty registry and the one after the
    // switch.
    EXPECT_EQ(Count("/v1/deletion-requests"), 0u);
}

TEST_F(DebugPanelTest, TheSettingsDumpMasksKeysAndTokens) {
    kit::ZelvoConfig::Instance().adjustAppToken = "adjust-app-token-7Q2X";
    kit::ZelvoConfig::Instance().gameId = "game-1";
    const std::string dump = kit::DebugSettingsDump::KitSettings();
    EXPECT_NE(dump.find("[DebugPanel] Zelvo Settings\nZelvoConfig:\n"), std::string::npos) << dump;
    // The mask keeps the last four characters: adjust-app-token-7Q2X becomes ****7Q2X. The next
    // check makes sure the rest appears nowhere else in the dump, while the game id stays
    // readable.
    EXPECT_NE(dump.find("  AdjustAppToken: ****7Q2X\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("adjust-app-token"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  GameId: game-1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ZelvoAdSettings:\n  null\n"), std::string::npos) << "no ad settings before the ads start";

    // Four cases for the printer: a key hidden because of its property name, a secret inside a URL
    // under a harmless name, a getter that throws, and a list.
    const std::vector<kit::DebugProperty> properties = {
        {"CloudXAppKey", [] { return std::string("cloudx-key-ABCD"); }},
        {"Endpoint", [] { return std::string("https://x.test/v1?key=hunter2&mode=1"); }},
        {"Broken", []() -> std::string { throw std::runtime_error("no value"); }},
        {"Ids", [] { return kit::DebugSettingsDump::List({"a", "b"}); }},
    };
    const std::string section = kit::DebugSettingsDump::Section("ZelvoAdSettings", &properties);
    // In the URL just the value of key is replaced, so key=hunter2 turns into key=*** and mode=1
    // stays. The exception costs its own line alone: its text is printed there and Ids still
    // follows.
    EXPECT_EQ(section,
              "ZelvoAdSettings:\n  CloudXAppKey: ****ABCD\n  Endpoint: https://x.test/v1?key=***&mode=1\n"
              "  Broken: <error: no value>\n  Ids: [a, b]\n");

    // A plain return, not a skip: the masking checks above need no registry and have already run.
    if (!DebugOptionRegistry::CompiledIn()) return;
    RegisterAll(true);
    ASSERT_TRUE(Press("Zelvo / Config", "Log Zelvo Settings"));
    // The same masking has to hold on the way through the button into the log.
    EXPECT_TRUE(logs().Contains("AdjustAppToken: ****7Q2X"));
    EXPECT_FALSE(logs().Contains("adjust-app-token"));
}

TEST_F(DebugPanelTest, PairingRefusesBlankCodesAndTellsTheBackEndsReason) {
    ASSERT_TRUE(StartUp());
    auto& qa = QaPairingDebugOptions::Instance();
    qa.SetPairingCode("   ");
    // Three spaces count as empty. The refusal comes before any request, so the task is complete
    // at once and needs no wait.
    auto blank = qa.Pair();
    EXPECT_TRUE(blank.IsCompleted());
    EXPECT_TRUE(logs().Contains("[DebugPanel] Pair: pairing code is empty.", engine::LogType::Error));
    EXPECT_EQ(Count("/v1/qa/pairing"), 0u);

    qa.SetPairingCode(" 4321 ");
    // The scripted answer serves one request. The second Pair below gets the server's normal reply
    // and succeeds.
    server.Script("POST", "/v1/qa/pairing", {429, R"({"error":"slow down"})", "application/json", {}});
    auto limited = qa.Pair();
    ASSERT_TRUE(WaitFor([&] { return limited.IsCompleted(); }));
    // The message follows from status 429; the body's own "slow down" is not what is expected
    // here.
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Pairing failed (429): too many failed attempts", engine::LogType::Error));

    auto paired = qa.Pair();
    ASSERT_TRUE(WaitFor([&] { return paired.IsCompleted(); }));
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Paired: outcome=PAIRED owner=qa alias="));
    // A successful pairing also switches log delivery on.
    EXPECT_TRUE(kit::LogDeliveryService::LogDeliveryServiceEnabled());
    const auto body = nlohmann::json::parse(server.Posted("/v1/qa/pairing").back().second);
    EXPECT_EQ(body.value("code", ""), "4321");
}

TEST_F(DebugPanelTest, TheTestSessionIsMadeOnceAndCarriesTheTestLog) {
    ASSERT_TRUE(StartUp());
    auto& qa = QaPairingDebugOptions::Instance();
    // No session exists yet, so sending the log has to open one first.
    auto send = qa.SendTestLog();
    ASSERT_TRUE(WaitFor([&] { return send.IsCompleted(); }));
    ASSERT_TRUE(qa.SessionId());
    EXPECT_TRUE(logs().Contains("[DebugPanel] Test log sent. SessionId: " + *qa.SessionId()));
    // With the session already there, this call logs its id and opens no second one, which the
    // count of 1 below confirms.
    auto create = qa.CreateTestSession();
    ASSERT_TRUE(WaitFor([&] { return create.IsCompleted(); }));
    EXPECT_TRUE(logs().Contains("[DebugPanel] Test session already exists: " + *qa.SessionId()));
    // Requests run on workers; counting before they end could miss a late duplicate.
    kit::BackendWorkers::JoinAll();
    EXPECT_EQ(Count("/v1/eventlog/session"), 1u);
    ASSERT_EQ(server.Posted("/v1/qa/logs").size(), 1u);
    EXPECT_NE(server.Posted("/v1/qa/logs")[0].second.find("TEST_LOG"), std::string::npos);
    qa.ClearSessionId();
    qa.LogSessionId();
    EXPECT_TRUE(logs().Contains("[DebugPanel] SessionId: N/A"));
}

TEST_F(DebugPanelTest, UserInfoShowsTheAccountIdAndOnlyMaskedDeviceIds) {
    ASSERT_TRUE(StartUp());
    auto copy = QaPairingDebugOptions::Instance().CopyUserInfo();
    ASSERT_TRUE(WaitFor([&] { return copy.IsCompleted(); }));
    const std::string copied = platform::Clipboard::Text();
    // If there is no user id, the fallback lets the check go on as a text comparison instead of
    // reading an empty optional.
    EXPECT_NE(copied.find("User ID: " + kit::ZelvoPrivacy::UserId().value_or("?")), std::string::npos) << copied;
    // These are the raw ids that FakeFetcher returns. They must be absent from the clipboard and
    // from the log.
    for (const char* id : {"adjust-device-1", "gaid-1", "idfv-1"}) {
        EXPECT_EQ(copied.find(id), std::string::npos) << id << " in " << copied;
        EXPECT_FALSE(logs().Contains(id)) << id;
    }
    // Guards the loop above against passing for the wrong reason: a text without any IDFV line
    // would contain no raw id either.
    EXPECT_NE(copied.find("IDFV: ****"), std::string::npos) << copied;

    // Device info is a separate way into the log, so the masking is checked again there. The
    // network name is not an id and stays readable.
    auto device = ZelvoDebugOptions::LogDeviceInfo();
    ASSERT_TRUE(WaitFor([&] { return device.IsCompleted(); }));
    EXPECT_TRUE(logs().Contains("Network: Organic Net"));
    EXPECT_FALSE(logs().Contains("adjust-device-1"));
}

TEST_F(DebugPanelTest, EmptyRemoteConfigAndAMissingAdInspectorAreTold) {
    ZelvoDebugOptions::LogRemoteConfigValues();
    EXPECT_TRUE(logs().Contains("[DebugPanel] Remote Config Active Values (0)"));
    EXPECT_TRUE(logs().Contains("[DebugPanel] Remote Config has no active values."));
    ZelvoDebugOptions::ShowAdMobMediationDebugger();
    // Counted before the MAX call, so the single warning is the one from AdMob.
    EXPECT_EQ(logs().Count(engine::LogType::Warning), 1);
    ZelvoDebugOptions::ShowMaxMediationDebugger();
    EXPECT_EQ(platform::max::MaxSdk::CountCalls("ShowMediationDebugger"), 1);
    EXPECT_TRUE(logs().Contains("[DebugPanel] MAX mediation debugger requested."));
    EXPECT_TRUE(logs().Contains("[DebugPanel] AdMob Ad Inspector is not available in this Google Mobile Ads SDK version.",
                                engine::LogType::Warning));
}

}  // namespace
