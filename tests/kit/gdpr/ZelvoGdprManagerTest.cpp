// The consent manager's flows against the scripted consent SDK, on the simulated clock.
#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/attribution/AttributionTest.h"
#include "kit/consent/GppStrings.h"
#include "kit/gdpr/PrivacySettingsButton.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "platform/ConsentInformation.h"

namespace {

using kit::ZelvoGdprManager;
using platform::ConsentInformation;
using Choice = ConsentInformation::FormChoice;
using Status = ConsentInformation::ConsentStatus;

// Runs the manager against a scripted consent SDK: a test sets the region, the form choice or an
// error first, then starts the flow, moves the clock on and checks the outcome through the log and
// the recorded SDK calls.
class ZelvoGdprManagerTest : public test::AttributionTest {
protected:
    void SetUp() override {
        AttributionTest::SetUp();
        // The timed retries ask for nothing while the network is unreachable, so tests that count
        // them start from a working connection.
        engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // Starts the first flow; the step's completion counts into `completed`.
    void Start() { ZelvoGdprManager::Instance().Init([this] { ++completed; }); }
    // Each attempt at the flow begins with one "Update" call to the SDK, so this is the number of
    // attempts, the first one included.
    static int Updates() {
        int n = 0;
        for (const auto& c : ConsentInformation::Calls()) n += c == "Update";
        return n;
    }
    int completed = 0;
};

TEST_F(ZelvoGdprManagerTest, FirstFlowOutcomes) {
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* outcome;
        bool canRequestAds;
        int updatesAfterAMinute;  // 1: no retries
    };
    // Whenever the first flow ends without permission to request ads, two retries follow within
    // the minute, at about 30 and 60 s, which makes three updates. The flows that end with
    // permission stay at one.
    const Case cases[] = {
        {"returning player", [] { ConsentInformation::SetDeviceInEea(true), ConsentInformation::SetConsentStatus(Status::Obtained); },
         "previous_consent", true, 1},
        {"outside the EEA", [] {}, "previous_consent", true, 1},
        {"EEA player who consents", [] { ConsentInformation::SetDeviceInEea(true); }, "consent_gathered", true, 1},
        {"EEA player who closes the form", [] { ConsentInformation::SetDeviceInEea(true), ConsentInformation::SetFormChoice(Choice::Dismiss); },
         "cannot_request_ads", false, 3},
        {"update error", [] { ConsentInformation::SetDeviceInEea(true), ConsentInformation::SetUpdateError("no network"); },
         "update_error", false, 3},
        {"form error", [] { ConsentInformation::SetDeviceInEea(true), ConsentInformation::SetFormError("form broke"); },
         "form_error", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest sets the fixture up once per test, not once per loop round, so each case
        // renews it by hand to shed the previous case's consent state and log. `completed` is a
        // plain member that neither call touches and is reset separately.
        TearDown();
        SetUp();
        completed = 0;
        // The SDK answers later, as the real one does.
        ConsentInformation::SetAnswer({platform::AnswerMode::MainThreadLater, 0.1});
        c.script();
        Start();
        // Long enough for the SDK's delayed answers, 0.1 s each, to carry the flow through to its
        // end.
        Seconds(0.5);
        // The step completes even when the flow ends in an error or without consent, so startup is
        // not held up by the retries that follow.
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(ZelvoGdprManager::IsInitialized());
        EXPECT_TRUE(logs().Contains(std::string("[ZelvoSdkCheck] Consent flow: outcome=") + c.outcome + " "));
        EXPECT_EQ(ZelvoGdprManager::CanRequestAds(), c.canRequestAds);
        EXPECT_EQ(Events("c_adj_first_delay"), std::vector<std::string>{}) << "analytics is not up in this test";
        Seconds(61);
        EXPECT_EQ(completed, 1) << "the step's completion runs once";
        EXPECT_EQ(Updates(), c.updatesAfterAMinute);
    }
}

TEST_F(ZelvoGdprManagerTest, RetriesEveryThirtyGameSecondsAtMostTenCountedAndOnFocus) {
    ConsentInformation::SetDeviceInEea(true);
    ConsentInformation::SetFormChoice(Choice::Dismiss);
    Start();
    Frames(2);
    // Together with the two frames before it this stays just under the 30 s that must lie between
    // attempts.
    Seconds(29.9);
    engine().SetFocused(true);
    EXPECT_EQ(Updates(), 1) << "a focus less than 30 s after the last attempt";
    // No network for two ticks: they are not counted.
    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    // The first attempt is the only one so far; being offline adds no update and uses up none of
    // the timed retries.
    Seconds(60);
    EXPECT_EQ(Updates(), 1);
    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Room for about twenty ticks, so it is the limit and not the time that ends the timed
    // retries.
    Seconds(600);
    EXPECT_EQ(Updates(), 1 + ZelvoGdprManager::MaxTimedRetries);
    engine().SetFocused(true);
    Frames(1);
    EXPECT_EQ(Updates(), 2 + ZelvoGdprManager::MaxTimedRetries) << "focus retries have no limit";
    engine().SetFocused(true);
    EXPECT_EQ(Updates(), 2 + ZelvoGdprManager::MaxTimedRetries) << "but come 30 s apart";
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Consent flow: outcome=retry_consent_gathered"));
}

TEST_F(ZelvoGdprManagerTest, ARetryThatGathersConsentEndsTheLoop) {
    ConsentInformation::SetDeviceInEea(true);
    ConsentInformation::SetFormChoice(Choice::Dismiss);
    Start();
    Frames(2);
    // The first attempt has already ended with a dismissed form; only the retry at 30 s meets the
    // new choice.
    ConsentInformation::SetFormChoice(Choice::Consent);
    Seconds(31);
    EXPECT_EQ(Updates(), 2);
    EXPECT_TRUE(ZelvoGdprManager::CanRequestAds());
    // Time for about ten more retries, none of which happens once ads can be requested.
    Seconds(300);
    EXPECT_EQ(Updates(), 2);
}

TEST_F(ZelvoGdprManagerTest, StoredNonGdprAnswersAllowAdsWhateverTheSdkSays) {
    platform::AndroidSharedPreferences::PutInt("IABTCF_gdprApplies", 0);
    // The manager answers from the published consent state, not from the device's storage, so the
    // stored value has no effect until PublishFromDevice has read it.
    EXPECT_FALSE(ZelvoGdprManager::CanRequestAds()) << "not known before a publication";
    kit::ZelvoConsentState::PublishFromDevice();
    // The SDK itself still says no, so the manager's yes can only come from the stored value
    // saying that GDPR does not apply.
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    EXPECT_TRUE(ZelvoGdprManager::CanRequestAds());
}

TEST_F(ZelvoGdprManagerTest, AGppAnswerRetiresTheLegacyKeyAndTheOptOutIsRaisedOnce) {
    using namespace test::gpp;
    engine::PlayerPrefs::SetInt("com.zelvogdpr.doNotSell", 1);
    Start();
    EXPECT_TRUE(ZelvoGdprManager::IsDoNotSell()) << "the legacy answer while GPP says nothing";
    std::vector<bool> raised;
    // Added after Start, so it records only changes that come from the publications below.
    ZelvoGdprManager::DoNotSellChanged.Add([&](bool v) { raised.push_back(v); });
    // Once a GPP answer is stored it takes over from the legacy key. The two differ here, legacy
    // true and GPP false, so the test can tell which one counts.
    platform::AndroidSharedPreferences::PutString("IABGPP_HDR_GppString", Header({7}) + "~" + Section({{18, 2}}));
    kit::ZelvoConsentState::PublishFromDevice();
    // The key is deleted and not merely ignored, so the old answer cannot come back later.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.zelvogdpr.doNotSell"));
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Do Not Sell legacy key retired: legacy=True gpp=False"));
    EXPECT_FALSE(ZelvoGdprManager::IsDoNotSell());
    kit::ZelvoConsentState::PublishFromDevice();
    EXPECT_EQ(raised, std::vector<bool>{false}) << "an unchanged answer is not raised again";
}

TEST_F(ZelvoGdprManagerTest, TheDebugGeographyReachesOnlyListedTestDevices) {
    // Gives the simulated device an id from the manager's own list, which is the condition for the
    // debug geography to be sent.
    ConsentInformation::SetDeviceHashedId(ZelvoGdprManager::TestDeviceHashedIds().front());
    Start();
    Frames(2);
    ASSERT_TRUE(ConsentInformation::LastRequest());
    EXPECT_FALSE(ConsentInformation::LastRequest()->tagForUnderAgeOfConsent);
    EXPECT_EQ(ConsentInformation::LastRequest()->debugGeography, ConsentInformation::DebugGeography::EEA);
    // The test does not place the device in the EEA, so the form can only have been shown because
    // of the debug geography.
    EXPECT_TRUE(logs().Contains("outcome=consent_gathered")) << "the test device is asked as in the EEA";
    EXPECT_EQ(ZelvoGdprManager::SessionLineText(),
              "debugGeography=EEA testDeviceIds=1 storedConsent=gdpr doNotSellSaved=False cleanStart=False");
}

// The button sits on a child of the component's object, so hiding it keeps the component alive.
constexpr const char* kSettings = R"({ "scene": "Settings", "objects": [
    { "name": "Privacy", "components": [ { "type": "PrivacySettingsButton" } ], "children": [
      { "name": "Button", "components": [ { "type": "Button" } ], "children": [
        { "name": "Label", "components": [ { "type": "Text" } ] } ] } ] } ] })";

TEST_F(ZelvoGdprManagerTest, ThePrivacyButtonShowsOnlyWhereAnEntryPointIsNeeded) {
    ASSERT_TRUE(LoadText("Settings", kSettings));
    // The argument includes inactive objects in the search; the button starts out hidden and would
    // not be found without it.
    auto* button = Find("Privacy")->GetComponentInChildren<engine::Button>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden until the consent flow has ended";
    Start();
    Frames(3);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "no entry point outside the EEA";
    // Pressed while hidden: even then no consent form may be loaded.
    button->Press();
    Frames(1);
    const auto before = ConsentInformation::Calls();
    EXPECT_EQ(std::count(before.begin(), before.end(), "LoadConsentForm"), 0);

    // The second half needs a fresh manager and SDK, this time in the EEA. The scene is loaded
    // again and the button looked up anew, because the earlier pointer belongs to the scene that
    // was torn down.
    TearDown();
    SetUp();
    engine::Application::setSystemLanguage(engine::SystemLanguage::German);
    ConsentInformation::SetDeviceInEea(true);
    ASSERT_TRUE(LoadText("Settings", kSettings));
    button = Find("Privacy")->GetComponentInChildren<engine::Button>(true);
    Start();
    Frames(3);
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->text(), "Deine Datenschutzoptionen");
    button->Press();
    // Lets the form open and close again, so the manager must no longer report it as open.
    Frames(2);
    const auto calls = ConsentInformation::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowPrivacyOptionsForm"), 1);
    EXPECT_FALSE(ZelvoGdprManager::IsPrivacyFormOpen());
    // The language belongs to the application and not to the fixture, so it is put back for
    // whatever runs next.
    engine::Application::setSystemLanguage(engine::SystemLanguage::English);
}

}  // namespace
