// The immersive ads of the map: the controller and builders that the start places load their
// ads once the ad SDK has started (also when it started before them), the map's places show a
// ready ad in the holder of its shape or keep the studio's picture, leaving the map destroys
// the shown ad and loads a new one, and failed loads are tried again at 35 s and 65 s.
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/meta/Home.h"
#include "game/services/ImmersiveAdBuilder.h"
#include "game/services/ImmersiveAdController.h"
#include "game/services/TutorialConsent.h"
#include "platform/AndroidDevice.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/gma/GoogleMobileAds.h"
#include "platform/gma/InGameDisplayAd.h"
#include "support/AdStandIns.h"
#include "support/FindInactive.h"
#include "support/GameTest.h"
#include "support/InputScript.h"
#include "support/SourceDir.h"

namespace {

using platform::gma::GoogleMobileAds;
using platform::gma::InGameDisplayAds;

const std::string MapUnit1 = "ca-app-pub-3940256099942544/immersive-map-1";
const std::string MapUnit2 = "ca-app-pub-3940256099942544/immersive-map-2";

class ImmersiveAdsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterEmptyScenes({"Pets", "ActionMain", "Settings", "Shop"});
    }
    void TearDown() override {
        game::ImmersiveAdController::ResetForTests();
        GameTest::TearDown();
    }
    // The controller with its builders exactly as the start scene holds them, in a scene of its own.
    void PlaceController() {
        std::ifstream in(test::SourceDir() / "assets/scenes/StartingScene.json");
        const nlohmann::json start = nlohmann::json::parse(in);
        nlohmann::json host = {{"scene", "ImmersiveHost"}, {"objects", nlohmann::json::array()}};
        for (const auto& object : start["objects"])
            if (object["name"] == "ImmersiveAdController") host["objects"].push_back(object);
        ASSERT_EQ(host["objects"].size(), 1u);
        ASSERT_TRUE(LoadText("ImmersiveHost", host.dump()));
        Frames(2);
        ASSERT_NE(game::ImmersiveAdController::Instance(), nullptr);
    }
    static int Loads(const std::string& unit) { return GoogleMobileAds::CountCalls("LoadInGameDisplayAd " + unit); }
    static game::ImmersiveAdBuilder* Builder(game::ImmersiveAdPlacement placement) {
        return game::ImmersiveAdController::Instance()->GetAvailableImmersiveAdBuilderOnCanvas(placement);
    }
    // From the home screen to the map by its button.
    void OpenMapFromHome() {
        // A player who answered the tutorial question and saw the new levels: nothing covers home.
        engine::PlayerPrefs::SetInt(game::TutorialConsent::TutorialKey, 1);
        game::DataManager::playerData().flags.Add(std::string(game::Home::NewLevelPopupFlag));
        ASSERT_TRUE(Load("Home"));
        Frames(2);
        test::Tap(Find("Canvas/LevelsButton"));
        ASSERT_TRUE(Until([&] { return ActiveScene() == "AllLevels"; }, 5)) << ActiveScene();
        Frames(2);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* o = test::FindInactive(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(ImmersiveAdsTest, AReadySixByFiveAdShowsInItsHolderOnTheMapAndLeavingTheMapDestroysAndReloadsIt) {
    // The ad SDK has started before the controller exists, as when the start is quick.
    test::AdStandIns::Start();
    ASSERT_TRUE(game::MyAdManager::IsAdMobInitialized());
    PlaceController();
    ASSERT_TRUE(Until([&] { return Builder(game::ImmersiveAdPlacement::AdPlaceMap1)->IsAdReadyToShow; }, 5))
        << "no load after a start that came first";
    auto held = Builder(game::ImmersiveAdPlacement::AdPlaceMap1)->InGameAd();
    EXPECT_EQ(held->Width(), 6);
    EXPECT_EQ(held->Height(), 5);
    EXPECT_FALSE(held->IsShown());

    OpenMapFromHome();
    EXPECT_TRUE(Shown("Canvas/ImmersiveAdMap1/AdFrame/Holder6x5"));
    EXPECT_FALSE(Shown("Canvas/ImmersiveAdMap1/AdFrame/Holder1x1"));
    EXPECT_FALSE(Shown("Canvas/ImmersiveAdMap1/CrossPromo"));
    ASSERT_TRUE(held->IsShown());
    EXPECT_EQ(held->Element()->transform()->parent(), Find("Canvas/ImmersiveAdMap1/AdFrame/Holder6x5")->transform());
    EXPECT_TRUE(held->Element()->activeInHierarchy());
    // The other place has a square ad.
    EXPECT_TRUE(Shown("Canvas/ImmersiveAdMap2/AdFrame/Holder1x1"));
    EXPECT_FALSE(Shown("Canvas/ImmersiveAdMap2/AdFrame/Holder6x5"));
    EXPECT_EQ(AnalyticsEvents("c_ad_immersive"), 2) << "one impression each";

    test::Tap(Find("Canvas/HomeButton"));
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Home"; }, 5));
    Frames(2);
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(Loads(MapUnit1), 2);
    EXPECT_EQ(Loads(MapUnit2), 2);
    ASSERT_TRUE(Until([&] { return Builder(game::ImmersiveAdPlacement::AdPlaceMap1)->IsAdReadyToShow; }, 5));
    EXPECT_NE(Builder(game::ImmersiveAdPlacement::AdPlaceMap1)->InGameAd(), held);
    EXPECT_EQ(InGameDisplayAds::Live().size(), 2u) << "only the two fresh ads are left";
}

TEST_F(ImmersiveAdsTest, AStartAfterTheControllerListensLoadsToo) {
    PlaceController();
    Frames(5);
    EXPECT_EQ(Loads(MapUnit1), 0);
    test::AdStandIns::Start();
    ASSERT_TRUE(Until([&] { return Builder(game::ImmersiveAdPlacement::AdPlaceMap2)->IsAdReadyToShow; }, 5));
    EXPECT_EQ(Loads(MapUnit1), 1);
    EXPECT_EQ(Loads(MapUnit2), 1);
    EXPECT_EQ(GoogleMobileAds::CountCalls("InitializeInGameDisplayAds"), 1);
}

// From the start the waits are 35 s and 65 s; after a load that succeeded they are 30 s and 60 s.
TEST_F(ImmersiveAdsTest, FailedLoadsAreTriedAgainTwiceThenNoMore) {
    platform::gma::AdUnitScript noFill;
    noFill.fill = false;
    GoogleMobileAds::SetScript(MapUnit1, noFill);
    test::AdStandIns::Start();
    PlaceController();
    ASSERT_TRUE(Until([&] { return Builder(game::ImmersiveAdPlacement::AdPlaceMap2)->IsAdReadyToShow; }, 2));
    struct Case {
        const char* name;
        std::string unit;
        game::ImmersiveAdPlacement placement;
        bool loadedOnce;
        double wait1, wait2;
    } cases[] = {{"from the start", MapUnit1, game::ImmersiveAdPlacement::AdPlaceMap1, false, 35, 65},
                 {"after a success", MapUnit2, game::ImmersiveAdPlacement::AdPlaceMap2, true, 30, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.loadedOnce) {
            GoogleMobileAds::SetScript(c.unit, noFill);
            Builder(c.placement)->RequestNewPreloadedAd();  // as a place going away does
        }
        Frames(2);
        const int start = Loads(c.unit);
        EXPECT_EQ(start, c.loadedOnce ? 2 : 1);
        Seconds(c.wait1 - 0.5);
        EXPECT_EQ(Loads(c.unit), start);
        Seconds(1);
        EXPECT_EQ(Loads(c.unit), start + 1);
        Seconds(c.wait2 - 1);
        EXPECT_EQ(Loads(c.unit), start + 1);
        Seconds(1);
        EXPECT_EQ(Loads(c.unit), start + 2);
        Seconds(300);
        EXPECT_EQ(Loads(c.unit), start + 2);
    }
    EXPECT_TRUE(logs().Contains("Immersive in-game display ad failed to load prog: No fill."));
}

TEST_F(ImmersiveAdsTest, APlaceWhoseAdIsStillLoadingKeepsThePictureAndItsTapOpensTheGame) {
    platform::gma::AdUnitScript slow;
    slow.load = {platform::AnswerMode::MainThreadLater, 5};
    GoogleMobileAds::SetScript(MapUnit2, slow);
    test::AdStandIns::Start();
    PlaceController();
    OpenMapFromHome();
    EXPECT_TRUE(Shown("Canvas/ImmersiveAdMap2/CrossPromo"));
    Seconds(6);
    ASSERT_TRUE(Builder(game::ImmersiveAdPlacement::AdPlaceMap2)->IsAdReadyToShow);
    EXPECT_TRUE(Shown("Canvas/ImmersiveAdMap2/CrossPromo")) << "a place asks once per showing";
    EXPECT_FALSE(Shown("Canvas/ImmersiveAdMap2/AdFrame"));

    test::Tap(Find("Canvas/ImmersiveAdMap2/CrossPromo"));
    Frames(1);
    ASSERT_EQ(platform::AndroidDevice::OpenedUrls().size(), 1u);
    EXPECT_EQ(platform::AndroidDevice::OpenedUrls()[0], "https://app.adjust.com/tollun_immersive");
    const auto* event = platform::AnalyticsRecorder::Last("c_try_our_other_games");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Text("target_game"), "Tollun");
    EXPECT_EQ(event->Text("source"), "immersive");
}

TEST_F(ImmersiveAdsTest, WithoutAControllerTheMapKeepsThePictures) {
    OpenMapFromHome();
    EXPECT_TRUE(Shown("Canvas/ImmersiveAdMap1/CrossPromo"));
    EXPECT_TRUE(Shown("Canvas/ImmersiveAdMap2/CrossPromo"));
    EXPECT_FALSE(Shown("Canvas/ImmersiveAdMap1/AdFrame"));
}

}  // namespace
