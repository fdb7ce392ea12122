// The game's consent canvas from "StartingScene", with the region from the loopback back end's
// geolocation answer over real HTTP: inside a consent region (or when the region cannot be
// learnt) the canvas stops time until it is accepted; elsewhere nothing shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/io/Assets.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/services/GDPRManager.h"
#include "game/services/GdprScript.h"
#include "game/services/ServicesStartup.h"
#include "kit/backend/GeolocationLookup.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/AndroidDevice.h"
#include "platform/Attribution.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "game/core/util/PauseRequests.h"
#include "support/InputScript.h"
#include "support/HomeStartTest.h"
#include "support/ServicesFixture.h"

namespace {

using game::GDPRManager;

class ConsentTest : public test::HomeStartTest {
protected:
    void SetUp() override {
        HomeStartTest::SetUp();
        kit::GeolocationLookup::SetTimeout(std::chrono::milliseconds(400));
    }
    void TearDown() override {
        kit::GeolocationLookup::SetTimeout(std::chrono::milliseconds(5000));
        engine::Application::setSystemLanguage(engine::SystemLanguage::English);
        engine::Time::setTimeScale(1);
        HomeStartTest::TearDown();
    }
    // Only the consent's object of "StartingScene", as that scene holds it.
    void StartConsentOnly() {
        auto text = engine::Assets::ReadText("scenes/StartingScene.json");
        ASSERT_TRUE(text);
        nlohmann::json scene = nlohmann::json::parse(*text);
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& o : scene["objects"])
            if (o["name"] == "GDPRManager") objects.push_back(o);
        ASSERT_EQ(objects.size(), 1u);
        ASSERT_TRUE(LoadText("ConsentOnly", nlohmann::json{{"scene", "ConsentOnly"}, {"objects", objects}}.dump()));
    }
    static engine::GameObject* Canvas() { return engine::GameObject::Find("GDPRManager/GdprCanvas"); }
    static bool Shown() { return Canvas() && Canvas()->activeInHierarchy(); }
    // Settled: the manager has removed itself.
    static bool Settled() { return GDPRManager::Instance() == nullptr; }
    static std::vector<std::pair<std::string, std::string>> ConsentEvents() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : platform::AnalyticsRecorder::Events())
            if (e.name == "c_consent") out.emplace_back(e.Text("action").value_or(""), e.Text("region").value_or(""));
        return out;
    }
};

TEST_F(ConsentTest, AFrenchDeviceAcceptsTheFrenchCanvasBeforePlaying) {
    backend->server.SetGeolocation("FR", "Ile-de-France");
    engine::Application::setSystemLanguage(engine::SystemLanguage::French);
    LoadStartingScene();
    // The canvas waits for the start to hand over to the first screen (past the intro).
    ASSERT_TRUE(WaitFor([] {
        if (engine::SceneManager::GetActiveScene().name() == "Intro" && engine::GameObject::Find("Canvas/SkipButton"))
            test::Tap(engine::GameObject::Find("Canvas/SkipButton"));
        return Shown();
    })) << "no consent canvas in a consent region";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    auto* header = Get<engine::Text>("GDPRManager/GdprCanvas/Window/Header");
    EXPECT_EQ(header->text(), "Bienvenue!");
    EXPECT_NE(Get<engine::Text>("GDPRManager/GdprCanvas/Window/Description")->text().find("conditions d’utilisation"), std::string::npos);
    EXPECT_EQ(GDPRManager::CountryFromIP(), "FR");
    WaitFor([] { return !ConsentEvents().empty(); }, 10);
    test::Tap(Find("GDPRManager/GdprCanvas/Window/AcceptButton"));
    Frames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Gdpr_Control"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Settled());
    Seconds(2.5);
    using Events = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ConsentEvents(), (Events{{"open", "global"}, {"allow", "global"}}));
}

// The answer decides: listed codes and the two US states ask, the rest pass; a refused or
// hanging lookup (each tried twice) asks too, unless the consent was given before.
TEST_F(ConsentTest, TheRegionDecidesAndAnUnknownRegionAsks) {
    struct Case { const char* country; const char* region; bool accepted; bool shown; const char* suffix; };
    const Case cases[] = {
        {"TR", "Istanbul", false, false, ""},
        {"GB", "England", false, true, ""},
        {"CH", "Zurich", false, true, ""},
        {"US", "Virginia", false, true, "_US_Vi"},
        {"US", "California", false, true, "_US_Ca"},
        {"US", "Texas", false, false, ""},
        {"DE", "Berlin", true, false, ""},   // accepted on an earlier launch
        {"", "", false, true, ""},           // 404: the region is not known
        {"", "", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.region + (c.accepted ? " accepted" : ""));
        if (GDPRManager* left = GDPRManager::Instance()) engine::DestroyImmediate(left->gameObject());
        GDPRManager::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        if (c.accepted) engine::PlayerPrefs::SetInt("Gdpr_Control", 1);
        backend->server.SetGeolocation(c.country, c.region);
        StartConsentOnly();
        ASSERT_TRUE(WaitFor([] { return Shown() || Settled(); }, 20));
        EXPECT_EQ(Shown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(engine::Time::timeScale(), 0);
            EXPECT_EQ(Get<game::GdprScript>("GDPRManager/GdprCanvas")->ipCountryCode, c.suffix);
            EXPECT_NE(engine::PlayerPrefs::GetInt("Gdpr_Control"), 1);
        } else {
            EXPECT_EQ(engine::PlayerPrefs::GetInt("Gdpr_Control"), 1);
            EXPECT_EQ(engine::Time::timeScale(), 1);
        }
        engine::Time::setTimeScale(1);
    }
}

// The consent canvas and another popup that stops the game overlap: whichever closes first
// leaves the game stopped.
TEST_F(ConsentTest, TheConsentClosedBesideAnotherPopupLeavesTheGameStopped) {
    backend->server.SetGeolocation("GB", "England");
    StartConsentOnly();
    ASSERT_TRUE(WaitFor(Shown, 20));
    game::PauseRequests::Token other = game::PauseRequests::Pause();
    test::Tap(Find("GDPRManager/GdprCanvas/Window/AcceptButton"));
    Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the other popup is still open";
    game::PauseRequests::Resume(other);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Each link of the description opens the studio's page that the settings name.
TEST_F(ConsentTest, TheDescriptionsLinksOpenTheStudiosPages) {
    auto settings = nlohmann::json::parse(engine::Assets::ReadText("config/StudioPages.json").value_or("{}"));
    const std::string terms = settings.value("termsUrl", ""), privacy = settings.value("privacyPolicyUrl", "");
    ASSERT_TRUE(terms.starts_with("https://") && privacy.starts_with("https://"));
    backend->server.SetGeolocation("GB", "England");
    StartConsentOnly();
    ASSERT_TRUE(WaitFor(Shown, 20));
    auto* description = Get<engine::Text>("GDPRManager/GdprCanvas/Window/Description");
    description->ForceMeshUpdate();
    const auto& info = description->textInfo();
    ASSERT_EQ(info.linkInfo.size(), 2u);
    for (const auto& [link, page] : {std::pair{0, terms}, std::pair{1, privacy}}) {
        SCOPED_TRACE(page);
        const auto ch = std::find_if(info.characterInfo.begin(), info.characterInfo.end(),
                                     [link](const auto& c) { return c.link == link && c.isVisible; });
        ASSERT_NE(ch, info.characterInfo.end());
        const engine::Vector3 world = description->rectTransform()->TransformPoint(engine::Vector3(ch->box.center()));
        auto* canvas = description->gameObject()->GetComponentInParent<engine::Canvas>();
        test::Tap(engine::RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), world));
        Frames(1);
        ASSERT_FALSE(platform::AndroidDevice::OpenedUrls().empty());
        EXPECT_EQ(platform::AndroidDevice::OpenedUrls().back(), page);
    }
}

TEST_F(ConsentTest, AHangingLookupIsTriedAgainThenTheCanvasAsks) {
    backend->server.InjectFault(loopback::Fault::Stall, 2);
    StartConsentOnly();
    ASSERT_TRUE(WaitFor(Shown, 20)) << "a hanging lookup skipped the consent";
    EXPECT_TRUE(logs().Contains("======> GDPR INFO ERROR"));
    // The game goes on and asks: a warning, not an error that fails a run.
    for (const auto& e : logs().Entries()) {
        if (e.message.find("GDPR INFO ERROR") == std::string::npos) continue;
        EXPECT_EQ(e.type, engine::LogType::Warning);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Gdpr_Control"), 0);
}

// A lookup that fails once and then answers decides by the second answer.
TEST_F(ConsentTest, ARetryAfterAFailedLookupDecidesByItsAnswer) {
    backend->server.SetGeolocation("TR", "Ankara");
    loopback::ScriptedAnswer failed;
    failed.Status = 500;
    failed.Body = "{}";
    backend->server.Script("GET", "/v1/geolocation", failed, 1);
    StartConsentOnly();
    ASSERT_TRUE(WaitFor(Settled, 20));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GDPRManager::CountryFromIP(), "TR");
}

}  // namespace
